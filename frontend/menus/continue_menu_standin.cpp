/*
 * Turns one decide or cancel into continuing or ending the lost story battle, without any dialog.
 * Answer does the bookkeeping and starts the fade, and Update waits for the black screen before it
 * restarts the battle. kFading can only be reached through Answer, which refuses a null manager,
 * so the restart uses manager_ unchecked.
 */
#include "frontend/menus/continue_menu_standin.h"

#include "battle/battle_manager_story.h"
#include "frontend/menus/end_menu.h"
#include "frontend/save/config.h"
#include "frontend/system/game_mode.h"
#include "frontend/system/game_system.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/music_front.h"
#include "frontend/system/system_input.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int32_t kFadeFrames = 60;
constexpr int32_t kDecideSound = 40;
constexpr uint8_t kEscKey = 1;

}  // namespace

CMenuContinue::CMenuContinue(CBattleManagerStory* manager) : manager_(manager) {
    // The replay is dealt with once: a battle lost again after a continue is no longer recorded.
    if (manager_ != nullptr && manager_->continueUsed == 0) {
        const uint8_t policy = GetConfig()->replaySavePolicy;
        if (policy == kReplaySaveAll || policy == kReplaySaveOffline)
            SaveMatchReplay();
    }
}

void CMenuContinue::Answer(bool continueGame) {
    // Answers count only while asking, so a second call cannot take another continue.
    if (state_ != kAsking || manager_ == nullptr)
        return;
    PlaySE(kDecideSound);
    if (!continueGame) {
        // The end menu opens over this one, which stays below it.
        SetReplayState(kReplayOff);
        // In kDeclined, Update ignores input and keeps returning true, so the menu stays beneath
        // the end menu.
        state_ = kDeclined;
        PushMenu(new CMenuEnd(manager_));
        return;
    }
    --manager_->continuesLeft;
    manager_->continueUsed = 1;
    FadeScreenToColour(kOpaqueBlack, kFadeFrames);
    state_ = kFading;
}

bool CMenuContinue::Update() {
    switch (state_) {
        case kAsking: {
            const SystemInput input = GetSystemInput();
            // Decide is tested first and wins when both buttons are pressed in one frame.
            if (input.buttons[0] == 1)
                Answer(true);
            else if (input.buttons[1] == 1 || IsKeyPressed(kEscKey, false, false, false))
                Answer(false);
            return true;
        }
        case kFading:
            if (IsScreenFadingToColour())
                return true;
            manager_->Continue();
            FadeScreenFromColour(kOpaqueBlack, kFadeFrames);
            return false;
        default:
            return true;
    }
}
