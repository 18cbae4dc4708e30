#pragma once

#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/effect/animation_object.h"
#include "fighter/character_pattern.h"
#include "fighter/world_boxes.h"

class Character;

// Action families: the ranges the shared code tests. The fighters give the single ids within
// them their meaning.
enum ActionId : int16_t {
    kActionStand = 0,
    kActionCrouchDown = 1,
    kActionCrouching = 2,
    kActionStandUp = 3,
    kActionWalkForward = 4,
    kActionWalkBack = 5,
    kActionJumpUp = 6,
    kActionJumpForward = 7,
    kActionJumpBack = 8,
    kActionFall = 9,
    kActionStandAlt = 10,  // counts as standing for basic movement
    kActionFirstHurt = 50,
    kActionLastHurt = 149,
    kActionFirstGuard = 150,
    kActionLastGuard = 167,
    kActionAirRecoveryForward = 180,
    kActionAirRecoveryBack = 181,
    kActionFirstAttack = 300,
    kActionFirstSkill = 500,
    kActionFirstSpell = 600,
    kActionFirstStory = 700,
    kActionStoryIdle = 700,
    kActionFirstObject = 800,
};

// An attack box a fighter's code adds to those of its object's frame.
struct AttackBoxExtra {
    CharacterBox box;  // frame coordinates, y down
    int16_t angle;     // degrees; 0 upright
    int16_t pivotX;
    int16_t pivotY;
};

// A pattern-animated object with hit state and world collision boxes: every fighter and every
// object a fighter throws, summons or leaves behind. It steps through the action map it is given
// (its owner's), reading fighter sequences. Game thread only.
class AttackObject : public AnimationObject {
public:
    AttackObject() = default;
    // Leaves its hit group; a leader leaves its members without a leader.
    ~AttackObject() override;

    // Stepping (the pattern contract; an action the map lacks plays a one-frame placeholder).
    void SetActionSequence(int16_t newAction, int16_t sequence) override;
    void SetAction(int16_t newAction) override;
    void SetSequence(int16_t n) override;
    void ResetSequence() override;
    bool NextSequence() override;
    void PrevSequence() override;
    void SetFrame(int16_t n) override;
    bool NextFrame() override;
    void PrevFrame() override;
    // The class's start values for the action just set; runs after frame 0 is applied.
    virtual void OnActionStart() = 0;
    // Called once per frame before Update by the character manager and the object pools.
    virtual void PreUpdate() {}

    // mask AND the current frame's first flag word.
    uint32_t TestFrameFlags(uint32_t mask) const;
    // Replaces the object's stencil mask by one made from the first frame of the action (its
    // picture and rectangle, pivot at the frame's offset); an action the pattern lacks, or one
    // without frames, leaves the object without a mask.
    void CreateMaskSprite(int16_t maskAction);
    // A blank mask (picture, pivot and place unset) that replaces the object's.
    CMaskSprite& NewMaskSprite();
    void DeleteMaskSprite();
    // Fills the world box store for the current frame; the hit detection calls it first.
    void UpdateCollisionBoxes();
    // On the group's leader and each member: hitResult = result, hitCounter = the counter
    // recorded by its last box update, minus 1.
    void SetGroupHitResult(int32_t result);
    // On this object and each of its members: hit result and hit-stop from other, and the hit
    // counter moved by the same amount as other's since the last box update.
    void CopyHitState(const AttackObject& other);
    // On the group's leader and each member: facing turned, owner, spawner and target taken from
    // other, reflectCount + 1. Taking the owner moves the group to the reflector's side: it can
    // then hit its thrower, and the reflector lets it pass instead of turning it again.
    void ReflectTo(const AttackObject& other);
    bool IsInAction197To199() const { return action >= 197 && action <= 199; }

    // Makes this object a member of leader's hit group (null: leaves any group). A member of a
    // group joins its leader's group instead.
    void JoinHitGroup(AttackObject* leader);
    AttackObject* HitGroupLeader();

    // The damage scale of this object's attack against its target now: the owner's damage and
    // skill factors, the target's defence, the spawner's proration and combo flags and the
    // target's guts, each product rounded to a float.
    float GetDamageScale() const;
    // The same for the hit recorded at the last box update (the recorded frame, the target's
    // recorded life), its factors in the hit resolution's order.
    float GetHitDamageScale() const;
    // The recorded frame's damage and chip damage times the hit's scale, truncated.
    int32_t GetScaledDamage() const;
    int32_t GetScaledChipDamage() const;
    // Debug outlines of the world boxes through the battle camera; nothing in play calls it.
    void DrawCollisionBoxes();

    const CharacterFrameData* CurrentFrameData() const { return static_cast<const CharacterFrameData*>(currentFrame); }
    const CharacterSequence* CurrentSequence() const { return currentSequence; }
    // The action map the object steps through (its owner's); not owned.
    void SetActionMap(const CharacterActionMap* map) { actionMap = map; }
    const CharacterActionMap* GetActionMap() const { return actionMap; }

    Character* owner = nullptr;
    Character* spawner = nullptr;
    Character* target = nullptr;
    AttackObject* hitGroupLeader = nullptr;
    // Kept inside the object up to a crowd of them, since pooled objects are made anew at every
    // spawn and a steady battle should not allocate.
    boost::container::small_vector<AttackObject*, 8> hitGroupMembers;
    int16_t life = 0;
    int16_t maxLife = 0;
    int32_t damageTally = 0;
    int8_t skillIndex = -1;  // 0..31 a skill-card slot; 255 (as a byte) none
    int32_t hitResult = 0;
    int8_t hitCounter = 0;
    int16_t hitStop = 0;
    float counterDamageFactor = 1.0f;
    float armourRecoil = 0.0f;
    uint8_t reflectCount = 0;
    uint8_t reflectLock = 0;
    int16_t forcedCounterHits = 0;
    float knockbackX = 0.0f;
    float knockbackY = 0.0f;
    // Every new object can be struck while its frame allows it; a fighter's reset clears it.
    uint8_t damageable = 1;
    // Kept inside the object, so that setting one allocates nothing.
    std::optional<AttackBoxExtra> extraAttackBox;
    // Taken at every UpdateCollisionBoxes.
    int16_t recordedLife = 0;
    int32_t recordedHitResult = 0;
    int8_t recordedHitCounter = 0;
    const CharacterFrameData* boxFrame = nullptr;  // the frame whose boxes the store holds
    const CharacterSequence* recordedSequence = nullptr;
    int16_t recordedAction = 0;
    int8_t recordedDirection = 0;
    int8_t attackBoxCount = 0;
    int8_t hurtBoxCount = 0;
    WorldBoxStore worldBoxes{};
    // The storage of maskSprite, inside the object so that making a mask allocates nothing.
    std::optional<CMaskSprite> ownMask;

protected:
    // The current frame of the current sequence becomes the shown one: timer 0, its duration,
    // the sprite rebuilt.
    void ApplyFrame();

    const CharacterActionMap* actionMap = nullptr;
    const CharacterSequence* currentSequence = nullptr;

private:
    void EnterFirstSequence();
    void LeaveHitGroup();
};
