// Vantor's standing, crouching, walking, jumping, falling and landing actions (0..10) and the
// wake-ups after a knock-down (197 roll forward, 198 roll back, 199 stand up in place).
#include "fighters/vantor/vantor.h"
#include "frontend/system/match_settings.h"

namespace {

constexpr float kWalkSpeed = 4.5f;
constexpr float kJumpSpeedY = 15.0f;
constexpr float kJumpGravity = 0.55f;
constexpr float kFallGravity = 0.6f;
constexpr float kSlideBrake = 0.5f;
constexpr float kRollSpeedX = 12.5f;
constexpr float kRollSpeedY = 4.5f;
constexpr float kRollGravity = 0.35f;
constexpr int16_t kWakeUpInvulnerable = 3;
constexpr int16_t kActionRollForward = 197;
constexpr int16_t kActionRollBack = 198;
constexpr int16_t kActionGetUp = 199;

// The two-sided slide step: a dash's speed runs out by 0.5 a frame in either direction; the
// motion stops when it passes 0.
void Slide(Vantor& f) {
    if (f.vx > 0.0f) {
        f.vx -= kSlideBrake;
        if (f.vx < 0.0f) {
            f.ClearMotion();
            f.dashMomentum = 0;
        }
    }
    if (f.vx < 0.0f) {
        f.vx += kSlideBrake;
        if (f.vx > 0.0f) {
            f.ClearMotion();
            f.dashMomentum = 0;
        }
    }
}

// Standing, crouching and the transitions between them: still, or sliding out of a dash.
void StandStill(Vantor& f) {
    if (f.dashMomentum)
        Slide(f);
    else
        f.ClearMotion();
}

void UpdateStill(Vantor& f) {
    f.CheckGroundLost();
    if (f.action == kActionStand && f.vx == 0.0f)
        f.dashMomentum = 0;
    StandStill(f);
    if (!f.StepAnimation())
        return;
    if (f.action == kActionCrouchDown)
        f.SetAction(kActionCrouching);
    else if (f.action == kActionStandUp)
        f.SetAction(kActionStand);
}

void UpdateWalk(Vantor& f) {
    f.CheckGroundLost();
    f.SetSpeedX(f.action == kActionWalkForward ? kWalkSpeed : -kWalkSpeed);
    f.StepAnimation();
}

// Lands from a jump or a fall: on the floor wherever it is, all motion stopped.
void LandFromAir(Vantor& f) {
    f.SetAction(kActionStandAlt);
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

void UpdateJump(Vantor& f) {
    if (f.sequenceIndex == 0) {
        f.CheckGroundLost();
        if (f.sequenceIndex == 0 && !f.dashMomentum)
            f.ClearMotion();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            LandFromAir(f);
            return;
        }
    }
    f.StepAnimation();
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(f.action == kActionJumpForward ? 4.0f : f.action == kActionJumpBack ? -4.0f : 0.0f);
        f.vy = kJumpSpeedY;
        f.ay = kJumpGravity;
        f.dashMomentum = 0;
    }
}

void UpdateFall(Vantor& f) {
    // A fall entered through the ground check from a handler that then stopped the motion.
    if (f.ay == 0.0f)
        f.ay = kFallGravity;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        LandFromAir(f);
        return;
    }
    f.StepAnimation();
}

void UpdateLanding(Vantor& f) {
    f.CheckGroundLost();
    f.ClearMotion();
    if (f.StepAnimation())
        f.SetAction(f.stickY != 0 ? kActionCrouching : kActionStand);
}

void UpdateWakeUp(Vantor& f) {
    const bool roll = f.action != kActionGetUp;
    if (roll) {
        if ((f.sequenceIndex == 0 && f.frameIndex <= 2) || f.sequenceIndex == 2)
            f.CheckGroundLost();
        if (f.sequenceIndex == 0 || f.sequenceIndex == 1)
            f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(2);
            return;
        }
    } else {
        f.CheckGroundLost();
    }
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
    if (f.FrameBegins(2, roll ? 4 : 2) && f.target != nullptr) {
        if (f.target->x < f.x)
            f.direction = -1;
        else if (f.target->x > f.x)
            f.direction = 1;
    }
    if (roll && f.FrameBegins(0, 3)) {
        f.vy = kRollSpeedY;
        f.vx = f.action == kActionRollForward ? kRollSpeedX : -kRollSpeedX;
        f.ay = kRollGravity;
    }
}

}  // namespace

void Vantor::UpdateBasicAction() {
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
        case kActionRollForward:
        case kActionRollBack:
        case kActionGetUp:
            UpdateWakeUp(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
