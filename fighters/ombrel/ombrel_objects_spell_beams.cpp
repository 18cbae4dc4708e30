// The beams of Ombrel's spell cards 607 and 657, and the orbs of 608.
// 857: 14 the charge at her hand while she fires; 12 a beam that widens to ten times its length,
// hits along its whole length and ends with its animation (it fades when she is knocked out); each
// beam fires six shots (0..3, slowing to 2) and shows a flash (13) and a ring (15); 4..7 sparks,
// 8..11 glows.
// 858: 1 nine orbs that fade in on a circle of radius 600 round the opponent's middle and spiral in
// on it, re-armed ten frames after a hit, until they reach radius 100 (or a fighter is knocked
// out) and fade (2); 3 their trail.
#include <algorithm>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel_object.h"
#include "fighters/ombrel/ombrel_object_steps.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::AsParam;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;
using shared_objects::Spawn;
using shared_objects::SpawnChild;

namespace {

enum : int16_t {
    kBeamRay = 12,
    kBeamFlash = 13,
    kBeamCharge = 14,
    kBeamRing = 15,
};

enum : int16_t {
    kSpiralingOrb = 1,
    kOrbFade = 2,
    kOrbTrail = 3,
};

// The beam fires its shots, its flash and its ring as it appears.
void FireFromBeam(OmbrelObject& o) {
    for (int i = 0; i < 6; ++i) {
        const auto angle = o.P(0) - 10.0f + DiceF(20);
        const auto speed = DiceF(20) + 10.0f;
        Spawn(o, o.action, o.x, o.y, o.direction, shared_objects::kLayerBehind, angle, speed, 0.0f);
    }
    Spawn(o, o.action, o.x, o.y, o.direction, shared_objects::kLayerBehind, 0.0f, 0.0f, AsParam(kBeamFlash));
    Spawn(o, o.action, o.x, o.y, o.direction, 1, 0.0f, 0.5f, AsParam(kBeamRing));
}

// While s0 is 0 the beam widens and hits along its length; once she is knocked out it thins away.
// False when it ended.
bool UpdateBeamBody(OmbrelObject& o) {
    int16_t& state = o.objectCounters[0];
    if (state == 0) {
        if (OwnerDown(o)) {
            o.hitCounter = 0;
            state = 1;
        }
        o.scaleX = std::min(o.scaleX + 0.5f, 10.0f);
        o.scaleY = o.scaleX;
        o.CheckGuardedCount(0);
        o.CheckClashCount(3);
        o.SetExtraHitBox(0, TruncToInt(5.0f * o.scaleY), TruncToInt(100.0f * o.scaleX), TruncToInt(-5.0f * o.scaleY),
                         static_cast<int16_t>(TruncToInt(o.rotationZ)), 0, 0);
    }
    if (state == 1) {
        o.scaleX *= 0.98f;
        o.scaleY *= 0.85f;
        return shared_objects::FadeOut(o, 10);
    }
    return true;
}

// The charge at her hand grows while she is still in the card's first sequences, then goes.
bool UpdateCharge(OmbrelObject& o) {
    int16_t& state = o.objectCounters[0];
    const Character* owner = o.ownerFighter;
    const bool firing = owner != nullptr && (owner->action == 607 || owner->action == 657) && owner->sequenceIndex <= 1;
    if (!firing)
        state = 2;
    // It widens from the frame it has grown to its full height.
    if (state == 0) {
        o.scaleY = std::min(o.scaleY + 0.1f, 1.0f);
        if (o.scaleY >= 1.0f && o.sequenceElapsed >= 20)
            state = 1;
    }
    if (state == 1) {
        float& left = o.objectValues[0];
        o.scaleX = 0.1f + 0.9f * (1.0f - left);
        left *= 0.9f;
    }
    if (state < 2) {
        o.FollowOwner(-20, 0);
        return true;
    }
    o.scaleX *= 0.9f;
    return shared_objects::FadeOut(o, 10);
}

}  // namespace

void OmbrelObject::StartSpellBeam() {
    StartShotFamily(shared_objects::kLayerBehind);
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        SetScale(*this, DiceF(4) * 0.1f + 0.8f);
    } else if (s == kBeamRay) {
        Fly();
        FireFromBeam(*this);
    } else if (s == kBeamCharge) {
        SetScale(*this, 0.1f);
        freezeExempt = 1;
        objectValues[0] = 1.0f;
        pivotOffsetY = 200.0f;
    }
}

void OmbrelObject::UpdateSpellBeam() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        if (OwnerDown(*this)) {
            End(*this);
            return;
        }
        if (hitResult != 0 || sequenceElapsed >= 180) {
            Burst(3, static_cast<int16_t>(s + 4));
            return;
        }
        P(1) = std::max(P(1) - 0.02f, 2.0f);
        FlyTurned();
    } else if (s <= 7) {
        UpdateSpark();
    } else if (s <= 11) {
        UpdateGlow();
    } else if (s == kBeamRay) {
        if (!UpdateBeamBody(*this))
            return;
    } else if (s == kBeamFlash) {
        MultiplyScale(*this, 0.98f);
        if (scaleX <= 0.55f && !shared_objects::FadeOut(*this, 10))
            return;
    } else if (s == kBeamCharge) {
        if (!UpdateCharge(*this))
            return;
    } else if (s == kBeamRing) {
        AddScale(*this, P(1));
        P(1) *= 0.85f;
        if (P(1) <= 0.05f)
            P(1) = 0.05f;
        if (!FadeFrom(10, 10))
            return;
    }
    if (Ended(*this))
        return;
    if (x > 1880.0f || x < -600.0f || y > 1060.0f || y < -100.0f) {
        End(*this);
        return;
    }
    shared_objects::Move(*this);
    if (s == kBeamRay)
        StepWithinSequence();
    else
        shared_objects::StepEndOnWrap(*this);
}

void OmbrelObject::StartSpiralOrb() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == kSpiralingOrb) {
        objectValues[0] = x;
        objectValues[1] = y;
        hitCounter = 1;
        x = objectValues[0] + static_cast<float>(direction) * P(1) * CosDeg(P(0));
        y = objectValues[1] + P(1) * SinDeg(P(0));
    } else if (sequenceIndex == kOrbTrail) {
        vy = 5.0f;
        rotationZ = DiceF(360);
        SetScale(*this, DiceF(4) * 0.1f + 0.8f);
    }
}

void OmbrelObject::UpdateSpiralOrb() {
    int16_t& state = objectCounters[0];
    switch (sequenceIndex) {
        case kSpiralingOrb: {
            // Armed, it guards, trails and re-arms from the frame it is fully shown.
            if (state == 0) {
                const int32_t alpha = Alpha(*this) + 5;
                SetAlpha(*this, alpha);
                if (alpha > 250) {
                    SetAlpha(*this, 255);
                    hitCounter = 1;
                    state = 1;
                }
            }
            if (state == 1) {
                CheckGuardedCount(0);
                if (sequenceElapsed % 3 == 0)
                    SpawnTrail(kOrbTrail);
                if (hitResult != 0 && ++objectCounters[1] == 10) {
                    objectCounters[1] = 0;
                    hitResult = 0;
                    hitCounter = 1;
                }
            }
            P(1) -= 2.0f;
            if (OwnerDown(*this) || (target != nullptr && target->life <= 0)) {
                NextSequence();
                return;
            }
            ++objectCounters[4];
            const float turn = P(0) + 6.0f * static_cast<float>(objectCounters[4]);
            x = objectValues[0] + static_cast<float>(direction) * P(1) * CosDeg(turn);
            y = objectValues[1] + P(1) * SinDeg(turn);
            if (P(1) <= 100.0f) {
                NextSequence();
                return;
            }
            break;
        }
        case kOrbFade:
            if (!FadeFrom(13, 0))
                return;
            MultiplyScale(*this, 0.94f);
            break;
        default:
            if (!UpdateTrailPuff(0.1f))
                return;
            break;
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}
