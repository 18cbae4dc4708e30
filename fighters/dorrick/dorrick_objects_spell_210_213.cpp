// The objects of spell cards 210 to 213. 860: the field on the floor line that fades in, then for
// up to 500 frames creeps after Dorrick and restores his life, spirit and card gauge while he
// stands within 100 pixels of it. 861: the shots of 611 / 661, one rising (0) and one falling (1),
// that burst at the top of the stage or on the floor into beams of segments (3 top, 2 floor) running
// across the stage, one segment of 80 pixels every 6 frames, with sparks (4, 5). 862: the pillars
// of 612 that rise out of the floor inside their clip mask, hit while they rise fast, raise the
// next pillar 150 further out 25 frames later (P3 is the generation), stand and sink back. 863:
// the glow on his frame point during 613 (3), the hub (5) with five orbs (4) on a widening,
// accelerating circle that fire shots (1) and sparks (2), and fly off curving when the hub ends.
// W0 is a state, W1 the field's frame count, W2 an orb's trail alpha; F0 and F1 rates; F4 the
// line of a pillar's mask.
#include <algorithm>
#include <cmath>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighter/world_boxes.h"
#include "fighters/dorrick/dorrick_ids.h"
#include "fighters/dorrick/dorrick_object.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

enum FieldState : int16_t { kFieldAppearing = 0, kFieldActive = 1, kFieldEnding = 2 };
enum BeamShotSequence : int16_t { kRisingShot = 0, kFallingShot = 1, kFloorSegment = 2, kTopSegment = 3 };
constexpr int16_t kSparkOffset = 2;  // a segment's sparks are its sequence + 2
enum HubSequence : int16_t { kHubShot = 1, kHubSpark = 2, kGlow = 3, kOrbiter = 4, kHub = 5 };
// The dust and debris a pillar throws are sequences of the column 831.
enum PillarDustSequence : int16_t { kPillarDust = 1, kPillarDebris = 2 };

constexpr int32_t kFieldFrames = 500;
constexpr float kFieldReach = 100.0f;
constexpr float kTopOfStage = 860.0f;
constexpr float kPillarDepth = 512.0f;
constexpr int16_t kLastGeneration = 3;

// ---- 860 ----

bool FieldEnds(const DorrickObject& o, const Dorrick& d) {
    const Character* opponent = d.Opponent();
    if ((opponent != nullptr && opponent->life <= 0) || d.life <= 0 || o.objectCounters[1] >= kFieldFrames)
        return true;
    // Another card action, or this card declared anew.
    return d.action >= 600 && d.action <= 699 && !(d.action == 610 && d.sequenceIndex != 0);
}

// Spirit stops at its maximum, and the gauge takes the framework's gain (none for a story opponent
// or with a full hand), so that the field never leaves either above what the game can show.
void Restore(Dorrick& d) {
    d.spirit = static_cast<int16_t>(std::min<int32_t>(d.spirit + 10, d.maxSpirit));
    if (d.life > 0) {
        d.life = static_cast<int16_t>(std::min<int32_t>(d.life + 3, d.maxLife));
        d.AddCardGauge(3);
    }
}

// False when the frame ends without the animation step.
bool FieldStep(DorrickObject& o) {
    Dorrick* d = o.fighter;
    int16_t& state = o.objectCounters[0];
    if (d == nullptr && state != kFieldEnding)
        state = kFieldEnding;
    if (state == kFieldAppearing) {
        o.scaleX = 1.0f - 0.75f * o.objectValues[0];
        o.objectValues[0] *= 0.92f;
        if (Alpha(o) > 250) {
            SetAlpha(o, 255);
            o.scaleX = 1.0f;
            state = kFieldActive;
        } else {
            SetAlpha(o, Alpha(o) + 5);
        }
    }
    if (state == kFieldActive) {
        o.objectValues[1] += 1.0f;
        o.scaleX = 1.0f + 0.1f * SinDeg(o.objectValues[1]);
        ++o.objectCounters[1];
        if (FieldEnds(o, *d)) {
            state = kFieldEnding;
            return false;
        }
        if (std::fabs(d->x - o.x) <= kFieldReach)
            Restore(*d);
        if (std::fabs(d->x - o.x) <= 2.0f)
            o.x = d->x;
        else
            o.x += d->x > o.x ? 2.0f : -2.0f;
        return true;
    }
    if (state == kFieldEnding) {
        o.scaleX *= 0.97f;
        return o.FadeOutBy(5);
    }
    return true;
}

// ---- 861 ----

void TrailSpark(DorrickObject& o) {
    const float angle = DiceF(360);
    const float speed = DiceF(30) * 0.1f;
    const float r1 = DiceF(40);
    const float r2 = DiceF(40);
    o.Make(kBeamShot, o.x + 20.0f - r2, o.y + 20.0f - r1, o.direction, 1, {angle, speed, 4.0f});
}

void Burst(DorrickObject& o, float atY, std::initializer_list<float> segment) {
    o.OwnerSound(63);
    o.Make(kBeamShot, o.x, atY, o.direction, 1, segment);
    o.ShakeCamera(6.0f);
    o.Die();
}

// False when the object ended.
bool BeamShotStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kRisingShot:
        case kFallingShot:
            if (o.sequenceElapsed % 4 == 0)
                TrailSpark(o);
            if (o.sequenceIndex == kRisingShot && o.y > kTopOfStage) {
                Burst(o, o.y, {180.0f, 0.0f, kTopSegment});
                return false;
            }
            if (o.sequenceIndex == kFallingShot && o.GetFloorHeight() > o.y) {
                Burst(o, o.GetFloorHeight(), {0.0f, 0.1f, kFloorSegment});
                return false;
            }
            return true;
        case kFloorSegment:
        case kTopSegment: {
            o.CheckGuardedCount(0);
            o.scaleX += o.P(1);
            o.P(1) *= 0.85f;
            o.scaleY = o.scaleX;
            const bool inside = o.direction > 0 ? o.x < 1280.0f : o.x > 0.0f;
            if (o.sequenceElapsed == 6 && inside)
                o.Make(kBeamShot, o.x + 80.0f * static_cast<float>(o.direction), o.y, o.direction, 1,
                       {o.P(0), 0.1f, static_cast<float>(o.sequenceIndex)});
            return true;
        }
        default:
            o.P(1) *= 0.98f;
            o.SetVelocityByAngle(o.P(0), o.P(1));
            AddScale(o, 0.005f);
            o.objectValues[0] *= 0.98f;
            o.rotationZ += o.objectValues[0];
            return o.FadeOutBy(7);
    }
}

void UpdateBeamShot(DorrickObject& o) {
    if (!BeamShotStep(o))
        return;
    shared_objects::Move(o);
    if (!o.StepDieAtEnd())
        return;
    // A floor segment never becomes a top segment, nor a top segment a spark.
    if ((o.sequenceIndex == kTopSegment || o.sequenceIndex == kTopSegment + 1) && shared_objects::SequenceJustBegun(o))
        o.Die();
}

// ---- 862 ----

void PillarDebris(DorrickObject& o) {
    const float angle = DiceF(360);
    const float r1 = DiceF(200);
    const float r2 = DiceF(200);
    o.Make(kColumn, o.x + 100.0f - r2, o.y + 150.0f + r1, o.direction, 1, {angle, 1.0f, kPillarDebris});
}

void UpdateRisingPillar(DorrickObject& o) {
    if (o.Overrun())
        return;
    const float maskY = o.objectValues[4];
    if (o.y >= maskY - 150.0f)
        o.P(1) *= 0.5f;
    if (o.y >= maskY)
        o.P(1) = 0.0f;
    if (o.P(1) > 10.0f)
        PillarDebris(o);
    else
        o.hitCounter = 0;
    o.CheckGuardedCount(0);
    o.CheckClashCount(0);
    if (o.sequenceElapsed == 25 && o.P(3) < static_cast<float>(kLastGeneration)) {
        o.ShakeCamera(5.0f);
        o.OwnerSound(17);
        o.Make(kRisingPillar, o.x + 150.0f * static_cast<float>(o.direction), o.GetFloorHeight() - kPillarDepth,
               o.direction, -1, {-90.0f, 100.0f, 0.0f, o.P(3) + 1.0f});
    }
    if (o.sequenceElapsed < 180 && o.life >= 0) {
        o.SetVelocityByAngle(o.P(0), o.P(1));
        shared_objects::Move(o);
        o.StepDieAtEnd();
        return;
    }
    // Sinking back, after 180 frames or once an attack has struck it.
    if (o.sequenceElapsed % 5 == 0) {
        const float angle = DiceF(360);
        o.Make(kColumn, o.x + 75.0f - DiceF(150), o.GetFloorHeight(), o.direction, 1, {angle, 3.0f, kPillarDust});
    }
    o.vy -= 0.025f;
    if (o.y <= -kPillarDepth) {
        o.Die();
        return;
    }
    shared_objects::Move(o);
    o.StepDieAtEnd();
}

// ---- 863 ----

void OrbiterStep(DorrickObject& o) {
    if (o.parent != nullptr) {
        AddScale(o, 0.005f);
        float& growth = o.objectValues[0];
        o.P(1) += growth;
        growth -= 0.85f;
        if (growth <= 1.0f)
            growth = 1.0f;
        if (o.sequenceElapsed % 4 == 0) {
            const float angle = DiceF(360);
            const float speed = 2.0f + DiceF(25) * 0.1f;
            o.Make(kHubObject, o.x, o.y, o.direction, 1, {angle, speed, kHubSpark});
            o.OwnerSound(65);
            o.Make(kHubObject, o.x, o.y, o.direction, 1, {o.P(0) + 90.0f, 10.0f, kHubShot});
        }
        o.P(0) += o.objectValues[1];
        o.objectValues[1] = std::min(o.objectValues[1] + 0.5f, 7.0f);
        const float d = static_cast<float>(o.direction);
        o.x = o.parent->x + d * o.P(1) * CosDeg(-o.P(0));
        o.y = o.parent->y + o.P(1) * SinDeg(-o.P(0));
        return;
    }
    // The hub has ended: off along the tangent on a curving path, the trail fading out.
    if (o.objectCounters[0] == 0) {
        o.objectCounters[0] = 1;
        o.P(0) += 90.0f;
        o.P(1) = 20.0f;
        return;
    }
    o.SetVelocityByAngle(o.P(0), o.P(1));
    o.P(0) -= 2.0f;
    shared_objects::Move(o);
    int16_t& trailAlpha = o.objectCounters[2];
    o.SetTrailAlpha(static_cast<uint8_t>(trailAlpha));
    trailAlpha = static_cast<int16_t>(std::max(trailAlpha - 12, 0));
    if (trailAlpha == 0 && (o.x > 1480.0f || o.x < -200.0f || o.y >= 1160.0f || o.y <= -400.0f))
        o.Die();
}

bool HubEnds(const DorrickObject& o) {
    const Dorrick* d = o.fighter;
    if (d == nullptr || o.sequenceElapsed >= 300 || d->life <= 0)
        return true;
    // Another spell card declared, or this one anew.
    return d->action >= 600 && d->action <= 689 && (d->action != 613 || d->sequenceIndex == 0);
}

// False when the object ended or its frame ends without the common step.
bool HubObjectStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kHubShot:
            if (o.hitCounter <= 0) {
                for (int i = 0; i < 8; ++i) {
                    const float angle = DiceF(360);
                    const float speed = 5.0f + DiceF(15);
                    o.Make(kHubObject, o.x, o.y, o.direction, 1, {angle, speed, kHubSpark});
                }
                o.Die();
                return false;
            }
            // The stage box on every side, the left one included.
            if (o.sequenceElapsed >= 120 && (o.x > 1380.0f || o.x < -100.0f || o.y < -100.0f || o.y > 1000.0f)) {
                o.Die();
                return false;
            }
            return true;
        case kHubSpark:
            o.P(1) = std::max(o.P(1) - 0.25f, 1.0f);
            o.SetVelocityByAngle(o.P(0), o.P(1));
            if (o.sequenceElapsed >= 10) {
                o.scaleX *= 0.99f;
                o.scaleY *= 0.99f;
                return o.FadeOutBy(6);
            }
            return true;
        case kGlow: {
            const Dorrick* d = o.fighter;
            if (d == nullptr || d->action != 613) {
                o.Die();
                return false;
            }
            o.x = o.FramePointX();
            o.y = o.FramePointY();
            if ((d->sequenceIndex == 0 && d->frameIndex <= 3) || (d->sequenceIndex == 2 && d->frameIndex >= 3)) {
                o.Die();
                return false;
            }
            return true;
        }
        case kOrbiter:
            OrbiterStep(o);
            return o.alive != 0;
        case kHub:
            if (HubEnds(o)) {
                o.Die();
                return false;
            }
            return true;
        default:
            return true;
    }
}

}  // namespace

void DorrickObject::StartSpell210Object() {
    shared_objects::EnterChosenSequence(*this);
    const int16_t sequence = sequenceIndex;
    switch (action) {
        case kHealingField:
            if (sequence == 0) {
                objectValues[0] = 1.0f;
                SetAlpha(*this, 0);
            }
            return;
        case kBeamShot:
            if (sequence == kRisingShot || sequence == kFallingShot) {
                SetVelocityByAngle(P(0), P(1));
                rotationZ = P(0);
            } else if (sequence == kFloorSegment || sequence == kTopSegment) {
                SetScale(*this, 0.9f + DiceF(20) * 0.01f);
                hitCounter = 1;
                rotationZ = P(0);
                for (int i = 0; i < 3; ++i) {
                    const float angle = DiceF(360);
                    const float speed = 6.0f + DiceF(10);
                    Make(kBeamShot, x, y, direction, 1, {angle, speed, static_cast<float>(sequence + kSparkOffset)});
                }
            } else {
                rotationZ = DiceF(360);
                SetScale(*this, 0.5f + DiceF(10) * 0.1f);
                objectValues[0] = 5.0f - DiceF(10);
            }
            return;
        case kRisingPillar:
            hitCounter = 1;
            MaskAt(x, y + kPillarDepth, 4.0f, 10.0f);
            vy = 80.0f;
            for (int i = 0; i < 6; ++i) {
                const float jitter = DiceF(40) - 20.0f;
                Make(kColumn, x, y + kPillarDepth, direction, 1,
                     {60.0f * static_cast<float>(i) + jitter, 15.0f, kPillarDust});
            }
            return;
        default:
            switch (sequence) {
                case kHubShot:
                    scaleX = 2.0f;
                    rotationZ = P(0);
                    SetVelocityByAngle(P(0), P(1));
                    hitCounter = 1;
                    break;
                case kHubSpark:
                    SetScale(*this, 1.0f + DiceF(20) * 0.1f);
                    break;
                case kGlow:
                    // The glow runs on while Dorrick freezes the opponent.
                    freezeExempt = 1;
                    break;
                case kOrbiter:
                    objectValues[0] = 17.5f;
                    objectCounters[2] = 255;
                    AttachTrail(992, 30.0f, 60, 2, 2);
                    break;
                case kHub:
                    for (int i = 0; i < 5; ++i)
                        Make(kHubObject, x, y, direction, 1, {72.0f * static_cast<float>(i), 0.0f, kOrbiter}, true);
                    break;
                default:
                    break;
            }
            return;
    }
}

void DorrickObject::UpdateSpell210Object() {
    switch (action) {
        case kHealingField:
            if (sequenceIndex != 0 || FieldStep(*this))
                StepDieAtEnd();
            return;
        case kBeamShot:
            UpdateBeamShot(*this);
            return;
        case kRisingPillar:
            UpdateRisingPillar(*this);
            return;
        default:
            if (HubObjectStep(*this)) {
                shared_objects::Move(*this);
                StepDieAtEnd();
            }
            return;
    }
}
