/*
 * Turns the sampled stick and buttons into a fighter's shared actions, and its speeds into a
 * position. ProcessInput runs basic movement, air recovery, buffer expiry and then the fighter's
 * own HandleInput, so own moves see the action the shared rules have just chosen. ApplyMovement
 * later adds the speeds, which are kept relative to the facing, and then applies walls, the stage
 * clamp and the floor. Both do nothing during hit stop or while the opponent's freeze runs.
 */
#include "fighter/character.h"

#include "battle/battle_state.h"
#include "engine/gfx/texture_manager.h"
#include "engine/util/random.h"
#include "fighter/battle_link.h"
#include "game/game_mode.h"
#include "game/match_settings.h"

void Character::ClearMotion() {
    vx = 0.0f;
    vy = 0.0f;
    ax = 0.0f;
    ay = 0.0f;
}

void Character::FaceOpponent() {
    if (target == nullptr)
        return;
    if (target->x > x)
        direction = 1;
    else if (target->x < x)
        direction = -1;
}

void Character::HandleBasicMovement() {
    // 1.
    if (IsGrounded()) {
        airActionCount = 0;
        airDashCount = 0;
    }
    // 2.
    if (currentSequence == nullptr || currentSequence->level != 0 || !IsGrounded() || action == kActionJumpUp ||
        action == kActionJumpForward || action == kActionJumpBack)
        return;
    // Asks for an action only when another one is running, so a direction held for many frames
    // does not call SetAction each time.
    auto change = [this](int16_t next) {
        if (action != next)
            SetAction(next);
    };
    if (stickY < 0) {
        // 3. Jumps.
        FaceOpponent();
        // stickX is in stage terms and direction is 1 or -1, so the product is positive toward the
        // facing: stickX -3 while facing left gives 3, a forward jump. FaceOpponent has to come
        // first for that.
        if (stickX == 0)
            change(kActionJumpUp);
        else if (stickX * direction > 0)
            change(kActionJumpForward);
        else
            change(kActionJumpBack);
    } else if (stickY > 0) {
        // 4. Crouch.
        if (action != kActionCrouchDown && action != kActionCrouching)
            SetAction(kActionCrouchDown);
        FaceOpponent();
    } else if (stickX != 0) {
        // 5. Walk.
        FaceOpponent();
        change(stickX * direction > 0 ? kActionWalkForward : kActionWalkBack);
        FaceOpponent();
    } else {
        // 6. Neutral.
        if (action == kActionCrouchDown || action == kActionCrouching)
            SetAction(kActionStandUp);
        else if (action != kActionStand && action != kActionStandUp && action != kActionStandAlt)
            SetAction(kActionStand);
        FaceOpponent();
    }
}

void Character::TryAirRecovery() {
    // 1.
    if (TestFrameFlags(kFrameNoAirRecovery) != 0 || comboLimit >= 100 || life <= 0 || IsGrounded())
        return;
    // 2.
    if (airRecoveryDelay != 0) {
        // The frame that brings the delay to 0 still returns: a delay of 3 lets the fighter
        // recover on the fourth call.
        --airRecoveryDelay;
        return;
    }
    auto recover = [this](int16_t next) {
        comboLimit = 0;
        FaceOpponent();
        SetAction(next);
    };
    if (inputBinding != nullptr || controlMode != kControlPracticeDummy) {
        // 3. A player or a computer player: any direction with a button.
        const bool button = buttons[0] != 0 || buttons[1] != 0 || buttons[2] != 0 || buttons[3] != 0;
        if (stickX != 0 && button) {
            comboLimit = 0;
            FaceOpponent();
            SetAction(stickX * direction > 0 ? kActionAirRecoveryForward : kActionAirRecoveryBack);
        }
        return;
    }
    // 4. The practice dummy, by its recovery setting.
    const int32_t setting = CurrentPracticeSettings().recoverySetting;
    switch (setting) {
        case 0:
            recover(kActionAirRecoveryForward);
            break;
        case 1:
            recover(kActionAirRecoveryBack);
            break;
        case 2: {
            // Relies on the backward action's id following the forward one's, 180 and 181.
            const int16_t next = static_cast<int16_t>(kActionAirRecoveryForward + static_cast<int32_t>(RandomInt(2)));
            recover(next);
            break;
        }
        default:
            break;
    }
}

void Character::ProcessInput() {
    // 1.
    if (hitStop != 0 || (target != nullptr && target->opponentFreeze != 0))
        return;
    // 2.
    if (action < kActionFirstHurt) {
        HandleBasicMovement();
        if (comboLimitHold == 0)
            comboLimit = 0;
    }
    // 3.
    if (IsInHurtAction() && y > 0.0f)
        TryAirRecovery();
    // 4.
    if (action < kActionFirstAttack && bufferedInputTimer <= 6)
        ClearButtonBuffer();
    // 5.
    HandleInput();
}

void Character::ApplyMovement() {
    // 1.
    if (hitStop != 0 || (target != nullptr && target->opponentFreeze != 0))
        return;
    const float opponentPush = target != nullptr ? target->pushOpponentX : 0.0f;
    const float facing = static_cast<float>(direction);
    if (clampToStage) {
        // 2.
        const float dx = (pushX + vx + opponentPush) * facing * speedFactorX;
        // dx is already in stage terms here: vx -10 while facing left gives 10. A wall side of 1
        // refuses a negative dx and -1 a positive one, so a fighter at a wall can still move away
        // from it. The clamp below runs even when the step was refused.
        const bool intoWall = static_cast<float>(GetWallSide()) * dx < 0.0f;
        if (!intoWall && !IsBlockedByFloor(dx))
            x += dx;
        if (x < kStageMinX)
            x = kStageMinX;
        if (x > kStageMaxX)
            x = kStageMaxX;
    } else {
        // 3.
        x += (vx + opponentPush) * facing * speedFactorX;
    }
    // 4.
    y += vy * speedFactorY;
    // 5.
    if (snapToFloor && IsGrounded())
        y = GetFloorHeight();
}
