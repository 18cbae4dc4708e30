/*
 * Turns frame boxes into stage coordinates, mirroring them for the facing and rotating them about
 * a pivot. Integer sums are formed in 64 bits and clamped on output. A rotated box is two opposite
 * corners plus two edges leaving the first, and SegmentToWorld and FaceEdges must mirror these
 * together to keep them matched.
 */
#include "fighter/world_boxes.h"

#include <cmath>
#include <cstdint>

#include "engine/util/math.h"

namespace {

// A product converted to an integer by truncation toward zero.
int64_t T(float factor, int64_t value) { return TruncToInt(factor * static_cast<float>(value)); }

}  // namespace

WorldBox SegmentToWorld(const CharacterBox& box, int32_t cx, int32_t cy, int8_t direction) {
    if (direction == 1)
        return BoxToWorld(box, cx, cy, direction);
    int64_t x = cx, y = cy;
    // With cx 100, left 10 and right 30 the x values become 70 and 90. Each y moves with its own
    // x, so bottom lands in top.
    return WorldBox{ClampToInt(x - box.right), ClampToInt(box.bottom - y), ClampToInt(x - box.left), ClampToInt(box.top - y)};
}

RotatedBox RotateBox(const CharacterBox& box, int32_t angle, int32_t pivotX, int32_t pivotY) {
    const float s = SinDegI(angle);
    const float c = CosDegI(angle);
    const int64_t px = pivotX, py = pivotY;
    const int64_t L = box.left - px, R = box.right - px;
    const int64_t Tp = box.top - py, B = box.bottom - py;
    const int64_t height = int64_t{box.bottom} - box.top, width = int64_t{box.right} - box.left;
    struct {
        int64_t k[4];  // corner 1 x, y, corner 2 x, y
        int64_t e[4];  // u x, y, v x, y
    } q;
    // For an ordered box each case picks the leftmost turned corner first and the rightmost
    // second. At 30 degrees about (0, 0), left 0, top -21, right 41, bottom 0 give corners (0, 0)
    // and (45, 2), with edges (10, -18) and (35, 20).
    if (s >= 0.0f && c >= 0.0f)
        q = {{T(c, L) + px - T(s, B), py + T(s, L) + T(c, B), T(c, R) + px - T(s, Tp), py + T(s, R) + T(c, Tp)},
             {T(s, height), -T(c, height), T(c, width), T(s, width)}};
    else if (s >= 0.0f)
        q = {{T(c, R) + px - T(s, B), py + T(c, B) + T(s, R), T(c, L) + px - T(s, Tp), py + T(s, L) + T(c, Tp)},
             {-T(c, width), -T(s, width), T(s, height), -T(c, height)}};
    else if (c >= 0.0f)
        q = {{T(c, L) + px - T(s, Tp), py + T(s, L) + T(c, Tp), T(c, R) + px - T(s, B), py + T(c, B) + T(s, R)},
             {T(c, width), T(s, width), -T(s, height), T(c, height)}};
    else
        q = {{T(c, R) + px - T(s, Tp), py + T(s, R) + T(c, Tp), T(c, L) + px - T(s, B), py + T(s, L) + T(c, B)},
             {-T(s, height), T(c, height), -T(c, width), -T(s, width)}};
    RotatedBox out;
    out.corners = {ClampToInt(q.k[0]), ClampToInt(q.k[1]), ClampToInt(q.k[2]), ClampToInt(q.k[3])};
    out.edges = {ClampToInt(q.e[0]), ClampToInt(q.e[1]), ClampToInt(q.e[2]), ClampToInt(q.e[3])};
    return out;
}

EdgeVectors FaceEdges(const EdgeVectors& edges, int8_t direction) {
    if (direction > 0)
        return edges;
    // Mirroring exchanges the corners, so the edges swap and reverse to start from the new first
    // one: (10, -18) and (35, 20) become (35, -20) and (10, 18). Negating in 64 bits keeps
    // INT32_MIN from overflowing.
    return EdgeVectors{edges.x2, ClampToInt(-int64_t{edges.y2}), edges.x1, ClampToInt(-int64_t{edges.y1})};
}

FloatBox BodyBoxToWorld(const CharacterBox& box, float x, float y, int8_t direction) {
    FloatBox world;
    if (direction == 1) {
        world.left = x + static_cast<float>(box.left);
        world.right = x + static_cast<float>(box.right);
    } else {
        // At x 500, left -20 and right 30 give 470 and 520, so left stays the smaller.
        world.left = x - static_cast<float>(box.right);
        world.right = x - static_cast<float>(box.left);
    }
    world.top = static_cast<float>(box.top) - y;
    world.bottom = static_cast<float>(box.bottom) - y;
    return world;
}
