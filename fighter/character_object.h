#pragma once

#include <boost/container/small_vector.hpp>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/effect/object_base.h"
#include "fighter/attack_object.h"
#include "fighter/ribbon_trail.h"

class CharacterEx;
class CharacterObjectExBase;
class StateHasher;

// The creation parameters of an object, kept inside it (up to eight values), since pooled objects
// are made anew at every spawn and a steady battle should not allocate. Reads and compares as a
// list of floats.
class ObjectParams : public boost::container::small_vector<float, 8> {
public:
    using boost::container::small_vector<float, 8>::small_vector;
    operator std::vector<float>() const { return {begin(), end()}; }
    bool operator==(const std::vector<float>& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }
};

// Everything a fighter throws, summons, places or shows beside itself: an attack object that
// plays an action of its fighter's pattern, can hit and be hit, and lives in its fighter's pool
// (the second base is the pool's record: alive flag and handle). An object ends itself by
// lowering its alive flag; the pool then removes it.
class CharacterObject : public AttackObject, public CObjectBase {
public:
    CharacterObject();
    // Frees the parameters and the trail.
    ~CharacterObject() override;

    // One frame of the pool's update: nothing while the spawner holds an opponent freeze (unless
    // exempt); a running hit-stop counts down instead; otherwise the behaviour, then the trail.
    void UpdateStep();
    // The trail and the sprite (inside the mask sprite when there is one), only on its own layer
    // (layer -1 is layer 255).
    void DrawOnLayer(int32_t drawLayer);
    // target = now, when target is old.
    void ReplaceTarget(Character* old, Character* now);

    // Creation parameter i read as a float; 0 beyond the values the object was created with.
    float Param(int32_t i) const {
        return i >= 0 && static_cast<size_t>(i) < params.size() ? params[static_cast<size_t>(i)] : 0.0f;
    }

    RibbonTrailPtr trail;
    uint8_t layer = 0;  // the draw pass the object belongs to
    // A copy of the creation parameters; empty when created with none.
    ObjectParams params;
    int16_t freezeExempt = 0;  // not 0: keeps running while its spawner holds an opponent freeze
};

// The object base every fighter's object class derives from (through CharacterObjectEx): the
// links to its fighter and parent, the per-action scratch values of its behaviour and the object
// services the fighters' object code calls.
class CharacterObjectExBase : public CharacterObject {
public:
    CharacterObjectExBase() = default;
    ~CharacterObjectExBase() override = default;

    // A new object of the same fighter, not linked to this one; its spawner is this object's.
    CharacterObjectExBase* CreateObject(int16_t newAction, float atX, float atY, int8_t facing, uint8_t drawLayer,
                                        const float* values, int32_t count);
    // The same, with this object as the new object's parent.
    CharacterObjectExBase* CreateChildObject(int16_t newAction, float atX, float atY, int8_t facing, uint8_t drawLayer,
                                             const float* values, int32_t count);
    // Null does nothing; otherwise parent links set and this object appended to the parent's
    // children. Parent and child belong to the same fighter's pool.
    virtual void SetParent(CharacterObjectExBase* newParent) = 0;
    // The object class's own fields for the battle's state hash, one hasher.Add per field, as
    // CharacterEx::HashOwnState; classes that add no fields leave it.
    virtual void HashOwnState(StateHasher&) const {}

    // Creates the extra attack box when there is none, then sets it: the sides sorted, then angle
    // and pivot. It stays until the object is released.
    void SetExtraHitBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t angle, int16_t pivotX, int16_t pivotY);
    // A new trail from the first (or the frame index-th) frame of the action's first sequence; an
    // action the pattern lacks, a frame index outside the sequence, or a fighter's pool whose
    // trails are all out, leaves the object without a trail.
    void AttachTrail(int16_t trailAction, float width, int32_t maxPoints, int32_t subdivisions, uint32_t blendMode);
    void AttachTrailFrame(int16_t trailAction, int16_t frameIndex, float width, int32_t maxPoints, int32_t subdivisions,
                          uint32_t blendMode);
    // A white band of that opacity, when there is a trail.
    void SetTrailAlpha(uint8_t alpha);
    void DeleteTrail() { trail.reset(); }

    // What every object class clears first in its OnActionStart, whatever the action: speeds,
    // scratch values and counters, graze and clash counts, the hit counter, the counter-damage
    // factor 1.0 and no forced counter hits. Position, colour, scale, rotation, hit result and
    // life are left as they are.
    void ClearActionState();

    // The shared actions every fighter's pool plays (the object classes pass every action
    // outside their own 800..999 here). Start values, run after the class cleared its per-action
    // state:
    void OnCommonActionStart();
    // One frame of the shared action; an action without a behaviour disarms itself, steps its
    // animation and ends.
    void UpdateCommonAction();
    // The sparkle emitter and its particles (object action 980 of every fighter); the object
    // class steps the animation itself. The emitter keeps its offset from the owner in C0, C1.
    void InitSpiralEmitter();
    void UpdateSpiralEmitter();

    // orbitAngle and orbitRadius of the point at angle on an ellipse of radii (rx, ry) x scale,
    // turned by -tilt; the radius is the one before the turn.
    void SetEllipsePoint(float angle, float scale, float tilt, float radiusX, float radiusY);
    // Red, green and blue of the colour become the fully saturated colour of the hue (degrees,
    // any sign); alpha kept.
    void SetHueColor(int32_t hue);
    // Turns P0, the travel angle, toward the target (dy above it) by at most maxTurn degrees.
    void SteerTowardOpponent(float angleOffset, float maxTurn, float offsetY);
    // After a graze: true once grazed max times (max > 0); otherwise re-armed.
    bool CheckGuardedCount(int16_t max);
    // After a clash: true when lost, or once max clashes were held (max > 0); a held clash
    // otherwise re-arms it.
    bool CheckClashCount(int16_t max);
    // When the owner is hurt (mode 0 any hurt action, mode 1 from 71 on): countA effects 200 and
    // countB effects 201 where the object is, and true; the caller ends the object.
    bool ShatterIfOwnerHurt(int32_t mode, int16_t countA, int16_t countB);
    // Rides along the owner, its speeds acting as an offset.
    void FollowOwner(int32_t dx, int32_t dy);
    // At or below the floor and moving down.
    bool HasLanded() const;

    CharacterEx* ownerFighter = nullptr;            // the fighter whose pool made the object
    CharacterObjectExBase* parentObject = nullptr;  // null without a parent or once it was released
    int16_t objectCounters[5] = {};
    float objectValues[5] = {};
    float orbitAngle = 0.0f;  // degrees
    float orbitRadius = 0.0f;
    int16_t grazeCount = 0;
    int16_t clashCount = 0;
};

// One per fighter class F and its object class FObject: the typed links. FObject derives from
// it, fills Update and OnActionStart, and must be default-constructible (the pool constructs
// objects afresh in their slots).
template <typename F, typename FObject>
class CharacterObjectEx : public CharacterObjectExBase {
public:
    CharacterObjectEx() = default;
    // Leaves the parent's children; the children lose their parent; then the base clean-up. (The
    // FObject part is gone by now: the links are compared as this class.)
    ~CharacterObjectEx() override {
        if (parent != nullptr) {
            auto& siblings = static_cast<CharacterObjectEx*>(parent)->children;
            for (auto it = siblings.begin(); it != siblings.end(); ++it) {
                if (static_cast<CharacterObjectEx*>(*it) == this) {
                    siblings.erase(it);
                    break;
                }
            }
        }
        for (FObject* child : children) {
            static_cast<CharacterObjectEx*>(child)->parent = nullptr;
            child->parentObject = nullptr;
        }
        children.clear();
    }

    void SetParent(CharacterObjectExBase* newParent) override {
        if (newParent == nullptr)
            return;
        parent = static_cast<FObject*>(newParent);
        parentObject = newParent;
        static_cast<CharacterObjectEx*>(parent)->children.push_back(static_cast<FObject*>(this));
    }

    F* fighter = nullptr;
    FObject* parent = nullptr;
    // In creation order, while they live; kept inside the object up to a crowd of them, since
    // pooled objects are made anew at every spawn and a steady battle should not allocate.
    boost::container::small_vector<FObject*, 32> children;
};
