// Dorrick's A normals: near A 300 and back A 330, far A 301, forward A 302, crouching A 303,
// down-forward A 304, dash A 305, the chain 320 and 321, the air attacks 306 to 309, and 310 and
// 322, which nothing starts. The frames' boxes and the attack objects 848 do the hitting; these
// handlers move the fighter, time its sounds and objects, and pick what follows. Four are
// hold-to-extend attacks: actionFlags[0] is their held button, and a button still held at the
// check frame sends them into their extended sequence 1.
#include <cstdint>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_action_steps.h"
#include "fighters/dorrick/dorrick_ids.h"

namespace {

constexpr int16_t kUnusedObject = 819;
constexpr int32_t kSoundSwing = 27;
constexpr int32_t kOwnSoundAirBurst = 18;

// Starting sequences of the object 848 (its third parameter).
enum ObjectSequence : int16_t {
    kBoxFirst = 0,
    kBoxSecond = 1,
    kBurst307 = 5,
    kHeld306 = 6,
    kHeld308 = 7,
    kHeld320 = 9,
    kSpark321 = 10,
    kBurst309 = 12,
};

// dx is counted ahead of his facing and dy up from his feet. The sequence travels as a float
// because the object takes its three parameters as floats.
void SpawnObject848(Dorrick& f, float dx, float dy, float p0, float p1, int16_t sequence) {
    f.SpawnObject(kNormalsObject, f.AheadX(dx), f.y + dy, f.direction, 1, p0, p1, static_cast<float>(sequence));
}

// The check frame of a hold-to-extend attack: still held, it plays effect 62 at (x + dx d,
// y + dy) and moves into its extended sequence; true when it did (the tick ends).
bool Extend(Dorrick& f, float dx, float dy) {
    // The flag is read here, not the button: HoldRelease clears it on the first tick the button is
    // up, and pressing again before the check frame does not bring it back. Callers must run
    // HoldRelease before this.
    if (!Held(f))
        return false;
    f.NextSequence();
    f.SpawnEffect(kHoldEffect, f.AheadX(dx), f.y + dy, f.direction, 1);
    return true;
}

// x speed minus v, not below 0.
void Brake(Dorrick& f, float v) {
    f.SlowBy(v);
}

// While sliding: brake, and the slide ends when the speed would go below 0.
void SlideBrake(Dorrick& f, float v) {
    // Out of a slide vx is left alone. Inside one, 0.3 braked by 0.5 gives -0.2, which becomes 0
    // and ends the slide; a speed that lands exactly on 0 keeps dashMomentum until the next tick.
    if (f.dashMomentum == 0)
        return;
    f.vx -= v;
    if (f.vx < 0.0f) {
        f.vx = 0.0f;
        f.dashMomentum = 0;
    }
}

// While the attack has connected, actionCounters[0] counts up; at n it may hit again.
void Rearm(Dorrick& f, int16_t n, bool testHitsLeft = true) {
    // The count stands still until a hit connects. With n = 5 the fifth call after that clears
    // hitResult and restarts the count, so the next hit waits its own five. With no hits left, the
    // default test keeps hitResult set.
    if (f.hitResult == 0)
        return;
    ++f.actionCounters[0];
    if (f.actionCounters[0] >= n && (!testHitsLeft || f.hitCounter > 0)) {
        f.hitResult = 0;
        f.actionCounters[0] = 0;
    }
}

void Land(Dorrick& f) {
    // SetAction comes first because it runs OnActionStart; clearing the motion afterwards keeps
    // start values from leaving him moving on the floor.
    f.SetAction(kActionStandAlt);
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

// 300, 330
void UpdateNearA(Dorrick& f) {
    // Losing the floor does not end the tick: there is no return, so the rest of the handler still
    // runs, as in the basic actions.
    f.CheckGroundLost();
    SlideBrake(f, 0.5f);
    f.StepAnimationInto(kActionStand);
    if (f.FrameBegins(3)) {
        f.PlaySE(kSoundSwing);
        // This turns SlideBrake off for the ticks that follow; vx itself is not changed.
        f.dashMomentum = 0;
    }
}

void UpdateFarA(Dorrick& f) {
    f.CheckGroundLost();
    SlideBrake(f, 0.5f);
    HoldRelease(f, kButtonA);
    f.StepAnimationInto(kActionStand);
    // An unextended attack ends here, when sequence 0 has played out into sequence 1. Extend
    // enters the same sequence further down and returns at once, so this test has to stay above
    // it; otherwise a held attack would be cut off as it extends.
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        if (Extend(f, -15.0f, 130.0f))
            return;
        SpawnObject848(f, 0.0f, 0.0f, 0.0f, 0.0f, kBoxFirst);
    }
    if (f.FrameBegins(0, 5)) {
        f.PlaySE(kSoundSwing);
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(1, 1))
        SpawnObject848(f, 0.0f, 0.0f, 0.0f, 0.0f, kBoxSecond);
    if (f.FrameBegins(1, 2)) {
        f.PlaySE(kSoundSwing);
        f.dashMomentum = 0;
    }
}

void UpdateForwardA(Dorrick& f) {
    f.CheckGroundLost();
    HoldRelease(f, kButtonA);
    // Braking before the pushes below lets a new speed stand for its first tick. The 10.0 of the
    // short version then goes 9.5, 9.0 and would run out after 20 ticks, the 13.0 of the extended
    // one after 26.
    Brake(f, 0.5f);
    f.StepAnimationInto(kActionStand);
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4)) {
        if (Extend(f, -65.0f, 165.0f))
            return;
        f.vx = 10.0f;
    }
    if (f.FrameBegins(0, 6))
        f.PlaySE(kSoundHeavy);
    if (f.FrameBegins(1, 1))
        f.vx = 13.0f;
    if (f.FrameBegins(1, 3)) {
        f.PlaySE(kSoundHeavy);
        f.ThrowFragmentRing(f.AheadX(77.0f), f.y, 50.0f, 12.0f);
    }
}

void UpdateCrouchingA(Dorrick& f) {
    f.CheckGroundLost();
    SlideBrake(f, 0.6f);
    // He started from a crouch, so the attack returns to crouching, not to standing.
    f.StepAnimationInto(kActionCrouching);
    if (f.FrameBegins(3))
        f.PlaySE(kSoundSwing);
}

void UpdateDownForwardA(Dorrick& f) {
    f.CheckGroundLost();
    HoldRelease(f, kButtonA);
    f.StepAnimationInto(kActionCrouching);
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionCrouching);
        return;
    }
    if (f.sequenceIndex == 0) {
        if (f.vx > 0.0f)
            Brake(f, 0.75f);
        if (f.FrameBegins(0, 3)) {
            if (Extend(f, 0.0f, 50.0f))
                return;
            f.vx = 12.0f;
            f.PlaySE(kSoundHeavy);
        }
    }
    if (f.sequenceIndex == 1) {
        if (f.FrameBegins(1, 2)) {
            f.vx = 15.0f;
            f.PlaySE(kSoundHeavy);
        }
        // Frame 2 is inside this range, so the 15.0 set just above is already 14.5 at the end of
        // that tick. It reaches the floor of 10.0 after ten ticks and holds there through frame 7.
        if (f.frameIndex >= 2 && f.frameIndex <= 7) {
            f.vx -= 0.5f;
            if (f.vx < 10.0f)
                f.vx = 10.0f;
            // The ten ticks are counted from the start of the sequence, not from frame 2, so the
            // first ring comes at the first multiple of ten that falls within these frames.
            if (f.sequenceElapsed % 10 == 0)
                f.ThrowFragmentRing(f.AheadX(77.0f), f.y, 50.0f, 10.0f);
        }
        if (f.frameIndex >= 8)
            Brake(f, 0.3f);
    }
}

void UpdateDashA(Dorrick& f) {
    f.CheckGroundLost();
    // The 10.0 from the start row carries him at full speed until frame 5; the brake takes over
    // from there.
    if (f.frameIndex >= 5)
        Brake(f, 0.5f);
    f.StepAnimationInto(kActionStand);
    if (f.FrameBegins(5))
        f.PlaySE(kSoundHeavy);
}

void UpdateSecondA(Dorrick& f) {
    f.CheckGroundLost();
    Brake(f, 0.5f);
    // The start row gives this attack three hits and a cleared count, which is what lets one swing
    // connect repeatedly, five ticks apart.
    Rearm(f, 5);
    f.StepAnimationInto(kActionStand);
    if (f.FrameBegins(4)) {
        f.PlaySE(kSoundThrust);
        f.vx = 12.5f;
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(5))
        SpawnObject848(f, 122.0f, 133.0f, 0.0f, 0.0f, kHeld320);
}

void UpdateThirdA(Dorrick& f) {
    f.CheckGroundLost();
    if (f.frameIndex <= 6) {
        Brake(f, 0.5f);
    } else {
        // The recoil of frame 7 makes vx negative, and it is brought back up towards 0. Brake
        // cannot do this, since it stops at 0 and would wipe the recoil out. From a standstill,
        // -10.0 takes 20 ticks to fade.
        f.vx += 0.5f;
        if (f.vx > 0.0f)
            f.vx = 0.0f;
    }
    f.StepAnimationInto(kActionStand);
    if (f.FrameBegins(6)) {
        f.PlaySE(kSoundHeavy);
        SpawnObject848(f, 101.0f, 111.0f, 0.0f, 0.0f, kSpark321);
        f.ThrowFragmentRing(f.AheadX(101.0f), f.y, 50.0f, 12.0f);
    }
    if (f.FrameBegins(7)) {
        f.vx -= 10.0f;
        f.dashMomentum = 0;
    }
}

void UpdateJumpingA(Dorrick& f) {
    // The start row keeps the jump's motion, so the fall goes on under the attack, and touching
    // the floor ends it at whatever frame it has reached.
    if (FallStepLanded(f)) {
        Land(f);
        return;
    }
    Rearm(f, 2);
    f.StepAnimationInto(kActionFall);
    if (f.FrameBegins(1))
        f.PlaySE(kSoundSwing);
    if (f.FrameBegins(2))
        SpawnObject848(f, 63.0f, 53.0f, 0.0f, 0.0f, kHeld306);
}

void UpdateJumpingForwardA(Dorrick& f) {
    if (FallStepLanded(f)) {
        // Gravity is 0 from the start row until frame 12, so before that a touch of the floor just
        // stops the vertical speed and the attack plays on. From frame 12 the same touch lands
        // him.
        if (f.frameIndex >= 12) {
            Land(f);
            return;
        }
        f.vy = 0.0f;
    }
    f.StepAnimationInto(kActionFall);
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 5)) {
        f.PlayCharacterSE(kOwnSoundAirBurst);
        SpawnObject848(f, 96.0f, 127.0f, -10.0f, 20.0f, kBurst307);
    }
    if (f.FrameBegins(0, 12))
        f.ay = 0.6f;
}

void UpdateJumpingDownA(Dorrick& f) {
    HoldRelease(f, kButtonA);
    if (FallStepLanded(f)) {
        Land(f);
        return;
    }
    f.StepAnimationInto(kActionFall);
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        if (Extend(f, 20.0f, 105.0f))
            return;
        f.PlaySE(kSoundThrust);
        SpawnObject848(f, 40.0f, 47.0f, 0.0f, 0.0f, kHeld308);
    }
    if (f.FrameBegins(1, 1)) {
        f.PlaySE(kSoundThrust);
        // The extended version throws him back and up: 8.0 against a gravity of 0.5 rises for 16
        // ticks before he starts to drop.
        f.vx = -4.0f;
        f.vy = 8.0f;
        f.ay = 0.5f;
        // Both versions use the same object sequence; the second parameter, 1.0 here and 0.0
        // above, tells them apart.
        SpawnObject848(f, 40.0f, 47.0f, 0.0f, 1.0f, kHeld308);
    }
}

void UpdateJumpingUpA(Dorrick& f) {
    if (FallStepLanded(f)) {
        Land(f);
        return;
    }
    f.StepAnimationInto(kActionFall);
    if (f.FrameBegins(0, 4)) {
        f.PlayCharacterSE(kOwnSoundAirBurst);
        f.vx *= 0.5f;
        f.vy = 3.0f;
        // With no gravity FallStepLanded leaves vy at 3.0, so he climbs steadily until the
        // sequence 1 timer below gives gravity back.
        f.ay = 0.0f;
        SpawnObject848(f, 34.0f, 122.0f, -85.0f, 20.0f, kBurst309);
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 30) {
        f.NextSequence();
        // The climb now fades from 3.0 to 0 in six ticks and turns into a fall. Without this line
        // vy would stay at 3.0.
        f.ay = 0.5f;
    }
}

// Nothing starts 310; it is kept so that anything that does gets its run.
void Update310(Dorrick& f) {
    Rearm(f, 6, false);
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed == 0)
            f.vx = 15.0f;
        if (f.sequenceElapsed % 8 == 0)
            f.PlaySE(kSoundSwing);
        Rearm(f, 6, false);
        if (f.sequenceElapsed > 30) {
            f.NextSequence();
            f.vy = 6.0f;
            f.vx *= 0.5f;
        }
    }
    if (f.sequenceIndex == 2 && FallStepLanded(f)) {
        f.vy = 0.0f;
        f.y = f.GetFloorHeight();
        f.SetAction(kActionFall);
        return;
    }
    f.StepAnimationInto(kActionFall);
}

// Nothing starts 322 either (the chain stops at 321).
void Update322(Dorrick& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 6)
        Brake(f, 3.0f);
    f.StepAnimationInto(kActionStand);
    if (f.FrameBegins(4)) {
        f.vx = 15.0f;
        f.SpawnObject(kUnusedObject, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    if (f.FrameBegins(5)) {
        f.PlaySE(kSoundHeavy);
        f.dashMomentum = 0;
    }
}

}  // namespace

void Dorrick::UpdateMeleeNormal() {
    // The action is read once, so when a handler changes it through SetAction, the new action's
    // own handler waits for a later call.
    switch (action) {
        case 300:
        case 330:
            UpdateNearA(*this);
            return;
        case 301:
            UpdateFarA(*this);
            return;
        case 302:
            UpdateForwardA(*this);
            return;
        case 303:
            UpdateCrouchingA(*this);
            return;
        case 304:
            UpdateDownForwardA(*this);
            return;
        case 305:
            UpdateDashA(*this);
            return;
        case 306:
            UpdateJumpingA(*this);
            return;
        case 307:
            UpdateJumpingForwardA(*this);
            return;
        case 308:
            UpdateJumpingDownA(*this);
            return;
        case 309:
            UpdateJumpingUpA(*this);
            return;
        case 310:
            Update310(*this);
            return;
        case 320:
            UpdateSecondA(*this);
            return;
        case 321:
            UpdateThirdA(*this);
            return;
        case 322:
            Update322(*this);
            return;
        // An id added to this switch also needs a row in kActionStarts, or the hit count, re-arm
        // count and held flag its handler reads come from other start values.
        default:
            UpdateFallback();
            return;
    }
}
