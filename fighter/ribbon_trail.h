#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/effect/animation_object.h"
#include "engine/effect/frame_data.h"
#include "engine/gfx/sprite_vertex.h"
#include "engine/util/ring_deque.h"
#include "engine/util/vec2.h"

// A textured band of constant width that a fighter object drags behind it: the object's recent
// positions joined by cubic Hermite curves, drawn as one triangle strip through the battle
// camera. The object's own operations attach, colour and delete it; its pool updates and draws it.
class CRibbonTrail {
public:
    CRibbonTrail() = default;
    CRibbonTrail(const CRibbonTrail&) = delete;
    CRibbonTrail& operator=(const CRibbonTrail&) = delete;

    // Follows the owner from its current position, with the texture of the frame's picture (the
    // band takes the frame's width and height from the picture's top-left corner).
    void Init(AnimationObject* trailOwner, const FrameData& frame, float bandWidth, int32_t pointLimit,
              int32_t segmentSubdivisions, uint32_t blend);
    // Room for a band of that many positions and vertex pairs per segment (the queues and the
    // vertices), so that the band allocates nothing while it runs.
    void MakeRoom(int32_t pointLimit, int32_t segmentSubdivisions);
    void SetColor(uint32_t argb);
    // Drops old segments (shrink, or past the point limit), then records the owner's position.
    void Update();
    void Draw();

    AnimationObject* owner = nullptr;
    int32_t maxPoints = 0;     // positions kept before the oldest is dropped
    int32_t subdivisions = 0;  // vertex pairs per segment between two positions
    float width = 0.0f;        // half-width: each vertex lies this far from the curve
    uint32_t blendMode = 0;
    float uSpan = 0.0f;                  // texture coordinates reached across the band
    float vSpan = 0.0f;                  // and along it
    ManagedHandle texture = 0;           // an entry of the owner's texture list; not owned
    uint8_t active = 0;                  // 1: every update records a new position
    int8_t shrink = 0;                   // k > 0: k segments are dropped per update
    RingDeque<Vec2> positions;           // newest first
    RingDeque<Vec2> strip;               // band vertices, newest pair first
    std::vector<SpriteVertex> vertices;  // room for the longest strip

private:
    Vec2 OwnerPosition() const;
    // The curve from the newer position to the older one as subdivisions vertex pairs, added at
    // the front from the older end on, so the newer position's pair ends up first.
    void EmitSegment(Vec2 newer, Vec2 newerTangent, Vec2 older, Vec2 olderTangent);
};

class RibbonTrailPool;

// Gives a trail back to the pool that lent it; a trail made on its own is deleted.
struct RibbonTrailRecycler {
    RibbonTrailPool* pool = nullptr;
    void operator()(CRibbonTrail* trail) const;
};
using RibbonTrailPtr = std::unique_ptr<CRibbonTrail, RibbonTrailRecycler>;

// Trails come and go with the objects that drag them (a pooled object is made anew at every
// spawn). A fighter's object pool lends them from trails made with it, each with room for the
// longest band the fighters draw, so that a battle allocates none for them. An object that asks
// for a trail always gets one: when every trail is out a new one is made, and it joins the pool
// when it is given back.
class RibbonTrailPool {
public:
    // Far more trails than the busiest spell card drags at once (the spell-card tick benchmark
    // reports the most one fighter held).
    RibbonTrailPool();
    explicit RibbonTrailPool(size_t count);
    RibbonTrailPool(const RibbonTrailPool&) = delete;
    RibbonTrailPool& operator=(const RibbonTrailPool&) = delete;

    // A spare trail to Init, or a new one while every trail is out.
    RibbonTrailPtr Take();
    size_t SpareCount() const { return spares_.size(); }
    // The most trails that were out at once.
    size_t MostLent() const { return mostLent_; }

private:
    friend struct RibbonTrailRecycler;
    std::vector<std::unique_ptr<CRibbonTrail>> spares_;
    size_t lent_ = 0;
    size_t mostLent_ = 0;
};

// A trail of its own, for an object outside any fighter's pool.
RibbonTrailPtr MakeRibbonTrail();
