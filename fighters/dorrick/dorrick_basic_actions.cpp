// Dorrick's standing, crouching, walking, jumping, falling and landing actions (0..10) and the
// get-ups after a knock-down (197 roll forward, 198 roll back, 199 in place).
#include "fighters/dorrick/dorrick.h"
#include "game/match_settings.h"

namespace {

constexpr float kWalkSpeed = 4.0f;
constexpr float kJumpSpeedY = 13.0f;
constexpr float kJumpGravity = 0.4f;
constexpr float kTopOfJump = 4.0f;
constexpr float kFallGravity = 0.6f;
constexpr float kSlideBrake = 0.5f;
constexpr int16_t kWakeUpInvulnerable = 3;
constexpr int16_t kActionGetUp = 199;

// The jumps' take-off speeds: up, forward, back (not the mirror of forward).
constexpr float kJumpSpeedX[3] = {0.0f, 3.0f, -4.0f};

// A dash's speed runs out by 0.5 a frame in either direction; the motion stops when it passes 0.
// Without a slide the fighter stands still.
void SlideBrake(Dorrick& f) {
    if (f.dashMomentum == 0) {
        f.ClearMotion();
        return;
    }
    if (f.vx > 0.0f) {
        f.vx -= kSlideBrake;
        if (f.vx < 0.0f) {
            f.ClearMotion();
            f.dashMomentum = 0;
        }
    } else if (f.vx < 0.0f) {
        f.vx += kSlideBrake;
        if (f.vx > 0.0f) {
            f.ClearMotion();
            f.dashMomentum = 0;
        }
    }
}

// 0..3: still, or sliding out of a dash. A pose that lost the floor falls and still runs the rest
// of its own frame.
void UpdateStill(Dorrick& f) {
    const int16_t pose = f.action;
    f.CheckGroundLost();
    if (pose == kActionStand && f.vx == 0.0f)
        f.dashMomentum = 0;
    SlideBrake(f);
    if (!f.StepAnimation())
        return;
    if (pose == kActionCrouchDown && f.frameIndex == 0)
        f.SetAction(kActionCrouching);
    else if (pose == kActionStandUp && f.frameIndex == 0)
        f.SetAction(kActionStand);
}

// A walk that lost the floor falls on at its walking speed.
void UpdateWalk(Dorrick& f) {
    const bool forward = f.action == kActionWalkForward;
    f.CheckGroundLost();
    f.SetSpeedX(forward ? kWalkSpeed : -kWalkSpeed);
    f.StepAnimation();
}

// Lands from a jump or a fall: on the floor wherever it is, all motion stopped.
void LandFromAir(Dorrick& f) {
    f.SetAction(kActionStandAlt);
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

void UpdateJump(Dorrick& f) {
    const int16_t jump = f.action;
    if (f.sequenceIndex == 0) {
        f.CheckGroundLost();
        if (f.dashMomentum == 0)
            f.ClearMotion();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            LandFromAir(f);
            return;
        }
    }
    if (f.sequenceIndex == 1 && f.vy < kTopOfJump)
        f.NextSequence();
    f.StepAnimation();
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(kJumpSpeedX[jump - kActionJumpUp]);
        f.vy = kJumpSpeedY;
        f.ay = kJumpGravity;
        f.dashMomentum = 0;
    }
}

void UpdateFall(Dorrick& f) {
    // A fall entered through the ground check from a handler that had stopped the motion.
    if (f.ay == 0.0f)
        f.ay = kFallGravity;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        LandFromAir(f);
        return;
    }
    f.StepAnimation();
}

void UpdateLanding(Dorrick& f) {
    f.CheckGroundLost();
    f.ClearMotion();
    if (f.StepAnimation())
        f.SetAction(f.stickY != 0 ? kActionCrouching : kActionStand);
}

void FaceOpponentExactly(Dorrick& f) {
    if (f.target == nullptr)
        return;
    if (f.target->x < f.x)
        f.direction = -1;
    else if (f.target->x > f.x)
        f.direction = 1;
}

// 197..199; one that lost the floor falls and still runs the rest of its own frame.
void UpdateGetUp(Dorrick& f) {
    const bool roll = f.action != kActionGetUp;
    f.CheckGroundLost();
    if (f.StepAnimation()) {
        if (f.controlMode == kControlStoryComputer) {
            f.SetAction(kActionStoryIdle);
            f.strikeInvulnerable = kWakeUpInvulnerable;
            f.projectileInvulnerable = kWakeUpInvulnerable;
            return;
        }
        f.SetAction(kActionStand);
        if (f.stickY > 0)
            f.SetAction(kActionCrouchDown);
        return;
    }
    if (roll && f.FrameBegins(6)) {
        FaceOpponentExactly(f);
        f.vx = 0.0f;
    } else if (!roll && f.FrameBegins(5)) {
        FaceOpponentExactly(f);
    }
}

}  // namespace

void Dorrick::UpdateBasicAction() {
    switch (action) {
        case kActionStand:
        case kActionCrouchDown:
        case kActionCrouching:
        case kActionStandUp:
            UpdateStill(*this);
            return;
        case kActionWalkForward:
        case kActionWalkBack:
            UpdateWalk(*this);
            return;
        case kActionJumpUp:
        case kActionJumpForward:
        case kActionJumpBack:
            UpdateJump(*this);
            return;
        case kActionFall:
            UpdateFall(*this);
            return;
        case kActionStandAlt:
            UpdateLanding(*this);
            return;
        case 197:
        case 198:
        case kActionGetUp:
            UpdateGetUp(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
