// The objects of Clovan's normal attacks and of her guard:
//   800 the B normals' shot: flies (0), bursts on a contact, on the ground line or after 180
//       frames (1), ends as 2 begins.
//   801 the C normals' bolt, one kind per sequence: 0 the main shot (three hits, re-armed every 15
//       frames, splits into four shots after 60), 1 a split shot, 2 a burst, 3 an orbiting shot
//       with its trail carrier 4, 5 a bouncing shot that sheds sparks 6.
//   802 down C's bolt: 0 falls shedding rings of debris, 1 its impact, 2 and 5 debris, 3 the ring
//       that follows it, 4 a ring wave.
//   899 the blasts and glows of the strikes, most of them following her while their strike runs.
//   998 the guard flash beside her while she guards.
//
// Fields: objectCounters[0] the re-arm count (801, 802: [1]), the carrier's trail alpha (801 4);
// objectValues[1] the debris' spin.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/clovan/clovan_object.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;

constexpr int16_t kTrailTexture = 991;
constexpr int32_t kVoiceSplit = 2;

void Grow(ClovanObject& o, float by) {
    shared_objects::AddScale(o, by);
}

// ---- 801 ----

// 0: the main shot.
void UpdateMainBolt(ClovanObject& o) {
    if (o.OwnerHurtEnds(0, 3, 5))
        return;
    o.P(1) = std::max(2.0f, o.P(1) - 0.5f);
    o.SetVelocityByAngle(o.P(0), o.P(1));
    if (o.CheckGuardedCount(15)) {
        o.rotationZ = DiceF(360);
        o.SetSequence(2);
        o.vx = o.vy = 0.0f;
        return;
    }
    o.ReArm(0, 15, true);
    if (!o.WithinBounds())
        return;
    if (o.sequenceElapsed >= 60) {
        if (o.ownerFighter != nullptr)
            o.ownerFighter->PlayCharacterSE(kVoiceSplit);
        for (int i = 0; i < 4; ++i)
            o.Create(kBolt, static_cast<float>(45 + 90 * i), 15.0f, 1.0f);
        End(o);
        return;
    }
    o.MoveAndStep();
}

// 1: a split shot.
void UpdateSplitBolt(ClovanObject& o) {
    if (o.OwnerHurtEnds(0, 0, 3))
        return;
    o.P(1) = std::max(1.0f, o.P(1) - 0.7f);
    o.SetVelocityByAngle(o.P(0), o.P(1));
    if (!o.WithinBounds())
        return;
    if (o.sequenceElapsed >= 60 || o.hitCounter < 1) {
        o.rotationZ = DiceF(360);
        o.SetSequence(2);
        o.vx = o.vy = 0.0f;
        return;
    }
    o.MoveAndStep();
}

// 3: the orbiting shot: it swings its angle every 10 frames and leaves a burst where it connects.
void UpdateOrbitingBolt(ClovanObject& o) {
    if (o.sequenceElapsed % 10 == 0)
        o.P(0) = -o.P(0);
    o.CheckGuardedCount(0);
    o.CheckClashCount(1);
    if (o.hitResult == 4 || o.hitResult == 8) {
        const float angle = DiceF(360);
        o.Create(kBolt, angle, 0.0f, 2.0f);
        o.hitResult = 0;
        End(o);
        return;
    }
    if (o.hitResult != 0) {
        const float angle = DiceF(360);
        o.Create(kBolt, angle, 0.0f, 2.0f);
        o.hitResult = 0;
        o.hitCounter = 0;
    }
    if (o.OwnerHurtEnds(0, 3, 5))
        return;
    o.SetVelocityByAngle(o.P(0), o.P(1));
    if (o.WithinBounds())
        o.MoveAndStep();
}

// 4: the trail carrier shakes about its orbiting shot; without it the trail fades out.
void UpdateTrailCarrier(ClovanObject& o) {
    if (o.parentObject != nullptr) {
        const float dx = DiceF(40);
        o.x = o.parentObject->x + dx - 20.0f;
        const float dy = DiceF(40);
        o.y = o.parentObject->y + dy - 20.0f;
    } else {
        shared_objects::SetAlpha(o, 0);
        int16_t& trailAlpha = o.objectCounters[0];
        trailAlpha = static_cast<int16_t>(trailAlpha - 5);
        if (trailAlpha < 1) {
            trailAlpha = 0;
            End(o);
            return;
        }
        o.SetTrailState(0, 1);
        o.SetTrailAlpha(static_cast<uint8_t>(trailAlpha));
    }
    o.MoveAndStep();
}

// 5: the bouncing shot: it bounces off the floor on its way down and sheds a spark every 5 frames.
void UpdateBouncingBolt(ClovanObject& o) {
    if (o.OwnerHurtEnds(0, 2, 4))
        return;
    o.CheckGuardedCount(5);
    if (o.CheckClashCount(5)) {
        End(o);
        return;
    }
    if (o.hitResult != 0) {
        if (o.hitCounter < 1) {
            End(o);
            return;
        }
        if (++o.objectCounters[0] >= 4) {
            o.objectCounters[0] = 0;
            o.hitResult = 0;
        }
    }
    if (o.sequenceElapsed % 5 == 0)
        o.Create(kBolt, -Atan2Deg(o.vy, o.vx), 0.0f, 6.0f);
    if (o.GetFloorHeight() >= o.y + o.vy && o.vy < 0.0f)
        o.vy = -o.vy;
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1280.0f) {
        End(o);
        return;
    }
    o.MoveAndStep();
}

// 6: a spark of the bouncing shot: harmless after 9 frames, it turns blue and fades.
void UpdateBoltSpark(ClovanObject& o) {
    // After 9 frames: from the frame it has been shown 9 frames on, as the blast of 899 lets go
    // after 5 at 5.
    if (o.sequenceElapsed >= 9)
        o.hitCounter = 0;
    if (!o.FadeAfterimage())
        return;
    o.MoveAndStep();
}

// ---- 802 ----

// 0: the falling shot: a ring of debris every 20 frames while it is low, three hits re-armed every
// 6 frames, its impact (1) when it reaches the floor, runs out of hits or has fallen 90 frames.
void UpdateFallingBolt(ClovanObject& o) {
    if (o.OwnerHurtEnds(0, 2, 5))
        return;
    if (o.GetFloorHeight() > o.y) {
        o.NextSequence();
        return;
    }
    o.rotationZ += 38.0f;
    o.CheckGuardedCount(0);
    if (o.sequenceElapsed >= 90) {
        o.hitCounter = 0;
        o.NextSequence();
        return;
    }
    if (o.hitResult != 0) {
        if (o.hitResult == 4)
            o.hitCounter = 0;
        if (o.hitCounter < 1) {
            o.NextSequence();
            return;
        }
        if (++o.objectCounters[1] > 5) {
            o.objectCounters[1] = 0;
            o.hitResult = 0;
        }
    }
    const float floor = o.GetFloorHeight();
    if (o.sequenceElapsed % 20 == 0 && o.y - floor <= 200.0f)
        o.ScatterDebris(floor);
    o.P(1) = std::max(3.0f, o.P(1) - 0.5f);
    o.SetVelocityByAngle(o.P(0), o.P(1));
    shared_objects::Move(o);
    o.Step();
}

// ---- 899 ----

bool OwnerActionIs(const ClovanObject& o, std::initializer_list<int16_t> actions) {
    if (o.ownerFighter == nullptr)
        return false;
    for (const int16_t a : actions)
        if (o.ownerFighter->action == a)
            return true;
    return false;
}

void TakeOwnerPlace(ClovanObject& o, float ahead, float up) {
    const CharacterEx& owner = *o.ownerFighter;
    o.x = owner.x + ahead * static_cast<float>(o.direction);
    o.y = owner.y + up;
}

void TakeOwnerStance(ClovanObject& o) {
    const CharacterEx& owner = *o.ownerFighter;
    o.direction = owner.direction;
    o.x = owner.x;
    o.y = owner.y;
}

// The work of the blast's sequence; false when the object ended or returned.
bool RunBlast(ClovanObject& o) {
    if (o.ownerFighter == nullptr) {
        End(o);
        return false;
    }
    const CharacterEx& owner = *o.ownerFighter;
    int16_t& phase = o.objectCounters[0];
    switch (o.sequenceIndex) {
        case 4:
            if (phase == 0) {
                TakeOwnerPlace(o, 166.0f, 137.0f);
                if (owner.action != 408) {
                    End(o);
                    return false;
                }
                if (owner.frameIndex > 7) {
                    phase = 1;
                    shared_objects::SetScale(o, 1.5f);
                    return false;
                }
                return true;
            }
            shared_objects::MultiplyScale(o, 0.85f);
            if (o.scaleX <= 0.01f) {
                End(o);
                return false;
            }
            return true;
        case 5:
            TakeOwnerPlace(o, 166.0f, 137.0f);
            // After 5 frames: from the frame it has been shown 5 frames on, as her bolt splits
            // after 60 frames at 60.
            if (o.sequenceElapsed >= 5) {
                shared_objects::MultiplyScale(o, 0.85f);
                if (o.scaleX <= 0.01f) {
                    End(o);
                    return false;
                }
            }
            if (!OwnerActionIs(o, {408, 323, 302})) {
                End(o);
                return false;
            }
            return true;
        case 6:
            if (phase == 0) {
                TakeOwnerPlace(o, 96.0f, 129.0f);
                if (owner.action != 300 || owner.frameIndex >= 6)
                    phase = 1;
            }
            // Let go of her strike, it shrinks and fades from that very frame.
            if (phase == 0)
                return true;
            shared_objects::MultiplyScale(o, 0.95f);
            return o.FadeBlue(15);
        case 7:
        case 8:
        case 9:
        case 10: {
            const bool stays = o.sequenceIndex == 7    ? OwnerActionIs(o, {307})
                               : o.sequenceIndex == 8  ? OwnerActionIs(o, {308, 418})
                               : o.sequenceIndex == 10 ? OwnerActionIs(o, {304})
                                                       : OwnerActionIs(o, {301, 305, 306}) &&
                                                             !(owner.sequenceIndex == 0 && owner.frameIndex == 0);
            if (!stays) {
                End(o);
                return false;
            }
            TakeOwnerStance(o);
            return true;
        }
        case 11:
            o.x = owner.x;
            o.y = owner.y;
            if (!OwnerActionIs(o, {408, 323, 302, 608})) {
                End(o);
                return false;
            }
            return true;
        default:
            return true;
    }
}

constexpr int16_t kLastFollowingBlast = 11;

}  // namespace

bool ClovanObject::StartNormalObject() {
    switch (action) {
        case kShot:
            hitCounter = 1;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            return true;
        case kBolt:
            hitCounter = 1;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    hitCounter = 3;
                    break;
                case 3:
                    hitCounter = 1;
                    CreateChild(kBolt, 0.0f, 0.0f, 4.0f);
                    break;
                case 4:
                    objectCounters[0] = 255;
                    AttachTrail(kTrailTexture, 32.0f, 30, 1, 2);
                    break;
                case 5:
                    hitCounter = 1;
                    SetVelocityByAngle(P(0), P(1));
                    break;
                case 6:
                    scaleY = 0.5f;
                    break;
                default:
                    break;
            }
            return true;
        case kLeapBolt:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    hitCounter = 3;
                    CreateChild(kLeapBolt, -20.0f, 0.0f, 3.0f);
                    break;
                case 2:
                case 5:
                    rotationZ = P(0);
                    objectValues[1] = shared_objects::Dice(100) <= 49 ? 1.0f : -1.0f;
                    break;
                case 3:
                    rotationX = static_cast<float>(direction) * P(0);
                    rotationY = 70.0f;
                    break;
                case 4:
                    rotationY = 70.0f;
                    rotationZ = P(0);
                    rotationX = static_cast<float>(direction) * -20.0f;
                    break;
                default:
                    break;
            }
            return true;
        case kBlast:
            rotationZ = P(0);
            if (P(2) > 0.0f)
                shared_objects::EnterChosenSequence(*this);
            return true;
        case kGuardFlash:
            rotationZ = DiceF(360);
            rotationY = 60.0f;
            return true;
        default:
            return false;
    }
}

bool ClovanObject::UpdateNormalObject() {
    switch (action) {
        case kShot:
            UpdateShot();
            return true;
        case kBolt:
            UpdateBolt();
            return true;
        case kLeapBolt:
            UpdateLeapBolt();
            return true;
        case kBlast:
            UpdateBlast();
            return true;
        case kGuardFlash:
            UpdateGuardFlash();
            return true;
        default:
            return false;
    }
}

// Six pieces of debris around the object's x at the height atY, each turned by a draw, in front of
// the fighters when the angle points 0..180, behind them otherwise.
void ClovanObject::ScatterDebris(float atY) {
    for (int32_t i = 0; i < 360; i += 60) {
        const float a = static_cast<float>(i + 30) + DiceF(30);
        const uint8_t layer = a >= 0.0f && a <= 180.0f ? kLayerFront : kLayerBehind;
        shared_objects::Spawn(*this, action, x, atY, direction, layer, a, 20.0f, 2.0f);
    }
}

// Debris, flung flat or tall: slowing, spinning, growing and fading by 5.
void ClovanObject::RunDebris(bool tall) {
    SetVelocityByAngle(P(0), P(1));
    P(1) = std::max(0.5f, P(1) * 0.9f);
    rotationZ += objectValues[1];
    Grow(*this, 0.02f);
    if (!FadeAbove(5))
        return;
    const float dir = static_cast<float>(direction);
    x += vx * dir * (tall ? 0.25f : 1.0f);
    y += vy * (tall ? 1.0f : 0.25f);
    Step();
}

bool ClovanObject::FadeAbove(int32_t n) {
    if (Alpha(*this) <= n) {
        End(*this);
        return false;
    }
    shared_objects::SetAlpha(*this, Alpha(*this) - n);
    return true;
}

// The ring about a falling shot: it sends a ring wave (its sequence 4, turned by waveAngle) every 10
// frames while the shot falls, then shrinks and fades; without its shot it only fades.
void ClovanObject::RunFollowingRing(bool shotFalling, float waveAngle) {
    rotationZ -= 25.0f;
    const CharacterObjectExBase* shot = parentObject;
    if (shot != nullptr) {
        x = shot->x;
        y = shot->y;
        if (shotFalling) {
            if (sequenceElapsed % 10 == 0)
                Create(action, waveAngle, 0.0f, 4.0f);
            Step();
            return;
        }
        Grow(*this, -0.02f);
    }
    if (FadeAbove(10))
        Step();
}

void ClovanObject::RunRingWave() {
    rotationZ -= 25.0f;
    Grow(*this, 0.05f);
    vx *= 0.95f;
    if (!FadeAbove(10))
        return;
    shared_objects::Move(*this);
    Step();
}

void ClovanObject::RunImpact() {
    rotationZ += 38.0f;
    shared_objects::MultiplyScale(*this, 0.85f);
    if (!shared_objects::FadeOut(*this, 7))
        return;
    shared_objects::Move(*this);
    Step();
}

void ClovanObject::UpdateShot() {
    if (sequenceIndex == 0) {
        if (OwnerHurtEnds(0, 0, 3))
            return;
        SetVelocityByAngle(P(0), P(1));
        if (!WithinBounds())
            return;
        if (frameTimer > 180 || hitResult != 0 || y <= 0.0f) {
            rotationZ = DiceF(360);
            NextSequence();
            vx = vy = 0.0f;
            return;
        }
    } else if (sequenceIndex == 1) {
        Grow(*this, 0.05f);
    }
    if (MoveAndStep() && Begun(2))
        End(*this);
}

void ClovanObject::UpdateBolt() {
    switch (sequenceIndex) {
        case 0:
            UpdateMainBolt(*this);
            break;
        case 1:
            UpdateSplitBolt(*this);
            break;
        case 2:
            Grow(*this, 0.05f);
            MoveAndStep();
            break;
        case 3:
            UpdateOrbitingBolt(*this);
            break;
        case 4:
            UpdateTrailCarrier(*this);
            break;
        case 5:
            UpdateBouncingBolt(*this);
            break;
        case 6:
            UpdateBoltSpark(*this);
            break;
        default:
            MoveAndStep();
            break;
    }
    if (!Ended(*this) && Begun(3))
        End(*this);
}

void ClovanObject::UpdateLeapBolt() {
    switch (sequenceIndex) {
        case 0:
            UpdateFallingBolt(*this);
            return;
        case 1:
            RunImpact();
            return;
        case 2:
        case 5:
            RunDebris(sequenceIndex == 5);
            return;
        case 3:
            RunFollowingRing(parentObject != nullptr && parentObject->sequenceIndex == 0, rotationX);
            return;
        case 4:
            RunRingWave();
            return;
        default:
            Step();
            return;
    }
}

// The effects of sequences 7..11 freeze with her hit-stop: their step waits, the end test that
// follows it does not.
void ClovanObject::UpdateBlast() {
    if (!RunBlast(*this))
        return;
    const bool frozen =
        sequenceIndex >= 7 && sequenceIndex <= kLastFollowingBlast && ownerFighter != nullptr && ownerFighter->hitStop != 0;
    if (!frozen && !Step())
        return;
    for (int16_t s = 8; s <= 12; ++s)
        if (Begun(s)) {
            End(*this);
            return;
        }
}

// The flash stays beside her at the guard's point while she guards; the animation ends it, and as
// it enters sequence 1 (its fade) the next guard may show another.
void ClovanObject::UpdateGuardFlash() {
    CharacterEx* owner = ownerFighter;
    if (owner == nullptr) {
        End(*this);
        return;
    }
    rotationZ += 20.0f;
    Grow(*this, 0.05f);
    const int16_t guard = owner->action;
    if (guard >= 150 && guard <= 158) {
        const int row = kGuardFlashPoints.Row(guard);
        x = owner->x + kGuardFlashPoints.ahead[row] * static_cast<float>(direction);
        y = owner->y + kGuardFlashPoints.above[row];
    }
    if (sequenceIndex == 1 && !shared_objects::FadeOut(*this, 10))
        return;
    Step();
    if (Begun(1))
        owner->guardEffectShown = 0;
}
