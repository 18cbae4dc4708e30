#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fighter/character_pattern.h"

// Collision boxes in stage coordinates, as the hit detection reads them. Frame boxes are relative
// to the object's position with y down; a world box keeps y down too: its top and bottom are the
// frame's values minus the object's height, so the stage point (x, y) lies at (x, -y).

struct WorldBox {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;

    bool operator==(const WorldBox&) const = default;
};

// A box with a rotation: two corners (x1, y1) and (x2, y2) and the two edge vectors u, v.
struct RotatedBox {
    CharacterBox corners;  // left = x1, top = y1, right = x2, bottom = y2
    EdgeVectors edges;     // x1, y1 = u; x2, y2 = v
};

// The stretch of x that a kind of an object's stored boxes covers (a rotated box by its corners, as
// its bounding box): two boxes whose spans do not meet cannot overlap, so the hit tests pass over
// such pairs without looking at their boxes. No boxes: a span that meets none.
struct XSpan {
    int32_t left = INT32_MAX;
    int32_t right = INT32_MIN;

    void Take(const WorldBox& box) {
        left = std::min({left, box.left, box.right});
        right = std::max({right, box.left, box.right});
    }
    // The same test as two boxes' overlap in x, on the spans' ends.
    bool Meets(const XSpan& other) const { return left < other.right && other.left < right; }
};

// The boxes of an object's current frame in stage coordinates, filled by
// AttackObject::UpdateCollisionBoxes. A link is null when its box is upright; a rotated box's link
// points at its edge-vector entry.
struct WorldBoxStore {
    WorldBox hurtBoxes[kMaxFrameBoxes];             // entries 0..4
    WorldBox attackBoxes[kMaxFrameBoxes];           // entries 5..9; the extra attack box after the frame's own
    EdgeVectors attackEdges[kMaxFrameBoxes];        // entries 10..14
    EdgeVectors hurtEdges[kMaxFrameBoxes];          // entries 15..19
    WorldBox bodyBox;                               // entry 20: the frame's extra box
    const EdgeVectors* attackEdgeLinks[kMaxFrameBoxes];  // links 0..4
    const EdgeVectors* hurtEdgeLinks[kMaxFrameBoxes];    // links 5..9
    const WorldBox* bodyBoxLink;                         // link 10
    XSpan attackSpan;                                    // of the stored attack boxes
    XSpan hurtSpan;                                      // of the stored hurt boxes
};

// A box sum formed in 64 bits, saturated at the int range, so that hostile pattern values cannot
// overflow.
inline int32_t ClampToInt(int64_t value) {
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
}

// Facing right (direction 1): (cx + left, cx + right); facing left: (cx - right, cx - left). In
// both cases top - cy and bottom - cy. Inline: every box of every object goes through it each frame.
inline WorldBox BoxToWorld(const CharacterBox& box, int32_t cx, int32_t cy, int8_t direction) {
    const int64_t x = cx, y = cy;
    WorldBox world;
    if (direction == 1) {
        world.left = ClampToInt(x + box.left);
        world.right = ClampToInt(x + box.right);
    } else {
        world.left = ClampToInt(x - box.right);
        world.right = ClampToInt(x - box.left);
    }
    world.top = ClampToInt(box.top - y);
    world.bottom = ClampToInt(box.bottom - y);
    return world;
}

// Two points rather than a box: facing right as BoxToWorld; facing left both points are mirrored
// and exchanged, (cx - x2, y2 - cy, cx - x1, y1 - cy).
WorldBox SegmentToWorld(const CharacterBox& box, int32_t cx, int32_t cy, int8_t direction);

// Rotates a frame box by the angle (degrees) about (px, py), by quadrant of the angle's sine and
// cosine; every product is truncated toward zero.
RotatedBox RotateBox(const CharacterBox& box, int32_t angle, int32_t pivotX, int32_t pivotY);

// Edge vectors as stored for the object's facing: unchanged facing right, (x2, -y2, x1, -y1)
// facing left.
EdgeVectors FaceEdges(const EdgeVectors& edges, int8_t direction);

// Truncation toward zero, saturated at the int range (NaN gives 0). Inline, as the next: the
// objects' updates and the box updates call them many times a frame.
inline int32_t TruncToInt(float value) {
    if (!(value == value))
        return 0;
    if (value >= 2147483520.0f)
        return INT32_MAX;
    if (value <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}
// ceil of a position as an integer, saturated at the int range (NaN gives 0).
inline int32_t CeilToInt(float value) { return TruncToInt(std::ceil(value)); }

// A body box in stage coordinates from the object's float position (push-apart and grabs).
struct FloatBox {
    float left;
    float top;
    float right;
    float bottom;
};
FloatBox BodyBoxToWorld(const CharacterBox& box, float x, float y, int8_t direction);
