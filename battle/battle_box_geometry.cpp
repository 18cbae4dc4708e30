// The box geometry the hit resolution rests on: upright and rotated box tests, and the hit bounds
// that every overlapping pair narrows so that a spark lands in the middle of the contact.
#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/battle_manager_base.h"
#include "battle/effect/effect_object.h"
#include "fighter/attack_object.h"
#include "fighter/character.h"

namespace {

constexpr int32_t kHitBoundsReset = 10000;
constexpr int32_t kSparkLayer = 1;

// Frame boxes may hold any 32-bit value, so products and sums are formed in 64 bits.
using Wide = int64_t;

bool Overlap(const WorldBox& a, const WorldBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Overlap(const FloatBox& a, const FloatBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Corner A is (left, top) and corner D (right, bottom); the box spans A.x..D.x and
// A.y + uy .. A.y + vy.
WorldBox BoundingBox(const RotatedBox& r) {
    const auto clamp = [](Wide v) { return static_cast<int32_t>(std::clamp<Wide>(v, INT32_MIN, INT32_MAX)); };
    return WorldBox{r.corners.left, clamp(Wide{r.corners.top} + r.edges.y1), r.corners.right,
                    clamp(Wide{r.corners.top} + r.edges.y2)};
}

RotatedBox Rotated(const WorldBox& box, const EdgeVectors& edges) {
    return RotatedBox{CharacterBox{box.left, box.top, box.right, box.bottom}, edges};
}

// The cross product of (p2 - p1) and (q - p1); zero counts as positive.
bool CrossNonNegative(Wide p1x, Wide p1y, Wide p2x, Wide p2y, Wide qx, Wide qy) {
    return (p2x - p1x) * (qy - p1y) - (p2y - p1y) * (qx - p1x) >= 0;
}

// One box of an object's store as the tests read it: upright, or rotated when it has a link.
struct StoredBox {
    const WorldBox& box;
    const EdgeVectors* edges;
};

StoredBox AttackBox(const AttackObject& object, int i) {
    return {object.worldBoxes.attackBoxes[i], object.worldBoxes.attackEdgeLinks[i]};
}

StoredBox HurtBox(const AttackObject& object, int i) {
    return {object.worldBoxes.hurtBoxes[i], object.worldBoxes.hurtEdgeLinks[i]};
}

int BoxCount(int8_t count) { return std::clamp<int>(count, 0, kMaxFrameBoxes); }

}  // namespace

void CBattleManagerBase::ResetHitBounds() {
    hitBounds[0] = -kHitBoundsReset;
    hitBounds[1] = -kHitBoundsReset;
    hitBounds[2] = kHitBoundsReset;
    hitBounds[3] = kHitBoundsReset;
}

void CBattleManagerBase::RecordBoxBounds(const WorldBox& a, const WorldBox& b) {
    for (const WorldBox* box : {&a, &b}) {
        hitBounds[0] = std::max(hitBounds[0], std::min(box->left, box->right));
        hitBounds[2] = std::min(hitBounds[2], std::max(box->left, box->right));
        hitBounds[1] = std::max(hitBounds[1], box->top);
        hitBounds[3] = std::min(hitBounds[3], box->bottom);
    }
}

void CBattleManagerBase::RecordHitBounds(const FloatBox& a, const FloatBox& b) {
    for (const FloatBox* box : {&a, &b}) {
        hitBounds[0] = TruncToInt(std::max(static_cast<float>(hitBounds[0]), std::min(box->left, box->right)));
        hitBounds[2] = TruncToInt(std::min(static_cast<float>(hitBounds[2]), std::max(box->left, box->right)));
        hitBounds[1] = TruncToInt(std::max(static_cast<float>(hitBounds[1]), box->top));
        hitBounds[3] = TruncToInt(std::min(static_cast<float>(hitBounds[3]), box->bottom));
    }
}

void CBattleManagerBase::RecordRotatedBounds(const WorldBox& a, const WorldBox& b) {
    // The callers pass the rotated boxes' bounding boxes.
    RecordBoxBounds(a, b);
}

void CBattleManagerBase::SpawnHitSpark(int32_t effectId, int8_t direction) {
    if (BattleEffectManager == nullptr)
        return;
    const float x = static_cast<float>(Wide{hitBounds[0]} + hitBounds[2]) * 0.5f;
    const float y = -(static_cast<float>(Wide{hitBounds[1]} + hitBounds[3]) * 0.5f);
    BattleEffectManager->Create(effectId, x, y, direction, kSparkLayer, nullptr);
}

FloatBox CBattleManagerBase::BodyBoxToWorld(const Character& fighter, const CharacterBox& box) {
    return ::BodyBoxToWorld(box, fighter.x, fighter.y, fighter.direction);
}

bool CBattleManagerBase::TestWorldBoxes(const FloatBox& a, const FloatBox& b) {
    if (!Overlap(a, b))
        return false;
    RecordHitBounds(a, b);
    return true;
}

bool CBattleManagerBase::IsInsideRotatedBox(const RotatedBox& rotated, int32_t px, int32_t py) {
    const Wide ax = rotated.corners.left, ay = rotated.corners.top;
    const Wide dx = rotated.corners.right, dy = rotated.corners.bottom;
    const Wide ux = rotated.edges.x1, uy = rotated.edges.y1;
    const Wide vx = rotated.edges.x2, vy = rotated.edges.y2;
    return ux * (px - ax) + uy * (py - ay) >= 0 && ux * (px - dx) + uy * (py - dy) < 1 &&
           vx * (px - ax) + vy * (py - ay) >= 0 && vx * (px - dx) + vy * (py - dy) < 1;
}

bool CBattleManagerBase::SegmentsCross(int32_t p1x, int32_t p1y, int32_t p2x, int32_t p2y, int32_t q1x, int32_t q1y,
                                       int32_t q2x, int32_t q2y) {
    return CrossNonNegative(p1x, p1y, p2x, p2y, q1x, q1y) != CrossNonNegative(p1x, p1y, p2x, p2y, q2x, q2y) &&
           CrossNonNegative(q1x, q1y, q2x, q2y, p1x, p1y) != CrossNonNegative(q1x, q1y, q2x, q2y, p2x, p2y);
}

bool CBattleManagerBase::TestRotatedBox(const RotatedBox& rotated, const WorldBox& upright) {
    const WorldBox bounds = BoundingBox(rotated);
    if (!Overlap(bounds, upright))
        return false;
    const Wide ax = rotated.corners.left, ay = rotated.corners.top;
    const Wide dx = rotated.corners.right, dy = rotated.corners.bottom;
    const Wide ux = rotated.edges.x1, uy = rotated.edges.y1;
    const Wide vx = rotated.edges.x2, vy = rotated.edges.y2;
    const Wide left = upright.left, top = upright.top, right = upright.right, bottom = upright.bottom;
    // The upright box lies wholly outside one of the rotated box's four sides.
    if (ux * (bottom - ay) - uy * (right - ax) < 0)
        return false;
    if ((right - ax) * vy - (top - ay) * vx < 0)
        return false;
    if ((left - dx) * vy - (bottom - dy) * vx > 0)
        return false;
    if ((top - dy) * ux - uy * (left - dx) > 0)
        return false;
    RecordRotatedBounds(bounds, upright);
    return true;
}

bool CBattleManagerBase::TestRotatedBoxes(const RotatedBox& a, const RotatedBox& b) {
    const WorldBox boundsA = BoundingBox(a);
    const WorldBox boundsB = BoundingBox(b);
    if (!Overlap(boundsA, boundsB))
        return false;
    bool touching = IsInsideRotatedBox(b, a.corners.left, a.corners.top) ||
                    IsInsideRotatedBox(a, b.corners.left, b.corners.top);
    if (!touching) {
        // The four sides of each: A to A + u, A to A + v, D to A + u, D to A + v.
        struct Side {
            int32_t x1, y1, x2, y2;
        };
        const auto sides = [](const RotatedBox& r) {
            const auto add = [](int32_t p, int32_t d) {
                return static_cast<int32_t>(std::clamp<Wide>(Wide{p} + d, INT32_MIN, INT32_MAX));
            };
            const int32_t ax = r.corners.left, ay = r.corners.top, dx = r.corners.right, dy = r.corners.bottom;
            const int32_t aux = add(ax, r.edges.x1), auy = add(ay, r.edges.y1);
            const int32_t avx = add(ax, r.edges.x2), avy = add(ay, r.edges.y2);
            return std::array<Side, 4>{Side{ax, ay, aux, auy}, Side{ax, ay, avx, avy}, Side{dx, dy, aux, auy},
                                       Side{dx, dy, avx, avy}};
        };
        const auto sidesA = sides(a);
        const auto sidesB = sides(b);
        for (const Side& p : sidesA) {
            for (const Side& q : sidesB) {
                if (SegmentsCross(p.x1, p.y1, p.x2, p.y2, q.x1, q.y1, q.x2, q.y2)) {
                    touching = true;
                    break;
                }
            }
            if (touching)
                break;
        }
    }
    if (touching)
        RecordRotatedBounds(boundsA, boundsB);
    return touching;
}

namespace {

// One pair of stored boxes: rotated against rotated, a rotated one against an upright one (either
// way round), or two upright boxes, which record both on overlap.
bool TestStoredBoxes(CBattleManagerBase& manager, const StoredBox& a, const StoredBox& b) {
    if (a.edges != nullptr && b.edges != nullptr)
        return manager.TestRotatedBoxes(Rotated(a.box, *a.edges), Rotated(b.box, *b.edges));
    if (a.edges != nullptr)
        return manager.TestRotatedBox(Rotated(a.box, *a.edges), b.box);
    if (b.edges != nullptr)
        return manager.TestRotatedBox(Rotated(b.box, *b.edges), a.box);
    if (!Overlap(a.box, b.box))
        return false;
    manager.RecordBoxBounds(a.box, b.box);
    return true;
}

}  // namespace

// A pair whose spans of x do not meet has no overlapping boxes, and a test of its boxes would find
// none and record nothing: it is passed over whole.
bool CBattleManagerBase::TestAttackVsHurt(const AttackObject& attacker, const AttackObject& target) {
    if (!attacker.worldBoxes.attackSpan.Meets(target.worldBoxes.hurtSpan))
        return false;
    bool hit = false;
    for (int i = 0; i < BoxCount(attacker.attackBoxCount); ++i) {
        const StoredBox attack = AttackBox(attacker, i);
        for (int j = 0; j < BoxCount(target.hurtBoxCount); ++j)
            hit |= TestStoredBoxes(*this, attack, HurtBox(target, j));
    }
    return hit;
}

bool CBattleManagerBase::TestBodyVsBody(const AttackObject& first, const AttackObject& second) {
    if (!first.worldBoxes.hurtSpan.Meets(second.worldBoxes.hurtSpan))
        return false;
    bool touching = false;
    for (int i = 0; i < BoxCount(first.hurtBoxCount); ++i) {
        const StoredBox own = HurtBox(first, i);
        for (int j = 0; j < BoxCount(second.hurtBoxCount); ++j)
            touching |= TestStoredBoxes(*this, own, HurtBox(second, j));
    }
    return touching;
}

// An upright attack box that reaches the grab box records both boxes, as in the attack test: the
// sparks of the catch are placed at the centre of that contact (and the weather orbs among them
// must start where the contact is, not at the corner of the stage that unrecorded bounds give).
bool CBattleManagerBase::TestAttackVsGrabBox(const AttackObject& attacker, const AttackObject& target) {
    const WorldBox* grabBox = target.worldBoxes.bodyBoxLink;
    if (grabBox == nullptr)
        return false;
    bool hit = false;
    for (int i = 0; i < BoxCount(attacker.attackBoxCount); ++i)
        hit |= TestStoredBoxes(*this, AttackBox(attacker, i), StoredBox{*grabBox, nullptr});
    return hit;
}
