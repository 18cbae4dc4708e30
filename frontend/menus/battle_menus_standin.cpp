/*
 * Steps a menu of ten rows with the system input. Each frame acts on the first thing that applies,
 * in the order pending exit, up or down, left or right, decide, cancel, and ignores the rest.
 * Deciding on an exit row requests the exit and answers true, while the other rows and cancel
 * answer false.
 */
#include "frontend/menus/battle_menus_standin.h"

#include "battle/battle_manager_base.h"
#include "battle/practice_controller.h"
#include "frontend/system/music_front.h"
#include "frontend/system/scene_request.h"
#include "frontend/system/system_input.h"

namespace {

constexpr int32_t kCursorSound = 39;
constexpr int32_t kDecideSound = 40;
constexpr int32_t kCancelSound = 41;
constexpr uint8_t kEscKey = 1;
constexpr int32_t kTitleScene = 2;

bool EscPressed() {
    return IsKeyPressed(kEscKey, false, false, false);
}

// A cursor steps once in the frame its direction goes down.
int32_t Step(int32_t counter) {
    return counter == -1 ? -1 : counter == 1 ? 1 : 0;
}

int32_t Wrap(int32_t value, int32_t count) {
    // The remainder of a negative number is not positive in C++, hence the second step: going up
    // from row 0, -1 % 10 is -1, and adding 10 gives row 9.
    return count <= 0 ? 0 : ((value % count) + count) % count;
}

void RequestExit(CBattleManagerBase* manager, int32_t result) {
    if (manager != nullptr)
        manager->menuResult = result;
    else
        SetSceneRequest(kTitleScene);
}

bool PendingExit(const CBattleManagerBase* manager) {
    // A result other than 0 is an exit already chosen, so Update takes no further input that could
    // replace it.
    return manager != nullptr && manager->menuResult != 0;
}

}  // namespace

CMenuPractice::CMenuPractice(CBattleManagerBase* manager) : manager_(manager) {}

int32_t CMenuPractice::ValueCount(int32_t row) {
    // Weather (none and 19 choices), spirit, stance, position, guard, counter, recovery.
    static constexpr int32_t kCounts[kRows] = {1, 20, 7, 4, 17, 5, 2, 4, 1, 1};
    return row >= 0 && row < kRows ? kCounts[row] : 1;
}

bool CMenuPractice::Update() {
    if (PendingExit(manager_))
        return true;
    const SystemInput input = GetSystemInput();
    if (const int32_t step = Step(input.vertical); step != 0) {
        row_ = Wrap(row_ + step, kRows);
        PlaySE(kCursorSound);
        return true;
    }
    // A held up or down blocks this too: its counter no longer gives a step, but it is not 0.
    if (const int32_t step = Step(input.horizontal); step != 0 && input.vertical == 0) {
        PlaySE(kCursorSound);
        int32_t* setting =
            CPracticeControllerInstance != nullptr ? CPracticeControllerInstance->MenuSetting(row_) : nullptr;
        if (setting != nullptr)
            *setting = Wrap(*setting + step, ValueCount(row_));
        return true;
    }
    if (input.buttons[0] == 1) {
        PlaySE(kDecideSound);
        if (row_ == kRowToSelect || row_ == kRowToTitle) {
            RequestExit(manager_, row_ == kRowToSelect ? 1 : 2);
            return true;
        }
        // Deciding on a settings row ends here just as row 0 does.
        return false;
    }
    if (input.buttons[1] == 1 || EscPressed()) {
        PlaySE(kCancelSound);
        return false;
    }
    return true;
}
