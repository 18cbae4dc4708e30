/*
 * Plays a fighter and its objects with a few motions of their own, leaving the other shared
 * actions to the common code. OnActionStart gives an action its starting speeds and Update then
 * advances it: UpdateMovement is asked first, jumps go to UpdateJump, shared actions to the common
 * actions, and what remains plays its animation and returns to standing. HandleInput chooses the
 * next action, and the shot it spawns with action 500 runs by the object class's own Update.
 */
#include "support/test_fighter.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "fighter/character_object_manager.h"

void TestFighterObject::OnActionStart() {
    ClearActionState();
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
        // The counter reads 0 on the first update, which throws the one shot; after that this
        // branch only counts and never ends the thrower.
        if (objectCounters[0]++ == 0)
            CreateChildObject(kActionShot, x, y, direction, layer, nullptr, 0);
        return;
    }
    if (action == kActionShot) {
        // The animation's end is ignored, so the shot lives until it passes an edge: at x 5 with
        // direction -1 it moves by 8 to -3 and ends, while exactly 0 would still be alive.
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

namespace {

constexpr int8_t kAirMoves = 2;
constexpr int kButton6 = 5;

// A first-frame press, or the computer players' press (they write a count of 2 for one frame).
bool Pressed(int32_t counter) { return counter == 1 || counter == 2; }

bool InSharedRange(int16_t id) { return (id >= kActionFirstHurt && id <= 226) || (id >= 690 && id <= 799); }

}  // namespace

void TestFighter::OnActionStart() {
    switch (action) {
        case kActionWalkForward:
            vx = kWalkForwardSpeed;
            return;
        case kActionWalkBack:
            vx = kWalkBackSpeed;
            return;
        case 300:
        case 301:
        case 500:
            // Each attack hits once.
            vx = 0.0f;
            hitCounter = 1;
            hitResult = 0;
            return;
        case kActionMissing:
        case 695:
            vx = 0.0f;
            return;
        default:
            break;
    }
    OnCommonActionStart();
    // Its own take-offs: the air dashes and the high jumps leave at once.
    switch (action) {
        case 202:
        case 203:
            vx = action == 202 ? kAirDashSpeed : -kAirDashSpeed;
            // UpdateMovement takes 0.45 off vy each frame, so an air dash rises for eight updates
            // (down to 0.4) and starts to sink on the ninth.
            vy = 4.0f;
            ay = 0.45f;
            break;
        case 208:
        case 209:
        case 210:
            vx = action == 209 ? 8.0f : action == 210 ? -8.0f : 0.0f;
            vy = kHighJumpSpeed;
            ay = kGravity;
            break;
        default:
            break;
    }
}

void TestFighter::Land() {
    ClearMotion();
    y = GetFloorHeight();
    SetAction(kActionStandAlt);
}

void TestFighter::UpdateJump() {
    if (sequenceIndex == 0) {
        // Take-off: leaves the ground when the crouch has run.
        StepAnimation();
        // True only on the frame the crouch ends, so the take-off speeds are set once.
        if (sequenceIndex == 1) {
            vy = kJumpSpeed;
            vx = action == kActionJumpForward ? 5.0f : action == kActionJumpBack ? -4.0f : 0.0f;
            ay = kGravity;
        }
        return;
    }
    if (sequenceIndex == 1) {
        StepAnimation();
        vy -= ay;
        // The test for falling keeps a fighter still at floor height from landing right after
        // take-off: the first update here only brings vy from 16 to 15.2.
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

// The movement actions it runs itself; false leaves the action to the plain step.
bool TestFighter::UpdateMovement() {
    switch (action) {
        case kActionStand:
            // A dash's momentum slides out.
            if (dashMomentum) {
                // Clamping at zero makes the equality test below certain to be met: a vx of 8
                // loses 0.5 a frame and is gone after 16.
                vx = vx > 0.0f ? std::max(0.0f, vx - 0.5f) : std::min(0.0f, vx + 0.5f);
                if (vx == 0.0f)
                    dashMomentum = 0;
            }
            return false;
        case 200:
            vx = kDashSpeed;
            return false;
        case 201:
            vx = kBackDashSpeed;
            return false;
        case kActionFall:
        case 202:
        case 203:
        case 208:
        case 209:
        case 210:
            // A fall may begin without gravity, so it is filled in here; an air dash keeps its
            // lighter 0.45.
            if (ay == 0.0f)
                ay = kGravity;
            vy -= ay;
            if (vy < 0.0f && IsGrounded())
                Land();
            else if (StepAnimation() && action != kActionFall)
                SetAction(kActionFall);
            return true;
        default:
            return false;
    }
}

void TestFighter::Update() {
    // Hit stop holds everything below: gravity, the dash slide and the animation.
    if (hitStop != 0)
        return;
    if (UpdateMovement())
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
    // Action 695 lies in the shared range but RunsOwnAction claims it, so it goes on to the plain
    // step below and ends in standing.
    if (InSharedRange(action) && !RunsOwnAction(action)) {
        UpdateCommonAction();
        return;
    }
    if (StepAnimation()) {
        ++actionEnds;
        // Every action that ran through ends in standing (basic loops never report an end).
        if (action != kActionCrouching)
            SetAction(kActionStand);
    }
}

void TestFighter::UpdateComputerInput() {
    ++computerInputs;
    if (computerPlayer == ComputerPlayer::kA)
        UpdateComputerInputA();
    else if (computerPlayer == ComputerPlayer::kB)
        UpdateComputerInputB();
}

void TestFighter::HandleInput() {
    const int16_t level = CurrentSequence() != nullptr ? CurrentSequence()->cancelLevel : int16_t{0};
    const bool guarding = action >= kActionFirstGuard && action <= 158;
    // The card is tried before the other inputs, and it alone is also open to a guarding fighter.
    if (Pressed(buttons[kButton6]) && ((IsInBasicAction() && IsGrounded()) || guarding) && TryUseSystemCard(level))
        return;
    const bool jumping = action == kActionJumpUp || action == kActionJumpForward || action == kActionJumpBack;
    if (jumping && sequenceIndex == 1 &&
        (TryAirDashForward(level, false, kAirMoves, 0) || TryAirDashBack(level, false, kAirMoves, 0)))
        return;
    // The Try calls act as they are tested: one that succeeds has started its move, so the buttons
    // are not read. Jumps are shut out here even during their crouch and landing sequences.
    if (!IsInBasicAction() || !IsGrounded() || jumping || TryGroundDash(level, false) || TryHighJump(level, false))
        return;
    if (Pressed(buttons[0])) {
        SetAction(300);
    } else if (Pressed(buttons[1])) {
        SetAction(301);
    } else if (Pressed(buttons[2])) {
        SetAction(500);
        // The offset follows the facing: at x 500 with direction -1 the shot starts at 460.
        SpawnObject(TestFighterObject::kActionShot, x + 40.0f * static_cast<float>(direction), y + 60.0f, direction, 1,
                    nullptr, 0);
    } else if (Pressed(buttons[3])) {
        SetAction(kActionMissing);
    }
}
