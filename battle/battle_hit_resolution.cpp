// Hit detection and resolution: once per battle frame every contact between the two sides is
// decided here (clashes, reflections, hits on objects, and attacks that reach a fighter: caught,
// grazed, guarded or hit). The outcome is written into the objects as result codes; their own
// code reacts on its next update. The order of the passes and of the lists is part of the
// behaviour (replays and network peers resolve alike).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/effect/effect_object.h"
#include "battle/hud/info_manager_base.h"
#include "battle/practice_controller.h"
#include "fighter/battle_link.h"
#include "fighter/character.h"
#include "fighter/character_ex.h"
#include "fighter/character_object_manager.h"
#include "game/game_mode.h"
#include "game/music_front.h"

namespace {

// State flags of a frame, as the hit resolution reads them.
constexpr uint32_t kStateStandingHurt = 0x1;
constexpr uint32_t kStateCrouchingHurt = 0x2;
constexpr uint32_t kStateAirborneHurt = 0x4;
constexpr uint32_t kStateCounterOrDamageable = 0x40;  // fighter: counter hit now; object: can be damaged
constexpr uint32_t kStateNoArmourGain = 0x80;
constexpr uint32_t kStateHalfArmourGain = 0x100;
constexpr uint32_t kStateGraze = 0x400;
constexpr uint32_t kStateGrabProof = 0x800 | 0x1000;
constexpr uint32_t kStateStrikeProof = 0x2000;
constexpr uint32_t kStateProjectileProof = 0x4000;
constexpr uint32_t kStateReflector = 0x80000;

// Attack flags of a frame.
constexpr uint32_t kAttackStandingHurtRow = 0x1;
constexpr uint32_t kAttackForceArmourGain = 0x20;
constexpr uint32_t kAttackGrab = 0x80;
constexpr uint32_t kAttackMayCounter = 0x400;
constexpr uint32_t kAttackUnreflectable = 0x20000;  // of the current frame
constexpr uint32_t kAttackIgnoresProjectileProof = 0x40000;
constexpr uint32_t kAttackBreaksPlainGuard = 0x80000;
constexpr uint32_t kAttackHitsOwnSide = 0x100000;
constexpr uint32_t kAttackUngrazeable = 0x800000;
constexpr uint32_t kAttackHeavyProjectile = 0x1000000;

// A catch frame catches attacks of one kind: (attack kind bit, catching state bit).
constexpr struct {
    uint32_t attackKind;
    uint32_t catchState;
} kCatchPairs[] = {{0x2000, 0x8000}, {0x4000, 0x10000}, {0x8000, 0x20000}, {0x10000, 0x40000}};

// The outcome of a clash by clash class K and strength S of both objects (first X, second Y);
// kHitNone leaves the object as it is. The first row that applies holds; the mixed rows are not
// symmetric.
struct ClashRow {
    bool (*applies)(int32_t xk, int32_t xs, int32_t yk, int32_t ys);
    int32_t first;
    int32_t second;
};
constexpr ClashRow kClashTable[] = {
    {[](int32_t xk, int32_t, int32_t yk, int32_t) { return xk != 0 && yk == xk; }, kHitClashLost, kHitClashLost},
    {[](int32_t xk, int32_t, int32_t yk, int32_t) { return xk != 0 && yk > xk; }, kHitClashLost, kHitClashHeld},
    {[](int32_t xk, int32_t, int32_t yk, int32_t) { return xk != 0 && yk != 0 && yk < xk; }, kHitClashHeld,
     kHitClashLost},
    {[](int32_t xk, int32_t, int32_t yk, int32_t ys) { return xk != 0 && yk == 0 && xk < ys; }, kHitClashLost,
     kHitNone},
    {[](int32_t xk, int32_t, int32_t yk, int32_t ys) { return xk != 0 && yk == 0 && xk >= ys; }, kHitClashHeld,
     kHitClashOverrun},
    {[](int32_t xk, int32_t, int32_t yk, int32_t ys) { return xk == 0 && yk != 0 && ys < 0; }, kHitNone,
     kHitClashLost},
    {[](int32_t xk, int32_t, int32_t yk, int32_t ys) { return xk == 0 && yk != 0 && ys >= 0; }, kHitClashOverrun,
     kHitClashHeld},
    {[](int32_t, int32_t xs, int32_t, int32_t ys) { return xs > ys; }, kHitNone, kHitClashLost},
    {[](int32_t, int32_t xs, int32_t, int32_t ys) { return xs == ys; }, kHitClashHeld, kHitClashHeld},
    {[](int32_t, int32_t, int32_t, int32_t) { return true; }, kHitClashLost, kHitNone},
};

const ClashRow& FindClashRow(int32_t xk, int32_t xs, int32_t yk, int32_t ys) {
    for (const ClashRow& row : kClashTable)
        if (row.applies(xk, xs, yk, ys))
            return row;
    return kClashTable[std::size(kClashTable) - 1];
}

// The guard decision's results and what each does with the target's action. -1: the action stays.
enum GuardKind : int32_t { kGuardNone = 0, kGuardPoint = 6 };
enum class GuardApplication { Matched, Unmatched };
struct GuardRow {
    GuardApplication application;
    int16_t heldBase;   // + hit level, unless heldFixed
    bool heldFixed;
    int16_t crushed;
};
constexpr GuardRow kGuardRows[] = {
    {GuardApplication::Matched, 150, false, 143},    // 1 standing, suited to the attack
    {GuardApplication::Unmatched, 159, false, 143},  // 2 standing
    {GuardApplication::Matched, 154, false, 143},    // 3 crouching, suited to the attack
    {GuardApplication::Unmatched, 163, false, 143},  // 4 crouching
    {GuardApplication::Matched, 158, true, 145},     // 5 air
};
constexpr int16_t kCrushedOnGround = 143;
constexpr int16_t kCrushedInAir = 145;

constexpr int16_t kHurtStanding = 50;
constexpr int16_t kHurtStandingAlt = 56;
constexpr int16_t kHurtCrouching = 62;
constexpr int16_t kHurtAir = 70;
constexpr int16_t kHurtKnockedOut = 71;
// Hurt actions a counter hit turns into others.
constexpr struct {
    int16_t from;
    int16_t to;
} kCounterHurtActions[] = {{71, 74}, {73, 88}};

constexpr int32_t kMaxHitLevel = 3;
constexpr int32_t kComboLimitMax = 100;
constexpr int16_t kArmourFull = 100;
constexpr float kArmourRecoil = 15.0f;
constexpr int16_t kArmourComboHold = 20;
constexpr int16_t kCrushAirRecoveryDelay = 16384;
constexpr uint8_t kComboFlagCrush = 0x4;
constexpr uint8_t kComboFlagCounter = 0x20;
constexpr float kCounterKnockback = 1.5f;
constexpr int32_t kWeatherCounterHitsLonger = 16;
constexpr int32_t kCardGainDamageDivisor = 20;

// Battle effects and system sounds.
constexpr int32_t kEffectGuardMatched = 50;
constexpr int32_t kEffectGuardUnmatched = 51;
constexpr int32_t kEffectGraze = 52;
constexpr int32_t kEffectGuardCrush = 53;
constexpr int32_t kEffectCounterHit = 54;
constexpr int32_t kEffectHitSpark = 201;
constexpr int32_t kSoundGuardMatched = 20;
constexpr int32_t kSoundGuardUnmatched = 21;

// Graze costs: spirit needed, then (amount, delay) paid.
struct GrazeCost {
    int16_t needed;
    int16_t amount;
    int16_t delay;
};
constexpr GrazeCost kGrazeAllHeavy = {10, 10, 60};
constexpr GrazeCost kGrazeAllProjectile = {30, 4, 30};
constexpr GrazeCost kGrazeAllStrike = {50, 50, 60};
constexpr GrazeCost kGrazeHeavy = {4, 4, 30};

int16_t SaturateI16(int64_t value) { return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX)); }
int32_t SaturateI32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// A float product converted to an integer by truncation (saturated at the 16-bit range where the
// result is a 16-bit value).
int32_t Trunc(float value) { return TruncToInt(value); }
int16_t Trunc16(float value) { return SaturateI16(TruncToInt(value)); }

const CharacterFrameData& NoFrame() {
    static const CharacterFrameData empty;
    return empty;
}

// The frame whose boxes the store holds: the attack data of the hit.
const CharacterFrameData& BoxFrame(const AttackObject& object) {
    return object.boxFrame != nullptr ? *object.boxFrame : NoFrame();
}

uint32_t AttackFlags(const AttackObject& object) { return BoxFrame(object).attackFlags; }

uint32_t CurrentStateFlags(const AttackObject& object) {
    const CharacterFrameData* frame = object.CurrentFrameData();
    return frame != nullptr ? frame->stateFlags : 0;
}

uint32_t CurrentAttackFlags(const AttackObject& object) {
    const CharacterFrameData* frame = object.CurrentFrameData();
    return frame != nullptr ? frame->attackFlags : 0;
}

bool IsProjectile(uint32_t attackFlags) { return (attackFlags & kAttackProjectile) != 0; }

bool LeadsHitGroup(const AttackObject& object) {
    return object.hitGroupLeader == nullptr && !object.hitGroupMembers.empty();
}

// An attack of a hit group's leader is tried with the leader's own boxes, then with each
// member's in turn; the whole group takes the state of the one that acted.
template <typename Attempt>
bool WithHitGroup(AttackObject* attacker, Attempt attempt) {
    if (attempt(attacker)) {
        if (LeadsHitGroup(*attacker))
            attacker->CopyHitState(*attacker);
        return true;
    }
    if (LeadsHitGroup(*attacker)) {
        for (AttackObject* member : attacker->hitGroupMembers) {
            if (attempt(member)) {
                attacker->CopyHitState(*member);
                return true;
            }
        }
    }
    return false;
}

// Can still attack this frame.
bool IsArmed(const AttackObject& object) { return object.hitResult == 0 && object.hitCounter > 0; }

// A result on an attacker: its hit counter falls to the value of the box update, minus 1.
void SetResult(AttackObject& object, int32_t result) {
    object.hitResult = result;
    object.hitCounter = static_cast<int8_t>(object.recordedHitCounter - 1);
}

int32_t SideOf(const Character* fighter) { return fighter != nullptr ? fighter->side : -1; }
bool ValidSide(int32_t side) { return side == 0 || side == 1; }

bool KnockedOutAtStart(const Character* fighter) { return fighter != nullptr && fighter->knockedOutAtFrameStart != 0; }

}  // namespace

void CBattleManagerBase::ResolveHits() {
    // 1.
    for (int s = 0; s < 2; ++s) {
        attackers[s].clear();
        hurtables[s].clear();
        contacts[s].clear();
        lifeDelta[s] = 0;
        cardDelta[s] = 0;
    }
    if (fighters[0] == nullptr || fighters[1] == nullptr)
        return;

    // 2.
    std::vector<CharacterObjectExBase*>& objects = objectScratch;
    for (Character* fighter : fighters) {
        fighter->UpdateCollisionBoxes();
        fighter->knockedOutAtFrameStart = fighter->knockedOut;
        if (!fighter->objects)
            continue;
        fighter->objects->GetObjects(objects);
        for (CharacterObjectExBase* object : objects) {
            if (object->alive == 0)
                continue;
            const int32_t side = SideOf(object->owner);
            if (!ValidSide(side))
                continue;
            const CharacterFrameData* frame = object->CurrentFrameData();
            const bool extra = object->extraAttackBox.has_value();
            const uint32_t stateFlags = frame != nullptr ? frame->stateFlags : 0;
            const size_t attackCount = (frame != nullptr ? frame->attackBoxes.size() : 0) + (extra ? 1 : 0);
            const size_t hurtCount = (frame != nullptr ? frame->hurtBoxes.size() : 0) +
                                     (extra && (stateFlags & kFrameAttackBoxesHurt) ? 1 : 0);
            if (object->hitGroupLeader != nullptr) {
                // A member attacks only through its leader, yet its boxes must be current for
                // that (and its recorded counter for the group's result), so they are always
                // taken.
                object->UpdateCollisionBoxes();
                if (hurtCount > 0)
                    hurtables[side].push_back(object);
            } else if (attackCount > 0 && IsArmed(*object)) {
                object->UpdateCollisionBoxes();
                attackers[side].push_back(object);
                if (hurtCount > 0)
                    hurtables[side].push_back(object);
                contacts[side].push_back(object);
            } else if (hurtCount > 0) {
                object->UpdateCollisionBoxes();
                hurtables[side].push_back(object);
                contacts[side].push_back(object);
            }
        }
    }

    // 3.
    for (int i = 0; i < 2; ++i) {
        Character* fighter = fighters[i];
        if (fighter->attackBoxCount > 0 && IsArmed(*fighter)) {
            attackers[i].push_back(fighter);
            contacts[i].push_back(fighter);
        }
    }

    // 4., 5.
    ResolveObjectClashes();
    ResolveAttacksOnObjects();

    // 6. An attack that already has a result (a clash, a hit on an object) reaches no fighter.
    for (int i = 0; i < 2; ++i) {
        Character* fighter = fighters[i];
        for (AttackObject* attacker : attackers[i]) {
            if (fighter->target != nullptr && IsArmed(*attacker))
                HitFighter(attacker, fighter->target);
            // An attack that also hits its own side never hits the fighter it comes from.
            if ((AttackFlags(*attacker) & kAttackHitsOwnSide) && attacker != fighter && IsArmed(*attacker))
                HitFighter(attacker, fighter);
        }
    }

    // 7. Drain and thorns never knock out.
    for (int i = 0; i < 2; ++i) {
        Character* fighter = fighters[i];
        if (fighter->knockedOut != 0)
            continue;
        // The sum saturates at the 16-bit range where a 16-bit sum would wrap round (a full heal
        // read as a knock-out): a mend; the game's figures never come near it.
        int16_t life = SaturateI16(int64_t{fighter->life} + lifeDelta[i]);
        life = std::min(life, fighter->maxLife);
        fighter->life = life <= 1 ? int16_t{1} : life;
        if (cardDelta[i] < 0)
            fighter->SpendCardGauge(SaturateI16(-int64_t{cardDelta[i]}));
    }
}

void CBattleManagerBase::ResolveObjectClashes() {
    const auto clashReady = [](const AttackObject* object) {
        const uint32_t state = BoxFrame(*object).stateFlags;
        return object->boxFrame != nullptr && (state & (kStateCounterOrDamageable | kStateReflector)) == 0 &&
               object->recordedHitCounter > 0;
    };
    // 1. Objects that also hit their own side clash with it.
    for (int s = 0; s < 2; ++s) {
        for (AttackObject* first : hurtables[s]) {
            if (!clashReady(first) || !(AttackFlags(*first) & kAttackHitsOwnSide))
                continue;
            for (AttackObject* second : hurtables[s])
                if (second != first && clashReady(second))
                    ClashObjects(first, second);
        }
    }
    // 2.
    for (AttackObject* first : hurtables[0]) {
        if (!clashReady(first))
            continue;
        for (AttackObject* second : hurtables[1])
            if (clashReady(second))
                ClashObjects(first, second);
    }
}

bool CBattleManagerBase::ClashObjects(AttackObject* first, AttackObject* second) {
    if (!TestBodyVsBody(*first, *second))
        return false;
    // Clash class and strength: the level and cancel level of each object's current sequence.
    const auto classOf = [](const AttackObject* o) { return o->CurrentSequence() ? o->CurrentSequence()->level : 0; };
    const auto strengthOf = [](const AttackObject* o) {
        return o->CurrentSequence() ? o->CurrentSequence()->cancelLevel : 0;
    };
    const ClashRow& row = FindClashRow(classOf(first), strengthOf(first), classOf(second), strengthOf(second));
    const int32_t xr = row.first, yr = row.second;
    if (xr != kHitNone)
        first->SetGroupHitResult(xr);
    if (yr != kHitNone)
        second->SetGroupHitResult(yr);
    ResetHitBounds();
    return true;
}

void CBattleManagerBase::ResolveAttacksOnObjects() {
    for (Character* fighter : fighters) {
        const int32_t ownSide = SideOf(fighter);
        const int32_t otherSide = SideOf(fighter->target);
        if (!ValidSide(ownSide))
            continue;
        for (AttackObject* attacker : contacts[ownSide]) {
            if (!IsArmed(*attacker))
                continue;
            // 1. Once it has a result the attack is spent for this frame.
            if (ValidSide(otherSide)) {
                for (AttackObject* object : hurtables[otherSide])
                    if (IsArmed(*attacker) && !TryReflect(attacker, object))
                        HitObject(attacker, object);
            }
            // 2.
            if (AttackFlags(*attacker) & kAttackHitsOwnSide) {
                for (AttackObject* object : hurtables[ownSide])
                    if (object != attacker && IsArmed(*attacker) && !TryReflect(attacker, object))
                        HitObject(attacker, object);
            }
        }
    }
}

bool CBattleManagerBase::TryReflect(AttackObject* reflector, AttackObject* projectile) {
    if ((CurrentAttackFlags(*projectile) & kAttackUnreflectable) || projectile->reflectLock != 0 ||
        !IsProjectile(AttackFlags(*projectile)))
        return false;
    if (TryReflectBoxes(reflector, projectile))
        return true;
    if (LeadsHitGroup(*reflector)) {
        for (AttackObject* member : reflector->hitGroupMembers)
            if (TryReflectBoxes(member, projectile))
                return true;
    }
    return false;
}

bool CBattleManagerBase::TryReflectBoxes(AttackObject* reflector, AttackObject* projectile) {
    // A fighter's own projectiles pass through its reflectors untouched.
    if (reflector->owner == projectile->owner)
        return true;
    if (!(BoxFrame(*reflector).stateFlags & kStateReflector) || !TestBodyVsBody(*reflector, *projectile))
        return false;
    projectile->ReflectTo(*reflector);
    ++reflector->reflectCount;
    ResetHitBounds();
    return true;
}

bool CBattleManagerBase::HitObject(AttackObject* attacker, AttackObject* target) {
    if (!(CurrentStateFlags(*target) & kStateCounterOrDamageable) || target->damageable == 0)
        return false;
    return WithHitGroup(attacker, [&](AttackObject* boxes) { return HitObjectBoxes(boxes, target); });
}

bool CBattleManagerBase::HitObjectBoxes(AttackObject* attacker, AttackObject* target) {
    if (!TestAttackVsHurt(*attacker, *target))
        return false;
    const CharacterFrameData& frame = BoxFrame(*attacker);
    SetResult(*attacker, kHitObject);
    attacker->hitStop = frame.attackerHitStop;
    target->life = SaturateI16(int64_t{target->life} - frame.damage);
    PlaySE(frame.hitSound);
    SpawnHitSpark(frame.hitEffect, attacker->direction);
    ResetHitBounds();
    return true;
}

bool CBattleManagerBase::HitFighter(AttackObject* attacker, Character* target) {
    if (attacker->owner == nullptr)
        return false;
    if (KnockedOutAtStart(attacker->spawner) || target->knockedOutAtFrameStart == 2 || target->IsHurtInAir() ||
        target->comboLimit >= kComboLimitMax)
        return false;
    if (target == attacker->spawner && (AttackFlags(*attacker) & kAttackHitsOwnSide) &&
        KnockedOutAtStart(target->target))
        return false;
    return WithHitGroup(attacker, [&](AttackObject* boxes) { return ResolveAttack(boxes, target); });
}

bool CBattleManagerBase::ResolveAttack(AttackObject* attacker, Character* target) {
    const uint32_t a = AttackFlags(*attacker);
    const uint32_t targetState = CurrentStateFlags(*target);
    // 1.
    if (IsProjectile(a)) {
        if ((target->projectileInvulnerable != 0 || (targetState & kStateProjectileProof)) &&
            !(a & kAttackIgnoresProjectileProof))
            return false;
    } else if (target->strikeInvulnerable != 0 || (targetState & kStateStrikeProof)) {
        return false;
    }
    // 2.
    if (a & kAttackGrab) {
        if (target->grabInvulnerable != 0 || (targetState & kStateGrabProof) || !TestAttackVsGrabBox(*attacker, *target))
            return false;
    } else if (!TestAttackVsHurt(*attacker, *target)) {
        return false;
    }
    // 3.
    target->hitByStrike = IsProjectile(a) ? 0 : 1;
    // 4.
    if (!TryCatch(attacker, target) && !TryGraze(attacker, target) && !TryGuard(attacker, target))
        ApplyHit(attacker, target);
    return true;
}

bool CBattleManagerBase::TryCatch(AttackObject* attacker, Character* target) {
    const uint32_t a = AttackFlags(*attacker);
    const uint32_t state = CurrentStateFlags(*target);
    bool caught = false;
    for (const auto& pair : kCatchPairs)
        caught = caught || ((a & pair.attackKind) && (state & pair.catchState));
    if (!caught)
        return false;
    SetResult(*attacker, kHitCaught);
    target->hitResult = kHitCaught;  // the catching side's own code reacts to it
    ResetHitBounds();
    return true;
}

bool CBattleManagerBase::TryGraze(AttackObject* attacker, Character* target) {
    const uint32_t a = AttackFlags(*attacker);
    const bool grazing = (CurrentStateFlags(*target) & kStateGraze) || target->grazeTimer != 0;
    const bool projectile = IsProjectile(a);
    const bool heavy = (a & kAttackHeavyProjectile) != 0;
    // Pays the cost when the spirit is there.
    const auto pay = [target](const GrazeCost& cost) {
        if (target->spirit < cost.needed)
            return false;
        if (auto* fighter = dynamic_cast<CharacterEx*>(target))
            fighter->ConsumeSpirit(cost.amount, cost.delay);
        return true;
    };
    bool acted = false;
    if (target->grazeAll != 0) {
        // 1.
        SpawnHitSpark(kEffectHitSpark, target->direction);
        if (grazing && !(a & kAttackUngrazeable)) {
            if (projectile) {
                acted = pay(heavy ? kGrazeAllHeavy : kGrazeAllProjectile);
                if (acted)
                    SetResult(*attacker, kHitGrazed);
            } else {
                acted = pay(kGrazeAllStrike);
            }
        }
    } else if (projectile && !(a & kAttackUngrazeable) && grazing) {
        // 2. A heavy projectile is grazed whenever the spirit it costs is there (4), as the steps
        // have it; the example beside them ("with 20 spirit: not grazed when it is heavy") does
        // not follow from them and is not taken.
        acted = heavy ? pay(kGrazeHeavy) : true;
        if (acted)
            SetResult(*attacker, kHitGrazed);
    }
    if (!acted)
        return false;
    // 3.
    target->grazeCount = SaturateI16(int64_t{target->grazeCount} + 1);
    SpawnHitSpark(kEffectGraze, target->direction);
    ResetHitBounds();
    return true;
}

bool CBattleManagerBase::TryGuard(AttackObject* attacker, Character* target) {
    const int32_t g = target->DecideGuard(AttackFlags(*attacker));
    if (g == kGuardNone)
        return false;
    const int32_t level = BoxFrame(*attacker).hitLevel;
    if (g >= 1 && g <= 5) {
        const GuardRow& row = kGuardRows[g - 1];
        const bool crushed = row.application == GuardApplication::Matched ? GuardMatched(attacker, target, g)
                                                                           : GuardUnmatched(attacker, target, g);
        const int32_t held = row.heldFixed ? row.heldBase : row.heldBase + level;
        target->SetAction(crushed ? row.crushed : static_cast<int16_t>(held));
        target->ResetRenderState();
    } else if (g == kGuardPoint) {
        if (GuardMatched(attacker, target, g))
            target->SetAction(target->IsGrounded() ? kCrushedOnGround : kCrushedInAir);
    } else if (g > kGuardPoint) {
        target->ResetRenderState();
    }
    return true;
}

void CBattleManagerBase::StartCombo(Character* attackerOwner, Character* target) {
    target->comboStartLife = target->life;
    target->comboLimit = 0;
    if (attackerOwner == nullptr)
        return;
    attackerOwner->comboHits = 0;
    attackerOwner->comboDamage = 0;
    attackerOwner->comboLimitShown = 0;
    attackerOwner->comboFlags = 0;
    attackerOwner->comboProration = 1.0f;
    if (CInfoManagerBaseInstance != nullptr && ValidSide(attackerOwner->side))
        CInfoManagerBaseInstance->comboDisplays[attackerOwner->side].Restart();
}

namespace {

// The start both guard applications share: the combo opens, and the chip damage takes life but
// never the last point; its drain and thorns are gathered for the end of the resolution.
void BeginGuard(CBattleManagerBase& manager, AttackObject* attacker, Character* target) {
    Character* owner = attacker->owner;
    if (!target->IsInHurtAction() && target->comboLimitHold == 0)
        manager.StartCombo(owner, target);
    if (target->knockedOutAtFrameStart != 0)
        return;
    const int32_t chip = attacker->GetScaledChipDamage();
    target->life = SaturateI16(std::max<int64_t>(int64_t{target->life} - chip, 1));
    if (owner == nullptr || !ValidSide(owner->side))
        return;
    if (owner->drainFactor > 0.0f)
        manager.lifeDelta[owner->side] += Trunc16(static_cast<float>(chip) * owner->drainFactor);
    if (target->owner != nullptr && target->owner->thornsFactor > 0.0f)
        manager.lifeDelta[owner->side] -= Trunc16(static_cast<float>(chip) * target->owner->thornsFactor);
}

// A guard that held: both sides stop, the target is pushed, the attacker's owner gains card gauge
// (which a card stealer takes from the target).
void HoldGuard(CBattleManagerBase& manager, AttackObject* attacker, Character* target, int32_t sound, int32_t effect) {
    const CharacterFrameData& frame = BoxFrame(*attacker);
    SetResult(*attacker, kHitGuarded);
    attacker->hitStop = frame.attackerGuardStop;
    target->hitStop = frame.targetGuardStop;
    target->knockbackX = frame.pushSpeedX;
    target->knockbackY = frame.pushSpeedY;
    if (Character* owner = attacker->owner) {
        const int32_t gain = Trunc(static_cast<float>(frame.cardGainOnGuard) * owner->cardGainFactor);
        owner->AddCardGauge(SaturateI16(gain));
        if (owner->cardStealFactor > 0.0f && ValidSide(target->side))
            manager.cardDelta[target->side] -= Trunc(static_cast<float>(gain / 2) * owner->cardStealFactor);
    }
    target->FaceOpponent();
    PlaySE(sound);
    manager.SpawnHitSpark(effect, target->direction);
    manager.ResetHitBounds();
}

}  // namespace

bool CBattleManagerBase::GuardMatched(AttackObject* attacker, Character* target, int32_t guard) {
    BeginGuard(*this, attacker, target);
    const CharacterFrameData& frame = BoxFrame(*attacker);
    const int32_t level = frame.hitLevel;
    constexpr int32_t kAirGuard = 5;
    if (frame.spiritDamage != 0) {
        const int16_t old = target->spirit;
        // A projectile takes the whole of it, by the attack's projectile bit as the guard step
        // reads it; the frame's own description of the field doubles it on another word's bit
        // ("doubled when flags 1 has 0x400000"), which marks turned attack boxes.
        if (IsProjectile(frame.attackFlags)) {
            target->spirit = SaturateI16(int64_t{target->spirit} - frame.spiritDamage);
            target->spiritDelay = guard == kAirGuard && level >= 2 ? 75 : 60;
        } else if (guard == kAirGuard) {
            target->spirit = SaturateI16(int64_t{target->spirit} - frame.spiritDamage / 2);
            target->spiritDelay = level == 0 ? 60 : level == 1 ? 75 : 90;
        }
        if (target->spirit <= 0 && target->spirit < old) {
            GuardCrush(attacker, target);
            return true;
        }
    }
    target->matchedGuard = 1;
    HoldGuard(*this, attacker, target, kSoundGuardMatched, kEffectGuardMatched);
    return false;
}

bool CBattleManagerBase::GuardUnmatched(AttackObject* attacker, Character* target, int32_t guard) {
    (void)guard;
    BeginGuard(*this, attacker, target);
    const CharacterFrameData& frame = BoxFrame(*attacker);
    if ((frame.attackFlags & kAttackBreaksPlainGuard) ||
        (attacker->spawner != nullptr && attacker->spawner->guardBreaker != 0)) {
        GuardCrush(attacker, target);
        return true;
    }
    if (frame.spiritDamage != 0) {
        const int16_t old = target->spirit;
        const int64_t taken = IsProjectile(frame.attackFlags) ? 2 * int64_t{frame.spiritDamage} : frame.spiritDamage;
        target->spirit = SaturateI16(target->spirit - taken);
        target->spiritDelay = frame.hitLevel <= 1 ? 60 : 90;
        if (target->spirit <= 0 && target->spirit < old) {
            GuardCrush(attacker, target);
            return true;
        }
    }
    HoldGuard(*this, attacker, target, kSoundGuardUnmatched, kEffectGuardUnmatched);
    return false;
}

void CBattleManagerBase::GuardCrush(AttackObject* attacker, Character* target) {
    const CharacterFrameData& frame = BoxFrame(*attacker);
    Character* owner = attacker->owner;
    if (attacker->spawner == nullptr || attacker->spawner->guardBreaker == 0)
        target->UseSpiritOrbs(1);
    StartCombo(owner, target);
    SetResult(*attacker, kHitGuarded);
    attacker->hitStop = frame.attackerGuardStop;
    if (owner != nullptr)
        owner->comboFlags |= kComboFlagCrush;
    target->hitStop = frame.targetGuardStop;
    target->knockbackX = frame.pushSpeedX;
    target->knockbackY = frame.pushSpeedY;
    target->airRecoveryDelay = kCrushAirRecoveryDelay;
    if (owner != nullptr) {
        owner->AddCardGauge(frame.cardGainOnGuard);
        if (owner->cardStealFactor > 0.0f && ValidSide(target->side))
            cardDelta[target->side] -= Trunc(static_cast<float>(frame.cardGainOnGuard / 2) * owner->cardStealFactor);
    }
    target->FaceOpponent();
    PlaySE(kSoundGuardMatched);
    SpawnHitSpark(kEffectGuardCrush, target->direction);
    ResetHitBounds();
}

namespace {

// The hurt action a hit table gives: a counter hit turns some of them into others.
int32_t CounterHurtAction(int32_t action, bool counter) {
    if (counter) {
        for (const auto& pair : kCounterHurtActions)
            if (action == pair.from)
                return pair.to;
    }
    return action;
}

// The action of a hit that leaves the target without life or past its combo limit: the air hurt
// action, whose default fall becomes the knock-out fall.
int32_t KnockOutAction(const CharacterFrameData& frame) {
    const int32_t action = frame.airHitAction != 0 ? frame.airHitAction : kHurtAir;
    return action == kHurtAir ? kHurtKnockedOut : action;
}

}  // namespace

bool CBattleManagerBase::ApplyHit(AttackObject* attacker, Character* target) {
    if (attacker->owner == nullptr)
        return true;  // pooled objects always have one; nothing to credit the hit to otherwise
    const CharacterFrameData& frame = BoxFrame(*attacker);
    Character& owner = *attacker->owner;
    const uint32_t a = frame.attackFlags;
    const uint32_t targetState = CurrentStateFlags(*target);
    const bool wasHurt = target->IsInHurtAction();
    int32_t level = frame.hitLevel;

    // 1.
    if (!wasHurt && target->comboLimitHold == 0)
        StartCombo(&owner, target);

    // 2.
    if (target->armourFactor != 0.0f) {
        const int32_t gain = Trunc(static_cast<float>(frame.armourBreak) * target->armourFactor);
        int32_t added = gain;
        if (!(a & kAttackForceArmourGain)) {
            if (targetState & kStateNoArmourGain)
                added = 0;
            else if (targetState & kStateHalfArmourGain)
                added = gain / 2;
        }
        target->armourMeter = SaturateI16(int64_t{target->armourMeter} + added);
    }

    const int32_t limitGain = Trunc(owner.comboLimitFactor * static_cast<float>(frame.comboLimitGain));
    const bool armoured = target->armourMeter < kArmourFull;
    bool counter = false;
    int32_t c = -1;  // the hurt action; none when negative
    if (armoured) {
        // 3.
        attacker->hitResult = kHitThroughArmour;
        target->comboLimit = SaturateI16(int64_t{target->comboLimit} + limitGain);
        target->armourRecoil = kArmourRecoil;
        owner.comboLimitShown = target->comboLimit;
        target->comboLimitHold = kArmourComboHold;
    } else {
        // 4.
        attacker->hitResult = kHitLanded;
        target->armourMeter = 0;
        target->comboLimit = SaturateI16(int64_t{target->comboLimit} + limitGain);
        target->comboLimitHold = 0;
        owner.comboLimitShown = target->comboLimit;
        target->ResetRenderState();
        // The forced counter hits are spent only by a hit that opens a combo, which becomes a
        // counter hit, as the hit step has it; some fighters' lists of the services they call
        // have the count lowered "by one per connecting hit while positive".
        if (attacker->forcedCounterHits > 0 && owner.comboHits == 0) {
            counter = true;
            --attacker->forcedCounterHits;
        } else if (a & kAttackMayCounter) {
            const bool opening = owner.comboHits == 0;
            const bool practiceCounter =
                GetGameMode() == kModePractice && CurrentPracticeSettings().counterSetting == 0 && opening;
            counter = (targetState & kStateCounterOrDamageable) || (target->counterWindow != 0 && opening) ||
                      practiceCounter;
        }
        // A counter hit raises the level by one, at most 3: a higher level is brought down to 3.
        if (counter)
            level = std::min(level + 1, kMaxHitLevel);
        const bool standing = target->life > 0 && target->comboLimit < kComboLimitMax;
        if (standing && target->IsGrounded() && !(targetState & kStateAirborneHurt)) {
            if (frame.groundHitAction != 0)
                c = CounterHurtAction(frame.groundHitAction, counter);
            else if (targetState & kStateStandingHurt)
                c = ((a & kAttackStandingHurtRow) ? kHurtStandingAlt : kHurtStanding) + level;
            else if (targetState & kStateCrouchingHurt)
                c = kHurtCrouching + level;
        } else if (standing) {
            c = frame.airHitAction != 0 ? CounterHurtAction(frame.airHitAction, counter) : kHurtAir;
        } else {
            c = KnockOutAction(frame);
        }
    }

    // 5.
    if (!wasHurt) {
        const int32_t sparks = std::min(level, 2) + 1 + (level >= 2 ? 1 : 0);
        for (int32_t i = 0; i < sparks; ++i)
            SpawnHitSpark(kEffectHitSpark, target->direction);
    }

    // 6.
    attacker->hitCounter = static_cast<int8_t>(attacker->recordedHitCounter - 1);
    attacker->hitStop = frame.attackerHitStop;
    target->hitStop = frame.targetHitStop;

    // 7.
    const int32_t scaled = attacker->GetScaledDamage();
    int32_t d;
    if (counter) {
        owner.comboFlags |= kComboFlagCounter;
        target->knockbackX = kCounterKnockback * frame.pushSpeedX;
        target->knockbackY = kCounterKnockback * frame.pushSpeedY;
        if (BattleStateInstance.weather == kWeatherCounterHitsLonger) {
            BattleStateInstance.weatherCounter = static_cast<int16_t>(BattleStateInstance.weatherCounter * 3 / 4);
            target->airRecoveryDelay = Trunc16(static_cast<float>(2 * frame.hitStun) * owner.comboProration);
        } else {
            target->airRecoveryDelay = Trunc16(static_cast<float>(frame.hitStun * 3 / 2) * owner.comboProration);
        }
        d = Trunc16(attacker->counterDamageFactor * static_cast<float>((4 * int64_t{scaled}) / 3));
        SpawnHitSpark(kEffectCounterHit, attacker->direction);
    } else {
        target->knockbackX = frame.pushSpeedX;
        target->knockbackY = frame.pushSpeedY;
        target->airRecoveryDelay = Trunc16(static_cast<float>(frame.hitStun) * owner.comboProration);
        d = scaled;
    }

    // 8.
    const int32_t gain = Trunc(static_cast<float>(frame.cardGainOnHit) * owner.cardGainFactor);
    owner.AddCardGauge(SaturateI16(gain));
    if (owner.cardStealFactor > 0.0f) {
        if (ValidSide(target->side))
            cardDelta[target->side] -= Trunc(static_cast<float>(gain) * owner.cardStealFactor);
    } else {
        target->AddCardGauge(SaturateI16(d / kCardGainDamageDivisor));
    }

    // 9.
    const int32_t p = frame.proration;
    owner.comboHits = SaturateI16(int64_t{owner.comboHits} + 1);
    owner.comboProration *=
        (static_cast<float>(p) + owner.prorationRelief * static_cast<float>(1000 - p)) / 1000.0f;
    owner.comboFlags |= frame.comboFlagBits;
    owner.comboDamage = SaturateI16(int64_t{owner.comboDamage} + d);
    if (ValidSide(owner.side)) {
        if (owner.drainFactor > 0.0f)
            lifeDelta[owner.side] += Trunc16(static_cast<float>(d) * owner.drainFactor);
        if (target->owner != nullptr && target->owner->thornsFactor > 0.0f)
            lifeDelta[owner.side] -= Trunc16(static_cast<float>(d) * target->owner->thornsFactor);
    }
    target->damageTally = SaturateI32(target->damageTally + int64_t{Trunc(static_cast<float>(d) * target->damageTallyFactor)});

    // 10.
    if (target->knockedOutAtFrameStart == 0) {
        target->life = SaturateI16(int64_t{target->life} - d);
        if (target->life <= 0) {
            target->life = 0;
            OnKnockOut(target);
            c = KnockOutAction(frame);
        }
    }

    // 11.
    if (!(armoured && target->life > 0))
        target->FaceOpponent();
    if (c >= 0)
        target->SetAction(static_cast<int16_t>(c));
    SpawnHitSpark(frame.hitEffect, attacker->direction);
    ResetHitBounds();
    PlaySE(frame.hitSound);
    return true;
}

void CBattleManagerBase::ApplyDamage(AttackObject* attacker, Character* target, int32_t damage,
                                     int32_t prorationPermille, int32_t hits, bool scaled) {
    if (attacker == nullptr || target == nullptr || attacker->owner == nullptr)
        return;
    Character& owner = *attacker->owner;
    // 1.
    if (!target->IsInHurtAction() && target->comboLimitHold == 0)
        StartCombo(&owner, target);
    // 2.
    if (scaled)
        damage = Trunc(static_cast<float>(damage) * attacker->GetDamageScale());
    // 3.
    if (owner.cardStealFactor == 0.0f)
        target->AddCardGauge(SaturateI16(damage / kCardGainDamageDivisor));
    // 4.
    owner.comboHits = SaturateI16(int64_t{owner.comboHits} + hits);
    owner.comboProration *= static_cast<float>(prorationPermille) / 1000.0f;
    owner.comboDamage = SaturateI16(int64_t{owner.comboDamage} + damage);
    // 5. Drain and thorns change the attacker's life at once, never to 0.
    int64_t life = owner.life;
    if (owner.drainFactor > 0.0f)
        life += Trunc16(static_cast<float>(damage) * owner.drainFactor);
    if (target->owner != nullptr && target->owner->thornsFactor > 0.0f)
        life -= Trunc16(static_cast<float>(damage) * target->owner->thornsFactor);
    life = std::min<int64_t>(life, owner.maxLife);
    owner.life = life <= 1 ? int16_t{1} : SaturateI16(life);
    // 6.
    target->life = SaturateI16(int64_t{target->life} - damage);
    if (target->life <= 0) {
        target->life = 0;
        OnKnockOut(target);
    }
    target->damageTally =
        SaturateI32(target->damageTally + int64_t{Trunc(static_cast<float>(damage) * target->damageTallyFactor)});
}
