// The shots of Dorrick's B and C normals with the sparks, flashes, bursts and puffs they leave.
// 800: 0 homing shot with a ribbon trail, 1 spark, 2 spinning orb, 3 its afterimage.
// 801: 0 homing orb, 2 opening flash, 3 shrinking flash, 4 burst ring, 5 falling orb, 6 straight
// shot, 7 muzzle flash, 8 spark, 10 puff, 12 lobbed orb. W0, W1 are objectCounters[0], [1]; F0, F1
// objectValues[0], [1].
#include <algorithm>
#include <cstdint>

#include "battle/battle_manager_base.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/dorrick/dorrick_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kTrailTexture = 991;

// True only as the given sequence begins, so UpdateShotB attaches the ribbon trail once instead of
// on each update of the shot.
bool JustEntered(const DorrickObject& o, int16_t sequence) {
    return o.sequenceIndex == sequence && shared_objects::SequenceJustBegun(o);
}

// ---- 800 ----

void SparksOf800(DorrickObject& o) {
    for (int i = 0; i < 6; ++i) {
        // Angle and speed are drawn in separate statements because C++ leaves the order of
        // evaluating call arguments open; drawn inside the call, the same dice could land in
        // different places.
        const float angle = DiceF(360);
        const float speed = 8.0f + 0.1f * DiceF(70);
        o.Child(800, angle, speed, 1.0f);
    }
}

// Sequence 0; false when the frame ended.
bool HomingShot(DorrickObject& o) {
    // Frames 0 and 1 are the flight and frame 2 is the fade after a contact. A return of false
    // makes UpdateShotB skip StepDieAtEnd for this update.
    if (o.frameIndex == 0 || o.frameIndex == 1) {
        if (o.ShatterIfOwnerHurt(0, 0, 5)) {
            o.Die();
            return false;
        }
        o.SteerTowardOpponent(0.0f, 0.5f, 100.0f);
        // The counter gains 2 at the end of each full update and counts here in tenths, so the
        // speed rises by 0.2 per update: ten updates add 2.0 to P1. P1 itself is not changed.
        o.SetVelocityByAngle(o.P(0), o.P(1) + 0.1f * static_cast<float>(o.objectCounters[0]));
        // The size is set afresh around 1.0, so the flicker never accumulates: a draw of 0 gives
        // 0.9 and a draw of 2 gives 1.0.
        SetScale(o, 1.0f + 0.05f * static_cast<float>(o.RandomRange(0, 4) - 2));
        o.CheckGuardedCount(3);
        o.CheckClashCount(3);
        // Only frame 1 bursts the shot. A contact during frame 0 lets it fly on, and it bursts in
        // frame 1 if the result still stands then.
        if (o.hitResult != 0 && o.frameIndex == 1) {
            o.vx = 0.0f;
            o.vy = 0.0f;
            o.SetFrame(2);
            o.DeleteTrail();
            SparksOf800(o);
            return false;
        }
    } else if (o.frameIndex == 2) {
        // Move below still runs while the shot fades, so the speed is held at zero here.
        o.vx = 0.0f;
        o.vy = 0.0f;
        MultiplyScale(o, 0.99f);
        if (!o.FadeOutBy(10))
            return false;
    }
    o.objectCounters[0] = static_cast<int16_t>(o.objectCounters[0] + 2);
    shared_objects::Move(o);
    return true;
}

bool Spark800(DorrickObject& o) {
    MultiplyScale(o, 0.95f);
    o.SetVelocityByAngle(o.P(0), o.P(1));
    // Slows after the velocity is taken, so the first move uses the full P1. A spark thrown at 8.0
    // needs 30 updates to come down to the floor of 0.5.
    o.P(1) = std::max(o.P(1) - 0.25f, 0.5f);
    if (!o.FadeOutBy(20))
        return false;
    shared_objects::Move(o);
    return true;
}

bool SpinningOrb(DorrickObject& o) {
    o.rotationZ += 12.5f;
    if (o.CheckGuardedCount(5))
        o.hitCounter = 0;
    o.P(1) = std::max(o.P(1) - 0.75f, 2.0f);
    o.SetVelocityByAngle(o.P(0), o.P(1));
    if (o.hitResult != 0) {
        if (o.hitResult == kHitClashLost)
            o.hitCounter = 0;
        // A contact blocks further hits until five updates have counted it; clearing hitResult
        // then lets the orb hit again.
        if (++o.objectCounters[0] >= 5) {
            o.objectCounters[0] = 0;
            o.hitResult = 0;
        }
    }
    if (o.hitCounter >= 1) {
        if (o.ShatterIfOwnerHurt(0, 0, 5)) {
            o.Die();
            return false;
        }
        // This block was entered while hits were left, so at elapsed 60 the orb is disarmed and
        // still leaves a last afterimage, since 60 is a multiple of 10.
        if (o.sequenceElapsed >= 60)
            o.hitCounter = 0;
        if (o.sequenceElapsed % 10 == 0)
            o.Child(800, o.rotationZ, 0.2f, 3.0f);
    }
    // Disarmed (its 60 armed frames run out in this frame, or its hits spent): it shrinks and
    // fades, from that same frame on.
    if (o.hitCounter <= 0) {
        SetScale(o, o.scaleX * 0.9f);
        if (!o.FadeOutBy(20))
            return false;
    }
    shared_objects::Move(o);
    return true;
}

bool Afterimage(DorrickObject& o) {
    SetScale(o, o.scaleX + 0.1f);
    o.rotationZ += 12.5f;
    if (!o.FadeOutBy(20))
        return false;
    shared_objects::Move(o);
    return true;
}

// ---- 801 ----

void BurstRing(DorrickObject& o) {
    o.Child(801, 0.0f, 0.0f, 4.0f);
}

// Orbs of sequences 0 and 5 that are spent: still, shrinking, with a burst ring.
void Spend(DorrickObject& o) {
    // UpdateShotC goes on to its common Move after this call, so the speed must be zero for the
    // orb to stop here. The switch has already chosen its case, so the shrinking of sequence 3
    // starts on the next update.
    o.vx = 0.0f;
    o.vy = 0.0f;
    o.SetSequence(3);
    BurstRing(o);
}

void Puff(DorrickObject& o, uint32_t speedRange, float baseSpeed) {
    const float angle = DiceF(360);
    const float speed = baseSpeed + DiceF(speedRange);
    o.Child(801, angle, speed, 10.0f);
}

void EightPuffs(DorrickObject& o) {
    for (int i = 0; i < 8; ++i)
        Puff(o, 8, 8.0f);
}

// Returns nothing even when the orb dies; the Ended test in UpdateShotC stops a dead orb before
// the move.
void HomingOrb(DorrickObject& o) {
    if (o.ShatterIfOwnerHurt(0, 0, 4)) {
        o.Die();
        return;
    }
    // Grows before it is used: from 0, the first update adds 0.3 to the speed and the tenth 3.0.
    o.objectValues[0] += 0.3f;
    o.SteerTowardOpponent(0.0f, 2.0f, 100.0f);
    // Picture and velocity both take the angle that steering leaves in P0, so the orb points where
    // it flies.
    o.rotationZ = o.P(0);
    o.SetVelocityByAngle(o.P(0), o.P(1) + o.objectValues[0]);
    o.CheckGuardedCount(6);
    o.CheckClashCount(2);
    if (o.frameTimer >= 180 || o.hitResult != 0)
        Spend(o);
}

// Sequence 6; false when the frame ended.
bool StraightShot(DorrickObject& o) {
    if (o.frameIndex == 0) {
        if (o.ShatterIfOwnerHurt(0, 0, 4)) {
            o.Die();
            return false;
        }
        o.CheckGuardedCount(3);
        if (o.hitResult != 0) {
            // Frame 1 does not touch the velocity, and the common Move keeps running through the
            // fade, so this zero is what holds the burst in place.
            o.vx = 0.0f;
            o.vy = 0.0f;
            o.SetFrame(1);
            SetScale(o, 2.0f);
            for (int i = 0; i < 3; ++i) {
                const float angle = DiceF(360);
                const float speed = 4.0f + 0.1f * DiceF(20);
                o.Child(801, angle, speed, 8.0f);
            }
            return false;
        }
    } else if (o.frameIndex == 1) {
        MultiplyScale(o, 0.99f);
        return o.FadeOutBy(30);
    }
    return true;
}

// Sequence 12; false when the frame ended.
bool LobbedOrb(DorrickObject& o) {
    if (o.sequenceElapsed % 4 == 0)
        o.rotationZ = DiceF(360);
    SetScale(o, 0.9f + 0.01f * DiceF(20));
    o.vy -= o.ay;
    const float floor = o.GetFloorHeight();
    // Applies only to an orb that is falling or level, so one still rising from below the floor is
    // not caught. Gravity pulls vy below zero again on each later update, so a grounded orb passes
    // here every time and keeps rolling at 3.0.
    if (o.vy <= 0.0f && o.y <= floor) {
        o.vy = 0.0f;
        o.vx = 3.0f;
        o.y = floor;
    }
    // Set once the orb is spent. It must be tested before the hitCounter check below, which would
    // otherwise throw eight more puffs on every update. An alpha of 50 goes to 30, then 10, and
    // the third update ends the orb.
    if (o.objectCounters[0] != 0) {
        if (Alpha(o) < 20) {
            o.Die();
            return false;
        }
        SetAlpha(o, Alpha(o) - 20);
        o.LowerChannel(DorrickObject::kBlue, 20);
        o.LowerChannel(DorrickObject::kGreen, 20);
        return true;
    }
    o.CheckGuardedCount(6);
    auto spend = [&o] {
        EightPuffs(o);
        o.objectCounters[0] = 1;
        o.hitCounter = 0;
    };
    if (o.hitCounter <= 0 || o.sequenceElapsed > 59) {
        spend();
        return false;
    }
    if (o.hitResult != 0) {
        if (o.hitResult == kHitClashLost) {
            // The orb is not spent at once: this update still moves it, and the next finds
            // hitCounter at 0 and calls spend.
            o.hitCounter = 0;
        } else if (o.hitResult == kHitGrazed) {
            spend();
            return false;
        } else if (++o.objectCounters[1] >= 10) {
            o.objectCounters[1] = 0;
            o.hitResult = 0;
        }
    }
    if (o.sequenceElapsed % 2 == 0)
        Puff(o, 3, 3.0f);
    return true;
}

}  // namespace

// The sequence functions move the object themselves, so this method has no common Move, unlike
// UpdateShotC. When one returns false, the animation step is skipped too.
void DorrickObject::UpdateShotB() {
    // 1.
    if (x > 1380.0f || x < -100.0f || y > 1240.0f || y < -240.0f || hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    // 2.
    if (JustEntered(*this, 0))
        AttachTrail(kTrailTexture, 10.0f, 10, 1, 2);
    // 3..7
    bool goesOn = true;
    switch (sequenceIndex) {
        case 0:
            goesOn = HomingShot(*this);
            break;
        case 1:
            goesOn = Spark800(*this);
            break;
        case 2:
            goesOn = SpinningOrb(*this);
            break;
        case 3:
            goesOn = Afterimage(*this);
            break;
        default:
            break;
    }
    if (!goesOn)
        return;
    // 8. A homing shot whose animation runs on into sequence 1 ends there.
    if (StepDieAtEnd() && JustEntered(*this, 1))
        Die();
}

// Cases that ignore the result of their fade rely on the Ended test after the switch. StraightShot
// and LobbedOrb report false instead, which skips both the common move and the animation step.
void DorrickObject::UpdateShotC() {
    // 1.
    if (hitResult == kHitClashOverrun || x > 1380.0f || x < -100.0f || y > 1060.0f || y < -100.0f) {
        Die();
        return;
    }
    // 2..11
    switch (sequenceIndex) {
        case 0:
            HomingOrb(*this);
            break;
        case 2:
            SetScale(*this, scaleX + objectValues[0]);
            // Each step is 0.8 of the last, so a start of 0.5 adds 0.5, 0.4, 0.32 and so on, never
            // more than 2.5 in all.
            objectValues[0] *= 0.8f;
            FadeTinted(15, kGreen, kBlue);
            break;
        case 3:
            SetScale(*this, scaleX - 0.02f);
            FadeTinted(15, kGreen, kBlue);
            break;
        case 4:
            SetScale(*this, scaleX + 0.2f);
            FadeTinted(25, kGreen, kBlue);
            break;
        case 5:
            rotationZ = P(0);
            SetVelocityByAngle(P(0), P(1));
            // Looks one move ahead, so the orb bursts before it sinks into the floor: with the
            // floor at 0, y at 10 and vy at -12, it is spent at height 10.
            if (hitResult != 0 || y + vy <= GetFloorHeight())
                Spend(*this);
            break;
        case 6:
            if (!StraightShot(*this))
                return;
            break;
        case 7:
            SetScale(*this, scaleX + 0.01f);
            FadeTinted(30, kGreen, kRed);
            break;
        case 8:
            SetScale(*this, scaleX + objectValues[0]);
            vy -= 0.3f;
            // The growth collapses fast: a start of 0.5 gives steps of 0.5, 0.2 and then 0.05 for
            // good.
            objectValues[0] = std::max(objectValues[0] - 0.3f, 0.05f);
            if (sequenceElapsed >= 30)
                FadeOutBy(15);
            break;
        case 10:
            rotationZ += objectValues[0];
            objectValues[1] += 0.1f;
            objectValues[0] *= 0.95f;
            SetScale(*this, scaleX + 0.005f);
            P(1) = std::max(P(1) - 0.25f, 0.0f);
            SetVelocityByAngle(P(0), P(1));
            // The lift has to be added after SetVelocityByAngle, which rebuilds vy on each update.
            // F1 grows by 0.1 each time, so from 0 the tenth update lifts by 1.0.
            vy += objectValues[1];
            if (sequenceElapsed >= 10)
                FadeOutBy(8);
            break;
        case 12:
            if (!LobbedOrb(*this))
                return;
            break;
        default:
            break;
    }
    if (shared_objects::Ended(*this))
        return;
    // 12.
    shared_objects::Move(*this);
    StepDieAtEnd();
}
