// Quessa's standing, crouching, walking, jumping, falling and landing actions (0..10) and the
// recoveries after a knock-down (197 forward, 198 backward, 199 in place).
#include "fighters/quessa/quessa.h"

namespace {

constexpr float kWalkForwardSpeed = 6.0f;
constexpr float kWalkBackSpeed = -5.0f;
constexpr float kJumpSpeedY = 16.0f;
constexpr float kJumpGravity = 0.75f;
constexpr float kFallGravity = 0.6f;
constexpr float kStandFriction = 0.5f;
constexpr int16_t kWakeUpInvulnerable = 3;

// The jumps' x speeds on leaving the floor: up, forward, back.
constexpr float kJumpSpeedX[3] = {0.0f, 5.0f, -4.0f};

// A recovery: the frame of sequence 0 that launches it (with its speeds), and the frame at
// which it turns toward the opponent. 199 does not leave the floor.
struct Recovery {
    int16_t action;
    int16_t launchFrame;  // -1: no launch
    float launchSpeedX;
    int16_t turnSequence;
    int16_t turnFrame;
};
constexpr Recovery kRecoveries[] = {
    {197, 5, 14.5f, 2, 3},
    {198, 4, -14.5f, 2, 3},
    {199, -1, 0.0f, 0, 12},
};
constexpr float kRecoverySpeedY = 6.0f;
constexpr float kRecoveryGravity = 0.5f;

// Standing, crouching and the transitions between them: still, or sliding out of a dash.
void UpdateStill(Quessa& f) {
    f.CheckGroundLost();
    if (f.action == kActionStand && f.vx == 0.0f)
        f.dashMomentum = 0;
    if (f.dashMomentum != 0)
        f.Slide(kStandFriction);
    else
        f.ClearMotion();
    if (!f.StepAnimation() || f.frameIndex != 0)
        return;
    if (f.action == kActionCrouchDown)
        f.SetAction(kActionCrouching);
    else if (f.action == kActionStandUp)
        f.SetAction(kActionStand);
}

void UpdateWalk(Quessa& f) {
    f.CheckGroundLost();
    f.SetSpeedX(f.action == kActionWalkForward ? kWalkForwardSpeed : kWalkBackSpeed);
    f.StepAnimation();
}

void UpdateJump(Quessa& f) {
    if (f.sequenceIndex == 0) {
        f.CheckGroundLost();
        if (f.dashMomentum == 0)
            f.ClearMotion();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.LandingTail();
            return;
        }
    }
    f.StepAnimation();
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(kJumpSpeedX[f.action - kActionJumpUp]);
        f.vy = kJumpSpeedY;
        f.ay = kJumpGravity;
        f.dashMomentum = 0;
    }
}

void UpdateFall(Quessa& f) {
    if (f.ay == 0.0f)
        f.ay = kFallGravity;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        f.LandingTail();
        return;
    }
    f.StepAnimation();
}

void UpdateLanding(Quessa& f) {
    f.CheckGroundLost();
    f.ClearMotion();
    if (f.StepAnimation())
        f.SetAction(f.stickY == 0 ? kActionStand : kActionCrouching);
}

void UpdateRecovery(Quessa& f, const Recovery& row) {
    const bool rolls = row.launchFrame >= 0;
    if (!rolls || (f.sequenceIndex == 0 && f.frameIndex < row.launchFrame) || f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (rolls && f.sequenceIndex <= 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(2);
            return;
        }
    }
    if (f.StepAnimation()) {
        if (f.controlMode == 2) {
            f.SetAction(kActionStoryIdle);
            f.strikeInvulnerable = kWakeUpInvulnerable;
            f.projectileInvulnerable = kWakeUpInvulnerable;
            return;
        }
        f.SetAction(f.stickY > 0 ? kActionCrouchDown : kActionStand);
        return;
    }
    if (rolls && f.FrameBegins(0, row.launchFrame)) {
        f.vy = kRecoverySpeedY;
        f.vx = row.launchSpeedX;
        f.ay = kRecoveryGravity;
    }
    if (f.FrameBegins(row.turnSequence, row.turnFrame))
        f.FaceOpponent();
}

}  // namespace

void Quessa::Slide(float friction) {
    if (vx > 0.0f) {
        vx -= friction;
        if (vx <= 0.0f) {
            dashMomentum = 0;
            ClearMotion();
        }
    } else if (vx < 0.0f) {
        vx += friction;
        if (vx >= 0.0f) {
            dashMomentum = 0;
            ClearMotion();
        }
    } else {
        dashMomentum = 0;
        ClearMotion();
    }
}

void Quessa::LandingTail() {
    SetAction(kActionStandAlt);
    y = GetFloorHeight();
    ClearMotion();
}

void Quessa::UpdateBasicAction() {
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
        default:
            break;
    }
    for (const Recovery& row : kRecoveries) {
        if (row.action == action) {
            UpdateRecovery(*this, row);
            return;
        }
    }
    UpdateFallback();
}
