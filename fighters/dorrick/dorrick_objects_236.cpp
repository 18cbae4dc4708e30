// The objects of the 236 skills. 810: the shot of 500..503 (a large one from level 3 of card
// 100) that sheds drifting particles, throws pairs of short backward shots from level 4, and
// bursts on anything or on the floor. 811: the stream orb of 505..508 that swells, climbs, turns
// red and fades. 812: the lunge's field that sits on Dorrick while he rushes and reports its hits
// to him, and the particles of its rings. F0 is the spin of particles and orbs, F1 the climb of a
// ring particle, W0 the field's re-arm counter.
#include <algorithm>
#include <cstdint>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/dorrick/dorrick_ids.h"
#include "fighters/dorrick/dorrick_object.h"

using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {

enum ShotSequence : int16_t {
    kProjectile = 0,
    kOuterBurst = 2,
    kInnerBurst = 3,
    kShotLaunchFlash = 4,
    kParticle = 5,
    kLargeProjectile = 6,
    kShortShot = 7,
};
enum FieldSequence : int16_t { kLargeField = 0, kRingParticle = 1, kFieldOnDorrick = 2 };

constexpr int32_t kSoundBurst = 4;

// ---- 810 ----

// A particle somewhere in the box of 100 around the shot; drawn: angle, speed, y, x.
void Particle(DorrickObject& o) {
    const float angle = DiceF(360);
    const float speed = 0.1f * DiceF(50);
    const float ry = DiceF(100);
    const float rx = DiceF(100);
    o.Make(kSkillShot, o.x - 50.0f + rx, o.y - 50.0f + ry, o.direction, 1, {angle, speed, kParticle});
}

// Every fifth frame the large shot throws two short shots backward in a mirrored wave.
void ShortShots(DorrickObject& o) {
    const auto e = static_cast<float>(o.sequenceElapsed);
    const auto back = static_cast<int8_t>(-o.direction);
    const float first = 70.0f * SinDeg(6.0f * e) - o.rotationZ;
    o.Make(kSkillShot, o.x, o.y + 50.0f * SinDeg(6.0f * e), back, 1, {first, 15.0f, kShortShot});
    o.Make(kSkillShot, o.x, o.y + 50.0f * SinDeg(-6.0f * e), back, 1, {-first - o.rotationZ, 15.0f, kShortShot});
}

// The flight of a projectile: its particles or short shots, the guard and clash rules, and the
// burst on anything or at the floor. False when it ended.
bool Fly(DorrickObject& o, bool large) {
    if (o.ShatterIfOwnerHurt(0, 3, 5)) {
        o.Die();
        return false;
    }
    if (large && o.CardLevel() >= 4) {
        if (o.sequenceElapsed % 5 == 0)
            ShortShots(o);
    } else if (o.sequenceElapsed % 6 == 0) {
        Particle(o);
    }
    o.CheckGuardedCount(0);
    o.CheckClashCount(10);
    if (o.hitResult != kHitNone || o.y <= o.GetFloorHeight()) {
        o.OwnerSound(kSoundBurst);
        o.Make(kSkillShot, o.x, o.y, o.direction, 1, {0.0f, 0.0f, kOuterBurst});
        o.Make(kSkillShot, o.x, o.y, o.direction, 1, {0.0f, 0.0f, kInnerBurst});
        o.Die();
        return false;
    }
    return true;
}

bool ShotStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kProjectile:
            return Fly(o, false);
        case kLargeProjectile:
            return Fly(o, true);
        case kOuterBurst:
            AddScale(o, -0.01f);
            if (o.sequenceElapsed >= 11) {
                if (!o.FadeDownTo(10))
                    return false;
                if (o.Channel(DorrickObject::kBlue) > 20) {
                    o.LowerChannel(DorrickObject::kBlue, 20);
                    o.LowerChannel(DorrickObject::kGreen, 20);
                }
            }
            return true;
        case kInnerBurst:
            SetScale(o, o.scaleX + 0.1f * CosDegI(3 * o.sequenceElapsed));
            if (o.Channel(DorrickObject::kGreen) > 10) {
                o.LowerChannel(DorrickObject::kBlue, 10);
                o.LowerChannel(DorrickObject::kGreen, 10);
            }
            return o.sequenceElapsed < 11 || o.FadeDownTo(15);
        case kParticle:
            o.rotationZ += o.objectValues[0];
            o.objectValues[0] *= 0.92f;
            AddScale(o, 0.05f);
            if (!o.FadeTinted(8, DorrickObject::kGreen, DorrickObject::kBlue))
                return false;
            o.vy += 0.1f;
            return true;
        case kShortShot:
            AddScale(o, 0.005f);
            o.SetVelocityByAngle(o.P(0), o.P(1));
            o.P(1) *= 0.95f;
            if (o.sequenceElapsed >= 15) {
                o.hitCounter = 0;
                return o.FadeTinted(10, DorrickObject::kGreen, DorrickObject::kBlue);
            }
            return true;
        default:
            return true;
    }
}

void UpdateSkillShot(DorrickObject& o) {
    if (o.Overrun() || !ShotStep(o) || o.LeftStage())
        return;
    shared_objects::Move(o);
    if (!o.StepDieAtEnd())
        return;
    if (o.sequenceIndex == kInnerBurst && shared_objects::SequenceJustBegun(o))
        o.Die();
}

// ---- 811 ----

void UpdateStreamOrb(DorrickObject& o) {
    if (o.Overrun())
        return;
    if (o.sequenceIndex != 0) {
        o.StepDieAtEnd();
        return;
    }
    const float s = o.scaleX;
    o.SetExtraHitBox(TruncToInt(-20.0f * s), TruncToInt(-20.0f * s), TruncToInt(20.0f * s), TruncToInt(20.0f * s), 0, 0,
                     0);
    if (o.ShatterIfOwnerHurt(0, 0, 2)) {
        o.Die();
        return;
    }
    o.vx = std::max(o.vx - 0.25f, 1.0f);
    o.vy = std::min(o.vy + 0.2f, 4.0f);
    o.rotationZ += o.objectValues[0];
    o.objectValues[0] *= 0.95f;
    if (o.sequenceElapsed < 45 && o.hitCounter > 0) {
        AddScale(o, 0.05f);
    } else {
        o.hitCounter = 0;
        // Read as one branch a frame, on green as the frame finds it: the frame that brings green
        // below 10 does not fade yet, so the orb reddens for its whole 25 frames (255 down to 5)
        // and only then fades by 10 a frame, as its life is told.
        if (o.Channel(DorrickObject::kGreen) >= 10) {
            o.LowerChannel(DorrickObject::kGreen, 10);
            o.LowerChannel(DorrickObject::kBlue, 10);
        } else if (!o.FadeOutBy(10)) {
            return;
        }
    }
    shared_objects::Move(o);
    o.StepDieAtEnd();
}

// ---- 812 ----

bool DorrickLunges(const Dorrick* d) {
    return d != nullptr && d->action >= 510 && d->action <= 514;
}

void UpdateLungeField(DorrickObject& o) {
    if (o.Overrun())
        return;
    Dorrick* d = o.fighter;
    if (o.sequenceIndex == kRingParticle) {
        o.rotationZ += o.objectValues[0];
        o.objectValues[0] *= 0.98f;
        AddScale(o, 0.01f);
        if (!o.FadeOutBy(5))
            return;
        o.P(1) *= 0.95f;
        o.SetVelocityByAngle(o.P(0), o.P(1));
        o.vy = 0.2f * o.vy + o.objectValues[1];
        o.objectValues[1] += 0.05f;
    } else {
        if (!DorrickLunges(d)) {
            o.Die();
            return;
        }
        o.x = d->x + static_cast<float>(o.direction) * o.P(0);
        o.y = d->y + o.P(1);
        // Its hits are the lunge's: they let Dorrick follow up as from his own.
        if (o.hitResult != kHitNone) {
            d->hitResult = o.hitResult;
            if (++o.objectCounters[0] >= 10) {
                o.objectCounters[0] = 0;
                o.hitResult = kHitNone;
            }
        }
    }
    shared_objects::Move(o);
    if (!o.StepDieAtEnd())
        return;
    if (o.sequenceIndex == kRingParticle && shared_objects::SequenceJustBegun(o))
        o.Die();
}

}  // namespace

void DorrickObject::Start236Object() {
    shared_objects::EnterChosenSequence(*this);
    switch (action) {
        case kSkillShot:
            hitCounter = 1;
            rotationZ = P(0);
            skillIndex = 0;
            if (sequenceIndex == kProjectile || sequenceIndex == kLargeProjectile) {
                Make(kSkillShot, x, y, direction, 1, {P(0), 0.0f, kShotLaunchFlash});
                SetVelocityByAngle(P(0), P(1));
            } else if (sequenceIndex == kParticle) {
                SetScale(*this, 0.8f + 0.01f * DiceF(70));
                objectValues[0] = 3.0f - DiceF(6);
            }
            return;
        case kStreamOrb:
            hitCounter = 1;
            rotationZ = P(0);
            skillIndex = 5;
            if (sequenceIndex == 0) {
                rotationZ = DiceF(360);
                SetVelocityByAngle(P(0), P(1));
                objectValues[0] = DiceF(10) - 5.0f;
            }
            return;
        default:
            skillIndex = 10;
            if (sequenceIndex == kLargeField || sequenceIndex == kFieldOnDorrick) {
                hitCounter = 1;
            } else if (sequenceIndex == kRingParticle) {
                rotationZ = DiceF(360);
                objectValues[0] = DiceF(10) - 5.0f;
            }
            return;
    }
}

void DorrickObject::Update236Object() {
    switch (action) {
        case kSkillShot:
            UpdateSkillShot(*this);
            return;
        case kStreamOrb:
            UpdateStreamOrb(*this);
            return;
        default:
            UpdateLungeField(*this);
            return;
    }
}
