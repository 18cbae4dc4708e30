#include "support/test_fighter.h"

TestFighter::TestFighter(const MatchPlayer& block) : Character(block) {}

void TestFighter::OnActionStart() {
    switch (action) {
        case kActionWalkForward:
            vx = kWalkForwardSpeed;
            break;
        case kActionWalkBack:
            vx = kWalkBackSpeed;
            break;
        case kActionJumpUp:
        case kActionJumpForward:
        case kActionJumpBack:
            vx = 0.0f;
            vy = 0.0f;
            ay = kGravity;
            break;
        default:
            vx = 0.0f;
            break;
    }
}

void TestFighter::UpdateJump() {
    if (sequenceIndex == 0) {
        // Take-off: leaves the ground when the crouch has run.
        StepAnimation();
        if (sequenceIndex == 1) {
            vy = kJumpSpeed;
            vx = action == kActionJumpForward ? 5.0f : action == kActionJumpBack ? -4.0f : 0.0f;
        }
        return;
    }
    if (sequenceIndex == 1) {
        StepAnimation();
        vy -= ay;
        if (vy < 0.0f && IsGrounded()) {
            ClearMotion();
            y = GetFloorHeight();
            NextSequence();
        }
        return;
    }
    if (StepAnimation()) {
        ++actionEnds;
        SetAction(kActionStand);
    }
}

void TestFighter::Update() {
    if (hitStop != 0)
        return;
    switch (action) {
        case kActionJumpUp:
        case kActionJumpForward:
        case kActionJumpBack:
            UpdateJump();
            return;
        case kActionCrouchDown:
            if (StepAnimation())
                SetAction(kActionCrouching);
            return;
        case 301:
            // The looping middle sequence is left after six frames.
            if (sequenceIndex == 1 && sequenceElapsed >= 6) {
                NextSequence();
                return;
            }
            break;
        default:
            break;
    }
    if (StepAnimation()) {
        ++actionEnds;
        // Every action that ran through ends in standing (basic loops never report an end).
        if (action != kActionCrouching)
            SetAction(kActionStand);
    }
}

void TestFighter::HandleInput() {
    if (!IsInBasicAction() || !IsGrounded() || action == kActionJumpUp || action == kActionJumpForward ||
        action == kActionJumpBack)
        return;
    if (buttons[0] == 1)
        SetAction(300);
    else if (buttons[1] == 1)
        SetAction(301);
    else if (buttons[2] == 1)
        SetAction(500);
    else if (buttons[3] == 1)
        SetAction(kActionMissing);
}
