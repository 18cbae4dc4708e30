#include "support/test_fighter.h"

#include "battle/battle_state.h"
#include "fighter/character_object_manager.h"

void TestFighterObject::OnActionStart() {
    vx = 0.0f;
    vy = 0.0f;
    for (int i = 0; i < 5; ++i) {
        objectValues[i] = 0.0f;
        objectCounters[i] = 0;
    }
    grazeCount = 0;
    clashCount = 0;
    hitCounter = 0;
    counterDamageFactor = 1.0f;
    forcedCounterHits = 0;
    if (action == kActionSparkle)
        InitSpiralEmitter();
    else if (action < kActionFirstObject || action > kActionLastOwn)
        OnCommonActionStart();
    else if (action == kActionShot)
        vx = kShotSpeed;
}

void TestFighterObject::Update() {
    ++updates;
    if (action == kActionSparkle) {
        UpdateSpiralEmitter();
        if (alive != 0 && StepAnimation())
            alive = 0;
        return;
    }
    if (action < kActionFirstObject || action > kActionLastOwn) {
        UpdateCommonAction();
        return;
    }
    if (action == kActionThrower) {
        if (objectCounters[0]++ == 0)
            CreateChildObject(kActionShot, x, y, direction, layer, nullptr, 0);
        return;
    }
    if (action == kActionShot) {
        StepAnimation();
        x += vx * static_cast<float>(direction);
        if (x < 0.0f || x > static_cast<float>(kStageWidth))
            alive = 0;
        return;
    }
    if (StepAnimation())
        alive = 0;
}

TestFighter::TestFighter(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<TestFighter, TestFighterObject>>(this);
}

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
    else if (buttons[2] == 1) {
        SetAction(500);
        SpawnObject(TestFighterObject::kActionShot, x + 40.0f * static_cast<float>(direction), y + 60.0f, direction, 1,
                    nullptr, 0);
    }
    else if (buttons[3] == 1)
        SetAction(kActionMissing);
}
