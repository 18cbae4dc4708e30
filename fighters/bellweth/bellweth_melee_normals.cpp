// Bellweth's close normals: the A attacks 300-305 and 330, the air A attacks 306-310, the A chain
// 320-322, and the dash and air attacks 408, 409 and 418. Each frame runs the steps of an attack
// in order: the floor check, the held button, the slide or the gravity and the landing, the
// animation step with its end action, then the events of the frame just begun.
//
// The jump into a held form ends the frame, as the high jumps' landing does; the air attacks'
// landings do not: the landing takes its first step in the frame she lands.
//
// Fields: actionFlags[0] the button still held (the lunges 302 and 304 turn into their burst of
// streaks when it is).
#include "fighter/attack_motion.h"
#include "fighters/bellweth/bellweth.h"
#include "fighters/bellweth/bellweth_ids.h"

using namespace bellweth_ids;

namespace {

constexpr int32_t kSoundLight = 27;
constexpr int32_t kSoundThrust = 28;
constexpr int32_t kSoundHeavy = 29;

// S3: a slide out of the dash runs down by `step`; once it passes 0 the slide is over.
void SlideDown(Bellweth& f, float step) {
    if (f.dashMomentum == 0 || f.vx <= 0.0f)
        return;
    f.vx -= step;
    if (f.vx < 0.0f) {
        f.vx = 0.0f;
        f.dashMomentum = 0;
    }
}

// The usual landing of the air attacks: the landing 10 on the floor, without gravity or fall.
void LandFromAttack(Bellweth& f) {
    f.SetAction(kActionStandAlt);
    f.y = f.GetFloorHeight();
    f.ay = 0.0f;
    f.vy = 0.0f;
}

// Gravity, and the landing on the floor; the frame goes on, and the step that follows is the
// landing's first.
void FallAndLand(Bellweth& f) {
    f.vy -= f.ay;
    if (f.HasLanded())
        LandFromAttack(f);
}

// 300, 330: after the slide's own decay a moving jab loses 0.5 more, with no floor at 0 (a slide
// that ends between 0 and 0.5 drifts back a little until the jab ends).
void UpdateJab(Bellweth& f) {
    f.CheckGroundLost();
    SlideDown(f, 0.5f);
    if (f.vx > 0.0f)
        f.vx -= 0.5f;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2)) {
        f.PlaySE(kSoundLight);
        f.dashMomentum = 0;
    }
}

// 302: a lunge; held at frame 4, the burst of streaks.
void UpdateLunge(Bellweth& f) {
    f.CheckGroundLost();
    f.TrackHeld(kButtonA);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.sequenceIndex == 0) {
        if (f.FrameBegins(0, 4) && f.actionFlags[0] != 0) {
            f.NextSequence();
            f.SpawnEffect(kHeldEffect, f.AheadX(246.0f), f.y + 90.0f, f.direction, 1);
            return;
        }
        if (f.FrameBegins(0, 1)) {
            f.PlaySE(kSoundHeavy);
            f.vx = 20.0f;
        }
        if (f.frameIndex >= 2)
            f.SlowBy(5.0f);
        return;
    }
    if (f.FrameBegins(1, 1)) {
        f.PlaySE(kSoundHeavy);
        f.StreakRing(45, 40, 10.0f, f.AheadX(228.0f), f.y);
    }
    f.SlowBy(5.0f);
}

// 303.
void UpdateCrouchingJab(Bellweth& f) {
    f.CheckGroundLost();
    if (f.dashMomentum > 0) {
        f.vx -= 0.6f;
        if (f.vx < 0.0f) {
            f.vx = 0.0f;
            f.dashMomentum = 0;
        }
    }
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(2))
        f.PlaySE(kSoundLight);
}

// 304: a low sweep; held at frame 3, the burst of streaks.
void UpdateSweep(Bellweth& f) {
    f.CheckGroundLost();
    f.TrackHeld(kButtonA);
    SlideDown(f, 0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        if (f.actionFlags[0] != 0) {
            f.NextSequence();
            f.SpawnEffect(kHeldEffect, f.AheadX(-45.0f), f.y + 40.0f, f.direction, 1);
        } else {
            f.PlaySE(kSoundHeavy);
        }
        return;
    }
    if (f.FrameBegins(1, 1)) {
        f.PlaySE(kSoundHeavy);
        f.StreakRing(45, 40, 10.0f, f.AheadX(228.0f), f.y);
    }
}

// 305: the slide out of the dash.
void UpdateDashSlide(Bellweth& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 2)
        f.SlowBy(0.75f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2))
        f.PlaySE(kSoundThrust);
}

// 306, 308, 309: air attacks that land into the landing and fall when they run out.
void UpdateAirStrike(Bellweth& f, int16_t soundFrame, int32_t sound) {
    FallAndLand(f);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.action == 309 && f.FrameBegins(0, 5)) {
        if (f.vy < 8.0f)
            f.vy = 8.0f;
        f.ay = 0.5f;
    }
    if (f.FrameBegins(0, soundFrame))
        f.PlaySE(sound);
}

// 307: a miss lands into its own recovery (sequence 1), a hit into the landing.
void UpdateAirLunge(Bellweth& f) {
    if (f.sequenceIndex == 0) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            // The landing goes on to the step in the same frame.
            if (f.hitResult == 0)
                f.SetSequence(1);
            else
                f.SetAction(kActionStandAlt);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 4))
        f.PlaySE(kSoundHeavy);
}

// 310: an air attack that lands into a short slide (sequence 1).
void UpdateLandingSlide(Bellweth& f) {
    if (f.sequenceIndex == 0) {
        f.vy -= f.ay;
        // The landing goes on: the slide of sequence 1 and the step run in the same frame.
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.y = f.GetFloorHeight();
            f.NextSequence();
        }
    }
    if (f.sequenceIndex == 1) {
        f.CheckGroundLost();
        f.SlowBy(0.5f);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 4))
        f.PlaySE(kSoundHeavy);
}

// 321, 322: the chain's later hits; 322 lunges at frame 8 and stops at 10.
void UpdateChainHit(Bellweth& f) {
    f.CheckGroundLost();
    if (f.action == 322)
        SlideDown(f, 0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.action == 321) {
        if (f.FrameBegins(0, 4))
            f.PlaySE(kSoundHeavy);
        return;
    }
    if (f.FrameBegins(0, 8)) {
        f.PlaySE(kSoundHeavy);
        f.vx = 15.0f;
    }
    if (f.FrameBegins(0, 10))
        f.vx = 0.0f;
}

// 408, 418: the slides out of the dash, braking by `brake`; the sound at `soundFrame`.
void UpdateDashAttack(Bellweth& f, float brake, int16_t end, int16_t soundFrame) {
    f.CheckGroundLost();
    f.SlowBy(brake);
    if (f.StepAnimationInto(end))
        return;
    if (f.FrameBegins(soundFrame)) {
        f.PlaySE(kSoundHeavy);
        if (f.action == 418)
            f.dashMomentum = 0;
    }
}

// 409: an air attack that falls to its landing.
void UpdateFallingStrike(Bellweth& f) {
    // The landing goes on to the step in the same frame.
    FallOrLand(f);
    f.StepAnimationInto(kActionFall);
}

}  // namespace

void Bellweth::TrackHeld(int button) {
    if (buttons[button] == 0)
        actionFlags[0] = 0;
}

void Bellweth::UpdateStepIn(int16_t stepFrame, int16_t strikeFrame, int32_t sound) {
    CheckGroundLost();
    if (action != 320)
        SlideDown(*this, 0.5f);
    if (frameIndex >= 7) {
        vx -= 0.5f;
        if (vx < 0.0f)
            vx = 0.0f;
    }
    if (StepAnimationInto(kActionStand))
        return;
    if (FrameBegins(stepFrame))
        vx = 10.0f;
    if (FrameBegins(strikeFrame)) {
        PlaySE(sound);
        dashMomentum = 0;
    }
    if (FrameBegins(7))
        vx *= 0.25f;
}

void Bellweth::UpdateMeleeNormal() {
    switch (action) {
        case 300:
        case 330:
            UpdateJab(*this);
            return;
        case 301:
            UpdateStepIn(3, 4, kSoundHeavy);
            return;
        case 320:
            UpdateStepIn(3, 5, kSoundThrust);
            return;
        case 302:
            UpdateLunge(*this);
            return;
        case 303:
            UpdateCrouchingJab(*this);
            return;
        case 304:
            UpdateSweep(*this);
            return;
        case 305:
            UpdateDashSlide(*this);
            return;
        case 306:
            UpdateAirStrike(*this, 4, kSoundThrust);
            return;
        case 307:
            UpdateAirLunge(*this);
            return;
        case 308:
            UpdateAirStrike(*this, 5, kSoundHeavy);
            return;
        case 309:
            UpdateAirStrike(*this, 6, kSoundHeavy);
            return;
        case 310:
            UpdateLandingSlide(*this);
            return;
        case 321:
        case 322:
            UpdateChainHit(*this);
            return;
        case 408:
            UpdateDashAttack(*this, 0.35f, kActionCrouching, 4);
            return;
        case 409:
            UpdateFallingStrike(*this);
            return;
        case 418:
            UpdateDashAttack(*this, 0.5f, kActionStand, 8);
            return;
        default:
            UpdateFallback();
            return;
    }
}
