// The objects of Vantor's story spell cards, the moves he plays as the story opponent: the
// spiralling orbs 900 of the aimed fan 710, the chain 901 of the leap 711, the ring of orbs 910 of
// the drifting ring 720, the sweeping beams 920 with their marks 921 and the scattered shots 922 of
// the wrapping dash 730, the big orb 930 and the barrage orbs 931-933 of the drifting barrage 740,
// the gathering particles 970 of 720 and 740, and the debris 971 of the stomp 788.
//
// Their strength follows the battle's computer difficulty. Most of them stop when Vantor is hurt,
// and the orbs 900, 910 and 930 can be shot down: they take damage in `life`, and a destroyed 910
// or 930 adds to Vantor's damage tally, by which the story battle breaks the card.
#include <algorithm>
#include <initializer_list>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/vantor/vantor_effect_ids.h"
#include "fighters/vantor/vantor_object.h"
#include "fighters/vantor/vantor_object_steps.h"
#include "fighters/vantor/vantor_spell_card_objects.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;
using vantor_spell_card_objects::kBurst;
using vantor_spell_card_objects::kSpark;

namespace {

bool OwnerHurt(const VantorObject& o) {
    return o.ownerFighter != nullptr && o.ownerFighter->IsInHurtAction();
}

bool OwnerAt(const VantorObject& o, int16_t action, int16_t sequence) {
    return OwnerIn(o, action) && o.ownerFighter->sequenceIndex == sequence;
}

void CreateOnLayer(VantorObject& o, int16_t action, uint8_t layer, std::initializer_list<float> values) {
    o.CreateObject(action, o.x, o.y, o.direction, layer, values.begin(), static_cast<int32_t>(values.size()));
}

// The colour byte at `shift` minus n, not below 0.
void Darken(VantorObject& o, int shift, int32_t n) {
    const auto value = static_cast<int32_t>((o.colour >> shift) & 0xFFu);
    const auto next = static_cast<uint32_t>(std::max(0, value - n));
    o.colour = (o.colour & ~(0xFFu << shift)) | next << shift;
}

// Alpha, red and green down by n; dies (false) when alpha is below n.
bool FadeAndDarken(VantorObject& o, int32_t n) {
    if (Alpha(o) < n) {
        o.Die();
        return false;
    }
    SetAlpha(o, Alpha(o) - n);
    Darken(o, 16, n);
    Darken(o, 8, n);
    return true;
}

// Dies (false) when alpha is n or less, else alpha - n.
bool FadeDownTo(VantorObject& o, int32_t n) {
    if (Alpha(o) <= n) {
        o.Die();
        return false;
    }
    SetAlpha(o, Alpha(o) - n);
    return true;
}

// Re-armed `frames` frames after a contact, counting in objectCounter2.
void RearmAfter(VantorObject& o, int16_t frames) {
    if (o.hitResult == kHitNone)
        return;
    if (++o.objectCounters[1] >= frames) {
        o.objectCounters[1] = 0;
        o.hitResult = kHitNone;
    }
}

// Where the owner's current frame throws its objects from.
void AtOwnerShotPoint(VantorObject& o) {
    const CharacterEx& owner = *o.ownerFighter;
    o.x = owner.x + static_cast<float>(o.direction) * static_cast<float>(owner.FramePointX(kFrameSpawnPoint));
    o.y = owner.y - static_cast<float>(owner.FramePointY(kFrameSpawnPoint));
}

bool OwnerThrows(const VantorObject& o) {
    return OwnerAt(o, 740, 3) && o.ownerFighter->frameIndex == 8;
}

// ---- 900: the aimed fan's orbs ----

enum FanOrbSequence : int16_t {
    kFanOrb = 0,
    kFanTrail = 1,
    kStandingShot = 2,
    kFanFlash = 3,
    kFanPuff = 4,
    kStandingShotB = 5,
    kStandingShotC = 6,
};

// False when the orb burst or died.
bool UpdateFanOrb(VantorObject& o) {
    // 1.
    if (OwnerHurt(o) || o.life < 0) {
        o.Die();
        return false;
    }
    float& angle = o.P(0);
    float& speed = o.P(1);
    // 2. It spirals one way for its spiral time ...
    if (o.objectCounters[0] == 0) {
        angle -= 2.0f * o.objectValues[0];
        if (o.sequenceElapsed >= shared_objects::ParamInt(o, 3))
            o.objectCounters[0] = 1;
    }
    // 3. ... then turns the other way, slowing, and bursts into a standing shot.
    if (o.objectCounters[0] == 1) {
        speed *= 0.99f;
        if (speed <= 1.0f) {
            const int32_t d = StoryDifficulty();
            const float shot = shared_objects::AsParam(d == 3 ? kStandingShotC : d == 2 ? kStandingShotB : kStandingShot);
            const float burstAngle = DiceF(360);
            CreateOnLayer(o, 900, kLayerFront, {burstAngle, 0.2f, shot});
            CreateOnLayer(o, 900, kLayerFront, {burstAngle, 0.2f, shared_objects::AsParam(kFanFlash)});
            o.Die();
            return false;
        }
        angle += o.objectValues[0];
    }
    // 4.
    o.rotationZ = angle;
    o.SetVelocityByAngle(angle, speed);
    return true;
}

// False when the shot's frame ended.
bool UpdateStandingShot(VantorObject& o) {
    if (o.objectCounters[2] == 0) {
        o.CheckGuardedCount(10);
        if (o.hitResult == kHitClashLost || o.hitResult == kHitClashHeld || o.hitResult == kHitGrazed) {
            o.objectCounters[2] = 1;
            o.hitCounter = 0;
        }
        RearmAfter(o, 3);
        if (o.hitCounter == 0 || OwnerHurt(o) || o.sequenceElapsed >= o.objectCounters[0]) {
            o.objectCounters[2] = 1;
            o.hitCounter = 0;
            return false;
        }
    }
    if (o.objectCounters[2] == 1) {
        SetScale(o, o.scaleX + 0.1f);
        return FadeAndDarken(o, 20);
    }
    return true;
}

void UpdateFanObject(VantorObject& o) {
    if (o.hitResult == kHitClashOverrun) {
        o.Die();
        return;
    }
    switch (o.sequenceIndex) {
        case kFanOrb:
            if (!UpdateFanOrb(o))
                return;
            break;
        case kFanTrail: {
            const VantorObject* parent = o.parent;
            if (parent == nullptr) {
                o.Die();
                return;
            }
            o.x = parent->x;
            o.y = parent->y;
            if (o.sequenceElapsed % 5 == 0)
                CreateOnLayer(o, 900, kLayerBehind, {0.0f, 0.0f, shared_objects::AsParam(kFanPuff)});
            break;
        }
        case kStandingShot:
        case kStandingShotB:
        case kStandingShotC:
            if (!UpdateStandingShot(o))
                return;
            break;
        case kFanFlash:
            SetScale(o, o.P(1) + o.scaleX);
            o.P(1) *= 0.9f;
            break;
        case kFanPuff:
            SetScale(o, o.scaleX * 0.96f);
            if (!o.FadeOutBy(10))
                return;
            break;
        default:
            break;
    }
    o.Move();
    o.StepDieAtEnd();
}

// ---- 901: the leap's chain ----

void UpdateChainPiece(VantorObject& o) {
    // 1. Each piece lays the next one 80 ahead of it, which its start re-aims at the opponent.
    if (o.sequenceIndex == 0) {
        if (OwnerHurt(o)) {
            o.Die();
            return;
        }
        o.SetVelocityByAngle(o.P(0), o.P(1));
        o.rotationZ += 5.0f;
        o.CheckGuardedCount(0);
        if (o.sequenceElapsed == 4 && o.y > -200.0f && o.y < 960.0f && o.x > -200.0f && o.x < 1480.0f) {
            const float angle = o.P(0);
            const float atX = o.x + static_cast<float>(o.direction) * CosDeg(-angle) * 80.0f;
            const float atY = o.y + SinDeg(-angle) * 80.0f;
            const float next[] = {angle, 0.0f, 0.0f};
            const float rising[] = {angle, 0.0f, 1.0f};
            o.CreateObject(901, atX, atY, o.direction, kLayerFront, next, 3);
            o.CreateObject(901, atX, atY, o.direction, kLayerFront, rising, 3);
        }
    }
    // 2.
    if (o.sequenceIndex == 1) {
        o.vy = 3.0f;
        o.rotationZ += 5.0f;
    }
    // 3. Harmless once it fades.
    if ((o.sequenceIndex == 0 || o.sequenceIndex == 1) && o.sequenceElapsed >= 11) {
        if (!FadeDownTo(o, 15))
            return;
        o.hitCounter = 0;
    }
    // 4.
    o.Move();
    o.StepDieAtEnd();
}

// ---- 910: the drifting ring's orbs ----

enum RingOrbSequence : int16_t {
    kRingHoming = 0,      // 0..2 by colour variant
    kRingMovingOut = 3,   // 3..5
    kRingArmed = 6,       // 6..8
    kRingCountdown = 9,   // 9..11
    kRingFlash = 12,      // 12..14
    kRingShot = 15,       // 15..17
    kRingVariants = 3,
};

bool InRange(int16_t sequence, int16_t first) {
    return sequence >= first && sequence < first + kRingVariants;
}

// False when the orb's frame ended.
bool UpdateRingHoming(VantorObject& o) {
    const auto variant = o.sequenceIndex;
    o.CheckGuardedCount(0);
    if (o.frameIndex == 1 && o.frameTimer == 0) {
        o.hitResult = kHitNone;
        o.AttachTrail(static_cast<int16_t>(kOrbTrailTexture - variant), 40.0f, 15, 1, 2);
    }
    if (o.frameIndex < 2) {
        // Vantor hurt: it bursts quietly and goes on shrinking in this same frame.
        if (OwnerHurt(o)) {
            o.hitCounter = 0;
            o.OrbImpact(variant, false);
        }
        if (o.hitResult != kHitNone) {
            o.hitCounter = 0;
            o.OrbImpact(variant, true);
            return false;
        }
    }
    return o.FlyStoppingOrb();
}

// The orbit angle P0 turns by V0, which grows to 1 degree a frame.
void TurnOnOrbit(VantorObject& o) {
    o.P(0) += o.objectValues[0];
    o.objectValues[0] = std::min(o.objectValues[0] + 0.01f, 1.0f);
}

void OnOrbit(VantorObject& o) {
    const CharacterEx& owner = *o.ownerFighter;
    o.direction = owner.direction;
    o.x = owner.x + static_cast<float>(o.direction) * CosDeg(-o.P(0)) * o.P(1);
    o.y = owner.y + kBodyCentre + SinDeg(-o.P(0)) * o.P(1);
}

// The card is over: the orb flies off as a homing orb of its colour.
void LeaveOrbit(VantorObject& o, int16_t variant) {
    const auto k = static_cast<float>(variant);
    CreateOnLayer(o, 910, kLayerFront, {o.P(0), 0.0f, k});
    CreateOnLayer(o, kBurst, kLayerFront, {0.0f, 0.0f, k});
    o.Die();
}

void FireRingVolley(VantorObject& o) {
    o.ownerFighter->PlayCharacterSE(28);
    const auto flash = static_cast<float>(o.sequenceIndex + (kRingFlash - kRingCountdown));
    const auto shot = static_cast<float>(o.sequenceIndex + (kRingShot - kRingCountdown));
    CreateOnLayer(o, 910, kLayerFront, {0.0f, 0.5f, flash});
    for (int16_t i = 0; i < o.objectCounters[2]; ++i) {
        // The angle is drawn before the speed.
        const float angle = o.P(0) + 5.0f - DiceF(10);
        const float speed = DiceF(50) * 0.1f + 3.0f;
        CreateOnLayer(o, 910, kLayerFront, {angle, speed, shot});
    }
    o.SetSequence(static_cast<int16_t>(o.sequenceIndex - (kRingCountdown - kRingArmed)));
    o.hitCounter = 1;
    o.hitResult = kHitNone;
}

// False when the orb's frame ended.
bool UpdateRingOrbit(VantorObject& o) {
    if (o.sequenceElapsed % 4 == 0)
        o.rotationZ = DiceF(360);
    // Vantor was hurt in an earlier frame.
    if (o.objectCounters[0] != 0 || o.ownerFighter == nullptr) {
        o.Die();
        return false;
    }
    const int16_t s = o.sequenceIndex;
    if (InRange(s, kRingMovingOut)) {
        if (OwnerHurt(o)) {
            o.objectCounters[0] = 1;
            return false;
        }
        OnOrbit(o);
        TurnOnOrbit(o);
        // The radius opens from 0 to 200 in 90 frames.
        o.P(1) = 200.0f - CosDeg(static_cast<float>(o.sequenceElapsed)) * 200.0f;
        // On the orbit it counts down first: P3, spread over the ring, staggers the volleys.
        if (o.sequenceElapsed >= 90) {
            o.P(1) = 200.0f;
            o.SetSequence(static_cast<int16_t>(s + (kRingCountdown - kRingMovingOut)));
            return false;
        }
        return true;
    }
    float& timer = o.P(3);
    if (InRange(s, kRingArmed)) {
        // 1.
        TurnOnOrbit(o);
        timer += 1.0f;
        if (timer >= 60.0f) {
            timer = 180.0f;
            o.SetSequence(static_cast<int16_t>(s + (kRingCountdown - kRingArmed)));
            o.hitCounter = 0;
            o.hitResult = kHitNone;
            return false;
        }
        // 2.
        if (OwnerHurt(o)) {
            o.objectCounters[0] = 1;
            return false;
        }
        // 3.
        OnOrbit(o);
        o.CheckGuardedCount(0);
        o.CheckClashCount(0);
        if (o.hitResult != kHitNone && ++o.objectCounters[1] >= 5) {
            o.objectCounters[1] = 0;
            o.hitResult = kHitNone;
            o.hitCounter = 1;
        }
        // 4.
        if (OwnerAt(o, 720, 2)) {
            LeaveOrbit(o, static_cast<int16_t>(s - kRingArmed));
            return false;
        }
        return true;
    }
    // Counting down: 1.
    TurnOnOrbit(o);
    timer -= 1.0f;
    if (timer <= 0.0f) {
        FireRingVolley(o);
        return false;
    }
    // 2.
    if (OwnerHurt(o)) {
        o.objectCounters[0] = 1;
        return false;
    }
    // 3. Shot down: the damage it took beyond its armour counts against Vantor's card.
    const int32_t d = StoryDifficulty();
    const int32_t armour = d == 3 ? 500 : d == 2 ? 250 : 0;
    if (o.life < -armour) {
        o.ownerFighter->damageTally += o.objectCounters[4];
        o.Die();
        return false;
    }
    OnOrbit(o);
    if (OwnerAt(o, 720, 2)) {
        LeaveOrbit(o, static_cast<int16_t>(s - kRingCountdown));
        return false;
    }
    return true;
}

// False when the shot's frame ended.
bool UpdateRingShot(VantorObject& o) {
    if (o.objectCounters[0] == 0) {
        const int32_t d = StoryDifficulty();
        if (d == 2)
            o.CheckGuardedCount(5);
        else if (d == 3)
            o.CheckGuardedCount(0);
        if (o.hitCounter < 1 || o.sequenceElapsed >= 180 || OwnerHurt(o)) {
            o.objectCounters[0] = 1;
            o.hitCounter = 0;
            o.vx *= 0.25f;
            o.vy *= 0.25f;
        }
    }
    if (o.objectCounters[0] != 0 && !o.FadeOutBy(20))
        return false;
    o.Move();
    return true;
}

void UpdateRingObject(VantorObject& o) {
    if (o.hitResult == kHitClashOverrun) {
        o.Die();
        return;
    }
    const int16_t s = o.sequenceIndex;
    bool goesOn = true;
    if (InRange(s, kRingHoming)) {
        goesOn = UpdateRingHoming(o);
    } else if (s >= kRingMovingOut && s < kRingFlash) {
        goesOn = UpdateRingOrbit(o);
    } else if (InRange(s, kRingFlash)) {
        SetScale(o, o.P(1) + o.scaleX);
        o.P(1) = std::max(o.P(1) - 0.05f, 0.01f);
        goesOn = o.FadeOutBy(10);
    } else if (InRange(s, kRingShot)) {
        goesOn = UpdateRingShot(o);
    }
    if (!goesOn || !o.StepDieAtEnd())
        return;
    // A homing orb that ran through its frames is gone.
    if (o.FirstFrameOf(1) || o.FirstFrameOf(2) || o.FirstFrameOf(3))
        o.Die();
}

// ---- 920, 921, 922: the wrapping dash's beams, marks and shots ----

enum DashBeamSequence : int16_t { kDashEmitter = 0, kDashEmitterB = 1, kDashBeam = 3 };

void UpdateBeamEmitter(VantorObject& o) {
    float& speed = o.P(1);
    // 1.
    if (OwnerHurt(o))
        o.objectCounters[0] = 2;
    // 2.
    if (o.sequenceElapsed % 4 == 0)
        o.rotationZ = DiceF(360);
    // 3. The beam trails the emitter from its start point: it switches on once it has reached
    // the opponent for 20 frames, or after 120 frames regardless.
    if (o.objectCounters[0] == 0) {
        o.objectValues[2] += speed;
        const CharacterEx* target = o.ownerFighter != nullptr ? o.ownerFighter->OpponentEx() : nullptr;
        if (target != nullptr) {
            const float dx = target->x - o.objectValues[3];
            const float dy = target->y + kBodyCentre - o.objectValues[4];
            if (dx * dx + dy * dy <= o.objectValues[2] * o.objectValues[2]) {
                speed = std::min(speed, 3.0f);
                o.sequenceElapsed = 0;
                if (++o.objectCounters[1] >= 20)
                    o.objectCounters[0] = 1;
            }
        }
        if (o.sequenceElapsed >= 120) {
            o.objectCounters[0] = 1;
            speed = std::min(speed, 3.0f);
            o.sequenceElapsed = 0;
        }
    }
    // 4. It holds for P3 frames.
    if (o.objectCounters[0] == 1 && o.sequenceElapsed >= shared_objects::ParamInt(o, 3))
        o.objectCounters[0] = 2;
    // 5.
    if (o.objectCounters[0] == 2) {
        SetScale(o, o.scaleX * 0.92f);
        if (!o.FadeOutBy(5))
            return;
    }
    // 6.
    o.SetVelocityByAngle(o.P(0), speed);
    o.objectValues[0] += speed;
}

void UpdateBeam(VantorObject& o) {
    int16_t& state = o.objectCounters[0];
    // 1.
    if (OwnerHurt(o))
        state = 2;
    // 2. The texture scrolls.
    o.objectValues[1] -= 6.0f;
    // 3. As long as 1.414 times the distance its emitter has flown.
    const VantorObject* emitter = o.parent;
    if (emitter != nullptr) {
        o.objectValues[0] = SinDegI(45) * emitter->objectValues[0] * 2.0f;
        o.x = emitter->x;
        o.y = emitter->y;
        if (emitter->objectCounters[0] == 2 && state < 2)
            state = 2;
    } else {
        state = 2;
        o.hitCounter = 0;
    }
    // 4.
    if (state == 0 && emitter != nullptr && emitter->objectCounters[0] == 1) {
        state = 1;
        o.hitCounter = 1;
    }
    // 5. Hits along its length, again 20 frames after each contact.
    if (state == 1) {
        o.scaleY = std::min(o.scaleY + 0.1f, 2.0f);
        o.SetExtraHitBox(0, TruncToInt(-20.0f * o.scaleY), TruncToInt(o.objectValues[0]),
                         TruncToInt(20.0f * o.scaleY), static_cast<int16_t>(shared_objects::ParamInt(o, 0)), 0, 0);
        o.CheckGuardedCount(0);
        o.CheckClashCount(0);
        if (o.hitResult != kHitNone && ++o.objectCounters[1] >= 20) {
            o.objectCounters[1] = 0;
            o.hitCounter = 1;
            o.hitResult = kHitNone;
        }
    }
    // 6.
    if (state >= 2) {
        o.hitCounter = 0;
        o.scaleY *= 0.95f;
        if (++state >= 12 && !o.FadeOutBy(15))
            return;
    }
}

void UpdateSweepingBeam(VantorObject& o) {
    if (o.sequenceIndex == kDashEmitter || o.sequenceIndex == kDashEmitterB)
        UpdateBeamEmitter(o);
    else if (o.sequenceIndex == kDashBeam)
        UpdateBeam(o);
    if (shared_objects::Ended(o))
        return;
    o.Move();
    if (!o.StepDieAtEnd())
        return;
    if (o.sequenceIndex == kDashBeam)
        o.SetSpriteRect(o.objectValues[1], 0.0f, o.objectValues[0], 128.0f);
}

void UpdateDashMark(VantorObject& o) {
    if (o.sequenceIndex == 0 && !o.FadeOutBy(10))
        return;
    o.StepDieAtEnd();
}

void UpdateScatteredShot(VantorObject& o) {
    if (o.sequenceIndex >= 0 && o.sequenceIndex <= 3) {
        o.SetVelocityByAngle(o.P(0), o.P(1));
        // Its lifetime over (or its hit spent), it slows down and fades.
        if (o.objectCounters[0] == 0 && (o.hitCounter < 1 || o.sequenceElapsed >= o.objectCounters[1])) {
            o.hitCounter = 0;
            o.objectCounters[0] = 1;
            o.P(1) = 1.0f;
        }
        if (o.objectCounters[0] == 1 && !o.FadeOutBy(10))
            return;
        o.Move();
        if (o.x > 1280.0f || o.x < -40.0f || o.y > 960.0f || o.y < -200.0f) {
            o.Die();
            return;
        }
    }
    o.StepDieAtEnd();
}

// ---- 930, 931-933: the drifting barrage's orbs ----

bool OutOfBarrageBounds(const VantorObject& o) {
    return o.x >= 1580.0f || o.x <= -300.0f || o.y > 1280.0f || o.y < -500.0f;
}

// Into the fade, harmless; the frame ends.
void BigOrbFades(VantorObject& o) {
    o.objectCounters[0] = 2;
    o.hitCounter = 0;
    o.SetSequence(2);
}

// Steps 1 and 2 of the big orb: false when it was used up or shot down.
bool BigOrbContacts(VantorObject& o) {
    constexpr int16_t kArmour[] = {500, 1000, 1100, 1200};
    o.CheckGuardedCount(0);
    RearmAfter(o, 5);
    const bool shotDown = o.life < -kArmour[StoryDifficulty()];
    if (o.hitCounter < 1 || shotDown) {
        if (shotDown) {
            if (o.ownerFighter != nullptr)
                o.ownerFighter->damageTally += 200;
            o.Die();
        } else {
            o.SetSequence(2);
        }
        return false;
    }
    return true;
}

// False when the orb's frame ended.
bool UpdateHeldBigOrb(VantorObject& o) {
    if (o.objectCounters[0] == 0) {
        if (!OwnerIn(o, 740)) {
            BigOrbFades(o);
            return false;
        }
        AtOwnerShotPoint(o);
        if (OwnerThrows(o)) {
            o.objectCounters[0] = 1;
            o.SteerTowardOpponent(0.0f, 180.0f, 100.0f);
            o.ownerFighter->PlayCharacterSE(12);
            o.SetVelocityByAngle(o.P(0), 3.0f);
            const int32_t d = StoryDifficulty();
            const float aim = o.P(0);
            if (d >= 2) {
                CreateOnLayer(o, 930, kLayerFront, {aim + 30.0f, 3.0f, 3.0f});
                CreateOnLayer(o, 930, kLayerFront, {aim - 30.0f, 3.0f, 3.0f});
            }
            if (d == 3) {
                CreateOnLayer(o, 930, kLayerFront, {aim + 60.0f, 3.0f, 3.0f});
                CreateOnLayer(o, 930, kLayerFront, {aim - 60.0f, 3.0f, 3.0f});
            }
            return false;
        }
    }
    if (o.objectCounters[0] == 1 && OwnerHurt(o)) {
        BigOrbFades(o);
        return false;
    }
    return true;
}

void UpdateBigOrb(VantorObject& o) {
    switch (o.sequenceIndex) {
        case 0:
        case 1:
            if (!BigOrbContacts(o) || !UpdateHeldBigOrb(o))
                return;
            break;
        case 2:
            MultiplyScale(o, 0.97f);
            o.vx = o.vy = 0.0f;
            if (!o.FadeOutBy(10))
                return;
            break;
        case 3:
            if (!BigOrbContacts(o))
                return;
            if (OwnerHurt(o)) {
                BigOrbFades(o);
                return;
            }
            break;
        default:
            break;
    }
    o.Move();
    if (OutOfBarrageBounds(o)) {
        o.Die();
        return;
    }
    o.StepDieAtEnd();
}

void UpdateBarrageOrb(VantorObject& o) {
    int16_t& state = o.objectCounters[0];
    if (o.sequenceIndex == 0 || o.sequenceIndex == 1) {
        // 1.
        o.CheckGuardedCount(0);
        RearmAfter(o, 5);
        // 2. Held in Vantor's hand until he throws it.
        if (state == 0) {
            if (!OwnerIn(o, 740)) {
                state = 2;
                o.hitCounter = 0;
                return;
            }
            AtOwnerShotPoint(o);
            if (OwnerThrows(o)) {
                o.ownerFighter->PlayCharacterSE(13);
                state = 1;
                o.SteerTowardOpponent(0.0f, 180.0f, 100.0f);
                o.SetVelocityByAngle(o.P(0), 2.0f);
                return;
            }
        }
        // 3.
        if (state == 1 && OwnerHurt(o)) {
            state = 2;
            o.hitCounter = 0;
            return;
        }
        // 4.
        if (state == 2) {
            o.hitCounter = 0;
            SetScale(o, o.scaleX * 0.98f);
            if (!o.FadeOutBy(10))
                return;
        }
        // 5.
        o.Move();
        if (OutOfBarrageBounds(o)) {
            o.Die();
            return;
        }
    }
    o.StepDieAtEnd();
}

// ---- 970, 971: particles ----

void UpdateGatheringParticle(VantorObject& o) {
    int16_t& state = o.objectCounters[0];
    float& distance = o.P(1);
    // 1. It closes in on the point it was made for.
    distance *= 0.95f;
    SetScale(o, o.scaleX * 0.98f);
    o.rotationZ += o.objectValues[0];
    // 2.
    if (OwnerHurt(o))
        state = 2;
    // 3.
    if (state == 0) {
        if (Alpha(o) < 241) {
            SetAlpha(o, Alpha(o) + 15);
        } else {
            SetAlpha(o, 255);
            state = 1;
        }
    }
    // 4.
    if (state == 1)
        state = 2;
    // 5.
    o.x = o.objectValues[1] + static_cast<float>(o.direction) * CosDeg(-o.P(0)) * distance;
    o.y = o.objectValues[2] + SinDeg(-o.P(0)) * distance;
    if (state == 2 && !FadeDownTo(o, 5))
        return;
    // 6.
    o.StepDieAtEnd();
}

void UpdateDebris(VantorObject& o) {
    if (o.sequenceIndex == 0) {
        // Thrown up by the stomp, it speeds on upward as it fades.
        o.vx *= 0.995f;
        o.vy += 0.25f;
        SetScale(o, o.scaleX + 0.01f);
        if (o.sequenceElapsed >= 20 && !o.FadeOutBy(5))
            return;
    } else if (o.sequenceIndex == 1) {
        o.P(1) *= 0.99f;
        SetScale(o, o.scaleX + 0.02f);
        o.SetVelocityByAngle(o.P(0), o.P(1));
        if (!o.FadeOutBy(5))
            return;
    }
    o.Move();
    o.StepDieAtEnd();
}

}  // namespace

void VantorObject::UpdateStoryObject() {
    switch (action) {
        case 900:
            UpdateFanObject(*this);
            break;
        case 901:
            UpdateChainPiece(*this);
            break;
        case 910:
            UpdateRingObject(*this);
            break;
        case 920:
            UpdateSweepingBeam(*this);
            break;
        case 921:
            UpdateDashMark(*this);
            break;
        case 922:
            UpdateScatteredShot(*this);
            break;
        case 930:
            UpdateBigOrb(*this);
            break;
        case 931:
        case 932:
        case 933:
            UpdateBarrageOrb(*this);
            break;
        case 970:
            UpdateGatheringParticle(*this);
            break;
        case 971:
            UpdateDebris(*this);
            break;
        default:
            // The ids of this range without behaviour: disarmed, stepped, ended.
            UpdateCommonAction();
            break;
    }
}

void VantorObject::OrbImpact(int16_t variant, bool shake) {
    if (shake)
        ShakeCamera(2.0f);
    // Frame 2 is the shrinking burst; written directly, so the picture changes at the next frame.
    frameTimer = 0;
    frameIndex = 2;
    rotationX = rotationY = rotationZ = 0.0f;
    SetScale(*this, 4.0f);
    const auto k = static_cast<float>(variant);
    CreateOnLayer(*this, kBurst, kLayerFront, {0.0f, 0.0f, k});
    for (int i = 0; i < 4; ++i) {
        const auto angle = static_cast<float>(RandomU32() % 360u);
        CreateOnLayer(*this, kSpark, kLayerFront, {angle, 0.0f, k});
    }
}

bool VantorObject::FlyStoppingOrb() {
    int16_t& speed = objectCounters[1];  // hundredths
    switch (frameIndex) {
        case 0:
            // Fast at first, it slows to a stop ...
            SteerTowardOpponent(0.0f, 2.0f, 100.0f);
            speed = static_cast<int16_t>(speed - 50);
            if (speed < 0) {
                speed = 0;
                frameIndex = 1;
                frameTimer = 0;
                SetScale(*this, 1.5f);
                return false;
            }
            AddScale(*this, 0.1f);
            scaleX = std::min(scaleX, 1.5f);
            scaleY = std::min(scaleY, 1.5f);
            break;
        case 1:
            // ... then homes and accelerates.
            SteerTowardOpponent(0.0f, 4.5f, 100.0f);
            speed = static_cast<int16_t>(speed + 75);
            break;
        case 2:
            vx = vy = 0.0f;
            speed = 0;
            AddScale(*this, -0.2f);
            SetAlpha(*this, Alpha(*this) - 10);
            if (scaleX < 0.0f) {
                Die();
                return false;
            }
            break;
        default:
            break;
    }
    SetVelocityByAngle(P(0), static_cast<float>(speed) * 0.01f);
    Move();
    rotationZ += 10.0f;
    if (x > 1680.0f || x < -400.0f || y > 1480.0f || y < -520.0f) {
        Die();
        return false;
    }
    return true;
}
