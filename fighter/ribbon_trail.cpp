/*
 * Drags a textured band behind a moving object and recycles the bands through a pool. Take hands
 * out a trail whose deleter returns it to the pool; Init then sets it up at its owner's position.
 * Each Update trims the old end of two parallel queues, the positions and the vertex pairs built
 * from them, and adds the newest at the front. Draw copies the pairs through the camera into the
 * preallocated vertices, where SetColor's colour and Init's u stay untouched. The pool must
 * outlive the trails it lent, because their deleters keep its address.
 */
#include "fighter/ribbon_trail.h"

#include <algorithm>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "fighter/battle_link.h"

namespace {

constexpr int32_t kFilterPoint = 1;
constexpr int32_t kFilterLinear = 2;
// The longest bands the fighters draw: 120 positions with one vertex pair a segment (a clone's
// aura), 60 with two. A pooled trail has room for either; a longer band grows it once.
constexpr int32_t kLongestBandPoints = 120;
constexpr int32_t kLongestTwoPairBandPoints = 60;
// A fighter's pool.
constexpr size_t kTrailsMadeAhead = 128;

}  // namespace

void RibbonTrailRecycler::operator()(CRibbonTrail* trail) const {
    // Ownership is taken first, so the early return for a trail without a pool deletes it.
    std::unique_ptr<CRibbonTrail> owned(trail);
    if (pool == nullptr)
        return;
    owned->owner = nullptr;
    owned->active = 0;
    pool->spares_.push_back(std::move(owned));
    --pool->lent_;
}

RibbonTrailPool::RibbonTrailPool() : RibbonTrailPool(kTrailsMadeAhead) {}

RibbonTrailPool::RibbonTrailPool(size_t count) {
    spares_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto trail = std::make_unique<CRibbonTrail>();
        trail->MakeRoom(kLongestBandPoints, 1);
        trail->MakeRoom(kLongestTwoPairBandPoints, 2);
        spares_.push_back(std::move(trail));
    }
}

RibbonTrailPtr RibbonTrailPool::Take() {
    mostLent_ = std::max(mostLent_, ++lent_);
    if (spares_.empty())
        return RibbonTrailPtr(new CRibbonTrail(), RibbonTrailRecycler{this});
    RibbonTrailPtr trail(spares_.back().release(), RibbonTrailRecycler{this});
    spares_.pop_back();
    return trail;
}

RibbonTrailPtr MakeRibbonTrail() {
    return RibbonTrailPtr(new CRibbonTrail());
}

void CRibbonTrail::Init(AnimationObject* trailOwner, const FrameData& frame, float bandWidth, int32_t pointLimit,
                        int32_t segmentSubdivisions, uint32_t blend) {
    // 1. Negative counts would size the vertex array below nothing; they make an empty band.
    owner = trailOwner;
    width = bandWidth;
    maxPoints = std::max(pointLimit, 0);
    subdivisions = std::max(segmentSubdivisions, 0);
    blendMode = blend;
    // 2.
    const Vec2 start = OwnerPosition();
    positions.assign(1, start);
    strip.assign(2, start);
    // 3. An index outside the owner's list, or a picture without size, leaves no texture span.
    texture = 0;
    const TextureList* list = owner != nullptr ? owner->textureList : nullptr;
    if (list != nullptr && frame.textureIndex >= 0 && static_cast<size_t>(frame.textureIndex) < list->size())
        texture = (*list)[static_cast<size_t>(frame.textureIndex)];
    uint32_t textureWidth = 0;
    uint32_t textureHeight = 0;
    if (texture != 0)
        CTextureManagerInstance.GetSize(texture, textureWidth, textureHeight);
    // A picture 64 wide in a texture 256 wide gives 0.25.
    uSpan = textureWidth > 0 ? static_cast<float>(frame.rectWidth) / static_cast<float>(textureWidth) : 0.0f;
    vSpan = textureHeight > 0 ? static_cast<float>(frame.rectHeight) / static_cast<float>(textureHeight) : 0.0f;
    // 4.
    MakeRoom(maxPoints, subdivisions);
    // After an update the band can hold maxPoints + 1 positions, so maxPoints segments and one
    // closing pair: 120 points with one pair a segment make 242 vertices, and 60 with two make the
    // same.
    const size_t count = 2 * static_cast<size_t>(maxPoints) * static_cast<size_t>(subdivisions) + 2;
    vertices.assign(count, SpriteVertex{0.0f, 0.0f, 0.0f, 1.0f, 0xFFFFFFFFu, 0.0f, 0.0f});
    for (size_t j = 1; j < count; j += 2)
        vertices[j].u = uSpan;
    // 5.
    shrink = 0;
    active = 1;
}

void CRibbonTrail::MakeRoom(int32_t pointLimit, int32_t segmentSubdivisions) {
    // The band's vertex pairs, and the queue room for the segment rebuilt on top of the longest.
    const auto points = static_cast<size_t>(std::max(pointLimit, 0));
    const auto pairs = static_cast<size_t>(std::max(segmentSubdivisions, 0));
    const size_t count = 2 * points * pairs + 2;
    positions.reserve(points + 2);
    strip.reserve(count + 4 * pairs);
    vertices.reserve(count);
}

void CRibbonTrail::SetColor(uint32_t argb) {
    for (SpriteVertex& vertex : vertices)
        vertex.color = argb;
}

Vec2 CRibbonTrail::OwnerPosition() const {
    return owner != nullptr ? Vec2{owner->x, owner->y} : Vec2{};
}

void CRibbonTrail::EmitSegment(Vec2 newer, Vec2 newerTangent, Vec2 older, Vec2 olderTangent) {
    Vec2 previous = older;
    // With two subdivisions the parameter runs 0.5, then 0, which is the newer end; the older
    // end's own pair is already in the strip. Zero subdivisions skip the loop and its division.
    for (int32_t k = subdivisions - 1; k >= 0; --k) {
        const Vec2 q = Vec2Hermite(newer, newerTangent, older, olderTangent,
                                   static_cast<float>(k) / static_cast<float>(subdivisions));
        const Vec2 normal = Vec2Normalize({previous.y - q.y, q.x - previous.x});
        strip.push_front(q + normal * width);
        strip.push_front(q - normal * width);
        previous = q;
    }
}

void CRibbonTrail::Update() {
    // 1.
    const size_t count = positions.size();
    int32_t k = std::max<int32_t>(shrink, 0);
    // The newest position is added after this trim: with a limit of 3, a band of four positions
    // drops to three here and returns to four below.
    if (count > static_cast<size_t>(maxPoints))
        k = std::max(k, 1);
    if (k > 0) {
        if (count > static_cast<size_t>(k)) {
            positions.pop_back();
            // Never past what the strip holds: a shrink of several segments can outrun a strip
            // that was built shorter.
            strip.drop_back(2 * static_cast<size_t>(subdivisions) * static_cast<size_t>(k));
        } else {
            positions.clear();
            strip.clear();
        }
    }
    // 2.
    if (active == 0)
        return;
    // An inactive trail has already returned, so it only loses segments, and only while shrink is
    // positive or it is past the limit.
    positions.push_front(OwnerPosition());
    const Vec2 p0 = positions[0];
    if (positions.size() == 1) {
        strip.assign(2, p0);
        return;
    }
    const Vec2 p1 = positions[1];
    if (positions.size() == 2) {
        // The pair at the older end was made before its direction was known.
        if (strip.size() != 2)
            strip.assign(2, p1);
        // This normal points opposite to the one in EmitSegment, and the signs below are swapped
        // to match: for a move to the right both put the lower-y vertex first in its pair.
        // Otherwise the strip would cross itself.
        const Vec2 normal = Vec2Normalize({p0.y - p1.y, p1.x - p0.x});
        strip[0] = strip[0] + normal * width;
        strip[1] = strip[1] - normal * width;
        EmitSegment(p0, {}, p1, {});
        return;
    }
    // The segment P1-P2 is built again now that P1 has a neighbour on each side.
    const Vec2 p2 = positions[2];
    // The newest segment was built with no tangent at its newer end. Its vertices come off the
    // front before it is built again, and the new segment follows, so the strip grows by one
    // segment net.
    strip.drop_front(2 * static_cast<size_t>(subdivisions));
    const Vec2 tangent1 = p2 - p0;
    const Vec2 tangent2 = positions.size() >= 4 ? positions[3] - p1 : Vec2{};
    EmitSegment(p1, tangent1, p2, tangent2);
    EmitSegment(p0, {}, p1, tangent1);
}

void CRibbonTrail::Draw() {
    const size_t count = std::min(strip.size(), vertices.size());
    if (count < 3)
        return;
    // 1.
    const CameraView camera = battle_link::GetCameraView();
    for (size_t j = 0; j < count; ++j) {
        vertices[j].x = camera.scale * (camera.translateX + strip[j].x);
        vertices[j].y = camera.scale * (camera.translateY - strip[j].y);
    }
    // 2.
    for (size_t j = 0; j < count; j += 2) {
        // The divisor is the vertex count, so the last pair of 242 gets 240/242 of vSpan.
        const float v = vSpan * static_cast<float>(j) / static_cast<float>(count);
        vertices[j].v = v;
        if (j + 1 < count)
            vertices[j + 1].v = v;
    }
    // 3.
    CRendererInstance.SetBlendMode(static_cast<int32_t>(blendMode));
    CRendererInstance.SetFilterMode(kFilterLinear);
    CRendererInstance.DrawTexturedPrimitive(texture, platform::gfx::PrimitiveType::TriangleStrip,
                                            static_cast<uint32_t>(count - 2), vertices.data(), sizeof(SpriteVertex),
                                            platform::gfx::kFvfSprite);
    // Only the filter is put back; the blend mode stays as set above.
    CRendererInstance.SetFilterMode(kFilterPoint);
}
