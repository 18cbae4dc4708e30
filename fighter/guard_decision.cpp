// Whether, and how, a fighter guards an attack that meets it.
#include "fighter/battle_link.h"
#include "battle/battle_state.h"
#include "engine/util/random.h"
#include "fighter/character.h"
#include "game/match_settings.h"

namespace {

// Bits of an attack's flag word that the guard decision reads.
constexpr uint32_t kAttackHigh = 0x2;          // a standing guard suits it
constexpr uint32_t kAttackLow = 0x4;           // a crouching guard suits it
constexpr uint32_t kAttackAirGuardable = 0x8;
constexpr uint32_t kAttackUnguardable = 0x10;
constexpr uint32_t kAttackMustGuardMatched = 0x40;
constexpr uint32_t kAttackNeedsStick = 0x80000;  // a held guard needs the stick held back
// Bits of the guarding fighter's frame.
constexpr uint32_t kFrameAirborne = 0x4;

// Guard results.
constexpr int32_t kNoGuard = 0;
constexpr int32_t kStandGuardMatched = 1;
constexpr int32_t kStandGuard = 2;
constexpr int32_t kCrouchGuardMatched = 3;
constexpr int32_t kCrouchGuard = 4;
constexpr int32_t kAirGuard = 5;
constexpr int32_t kGuardPoint = 6;

// Practice guard settings that fix the dummy's stance.
constexpr int32_t kDummyGuardStanding = 2;
constexpr int32_t kDummyGuardCrouching = 3;

// A computer guards with these chances (in 100) at difficulties 0 and 1, always above.
constexpr uint32_t kComputerGuardChance[] = {70, 95};

}  // namespace

int32_t Character::DecideGuard(uint32_t attackFlags) {
    const bool human = inputBinding != nullptr;
    const bool dummy = !human && controlMode == kControlPracticeDummy;
    const bool computer = !human && !dummy;
    // The stance a computer or the dummy takes for this attack.
    auto chooseStance = [&] {
        const int32_t setting = CurrentPracticeSettings().guardSetting;
        if (dummy && setting == kDummyGuardStanding)
            stickY = 0;
        else if (dummy && setting == kDummyGuardCrouching)
            stickY = 1;
        else
            stickY = (attackFlags & kAttackHigh) ? 0 : 1;
    };

    // 1.
    if ((attackFlags & kAttackUnguardable) || guardDisableTimer != 0)
        return kNoGuard;
    // 2.
    if (TestFrameFlags(kFrameGuardPoint))
        return kGuardPoint;
    // 3.
    if (!TestFrameFlags(kFrameCanGuard))
        return kNoGuard;
    if (IsInGuardAction()) {
        // 4.
        if (computer || dummy)
            chooseStance();
        else if (stickX == 0 && (attackFlags & kAttackNeedsStick))
            return kNoGuard;
    } else {
        // 5.
        bool guards = false;
        if (dummy) {
            stickX = 0;
            stickY = 0;
            guards = CurrentPracticeSettings().dummyGuarding > 0;
        } else if (computer) {
            const int32_t difficulty = BattleStateInstance.difficulty;
            if (difficulty == 0 || difficulty == 1)
                guards = RandomInt(100) < kComputerGuardChance[difficulty];
            else
                guards = true;
        }
        const bool opponentRight = target != nullptr && target->x > x;
        const bool opponentLeft = target != nullptr && target->x < x;
        if (guards) {
            stickX = opponentRight ? -1 : 1;  // away from the opponent
            chooseStance();
        }
        const bool towardOpponent = (stickX > 0 && opponentRight) || (stickX < 0 && opponentLeft);
        if (!autoGuard && (stickX == 0 || towardOpponent))
            return kNoGuard;
    }
    // 6.
    if (!IsGrounded() || TestFrameFlags(kFrameAirborne))
        return (attackFlags & kAttackAirGuardable) ? kAirGuard : kNoGuard;
    // 7.
    if (stickY > 0) {
        if (attackFlags & kAttackLow)
            return kCrouchGuardMatched;
        return (attackFlags & kAttackMustGuardMatched) ? kNoGuard : kCrouchGuard;
    }
    if (attackFlags & kAttackHigh)
        return kStandGuardMatched;
    return (attackFlags & kAttackMustGuardMatched) ? kNoGuard : kStandGuard;
}
