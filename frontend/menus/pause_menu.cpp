/*
 * Runs the pause list of a battle and turns the chosen way out into an exit request on the battle
 * manager. The game mode picks the design and the rows; Update drives a small state machine from
 * the list through an optional save question to a notice of the result. Leave decides whether a
 * replay is saved, asked about or passed over, and SetRequest hands the request on. Once the
 * request is set, Update does nothing more and keeps the menu open.
 */
#include "frontend/menus/pause_menu.h"

#include "battle/battle_manager_base.h"
#include "frontend/menus/key_config_menu.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/replay_notices.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/music_front.h"
#include "game/save/config.h"
#include "game/system_input.h"

namespace {

// The battle's exit requests: 1 towards the select screen, 2 to the title.
constexpr int32_t kRequestSelect = 1;
constexpr int32_t kRequestTitle = 2;

}  // namespace

CMenuBattle::CMenuBattle(CBattleManagerBase* manager) : manager_(manager) {
    const char* designFile = "data/menu/battle/pause.dat";
    // items_ must list the rows in the order the chosen design shows them, since a row number is
    // the index into both.
    switch (GetGameMode()) {
        case kModeStory:
        case kModeArcade:
        case kModeVersusComputer:
            designFile = "data/menu/battle/pauseStory.dat";
            items_ = {kResume, kKeyConfig1, kToSelect, kToTitle};
            break;
        case kModeChallenge:
            designFile = "data/menu/battle/pausePractice.dat";
            items_ = {kResume, kKeyConfig1, kToTitle};
            break;
        default:
            items_ = {kResume, kKeyConfig1, kKeyConfig2, kToSelect, kToTitle};
            break;
    }
    design_.Load(designFile);
    for (size_t row = 0; row < items_.size(); ++row) {
        // Row objects are numbered in tens: row 0 is object 100, row 3 is object 130. A missing
        // object is stored as null to keep the indices in line with items_.
        CDesignObjectBase* object = design_.FindObject(100 + 10 * static_cast<int32_t>(row));
        if (object != nullptr)
            object->visible = 1;
        rowObjects_.push_back(object);
    }
    cursor_.InitVertical(GetInputCluster(), static_cast<int32_t>(items_.size()), 0);
}

CMenuBattle::~CMenuBattle() {
    design_.Clear();
}

void CMenuBattle::SetRequest(int32_t item) {
    // Any item other than kToSelect counts as the way to the title.
    const int32_t request = item == kToSelect ? kRequestSelect : kRequestTitle;
    if (manager_ != nullptr)
        manager_->menuResult = request;
    else
        SetSceneRequest(kRequestTitle);
}

void CMenuBattle::Leave(int32_t item) {
    // Unless a match is being recorded there is nothing to save, so the request goes out at once.
    if (GetReplayState() != kReplayRecording) {
        SetRequest(item);
        return;
    }
    switch (GetConfig()->replaySavePolicy) {
        // Both policies save without asking, and the request follows whether or not the save
        // succeeds.
        case kReplaySaveAll:
        case kReplaySaveOffline:
            SaveMatchReplay();
            SetRequest(item);
            break;
        case kReplaySaveAsk:
            // The state is built from the item: kToSelect (3) gives 30, kAskBeforeSelect, and
            // kToTitle (4) gives 40, kAskBeforeTitle. Changing either enum breaks this.
            state_ = static_cast<int8_t>(item * 10);
            ShowMenuYesNo(item == kToSelect ? kAskSaveBeforeSelectText : kAskSaveBeforeTitleText, false);
            break;
        // Under any other policy the match is left without a save.
        default:
            SetRequest(item);
            break;
    }
}

bool CMenuBattle::Update() {
    // A request is already waiting for the battle, so no further input may change it.
    if (manager_ != nullptr && manager_->menuResult != 0)
        return true;
    switch (state_) {
        case kList: {
            if (cursor_.Step())
                PlaySE(kMenuCursorSound);
            const SystemInput input = GetSystemInput();
            if (input.buttons[0] == 1) {
                PlaySE(kMenuDecideSound);
                // The cursor gives a row, not an item: row 2 is kToTitle in challenge mode but
                // kToSelect in story mode.
                const int32_t item = items_[static_cast<size_t>(cursor_.index)];
                switch (item) {
                    case kResume:
                        return false;
                    case kKeyConfig1:
                    case kKeyConfig2: {
                        const int32_t player = item == kKeyConfig1 ? 0 : 1;
                        PushMenu(new CProfileKeyConfig(GetPlayerProfile(player), player));
                        return true;
                    }
                    default:
                        Leave(item);
                        return true;
                }
            }
            if (input.buttons[1] == 1 || IsKeyPressed(kMenuEscKey, false, false, false)) {
                PlaySE(kMenuCancelSound);
                return false;
            }
            return true;
        }
        case kAskBeforeSelect:
        case kAskBeforeTitle: {
            const int32_t item = state_ == kAskBeforeSelect ? kToSelect : kToTitle;
            switch (UpdateMenuYesNo()) {
                // Cancelling calls off the leaving itself and goes back to the list; answering no
                // leaves without saving.
                case kMenuDialogCancelled:
                    state_ = kList;
                    break;
                case kMenuAnswerNo:
                    state_ = kList;
                    SetRequest(item);
                    break;
                case kMenuAnswerYes:
                    // The notice state is the asking state plus one: 30 becomes 31, 40 becomes 41,
                    // so the destination is kept while the message is up.
                    state_ = static_cast<int8_t>(state_ + 1);
                    // The save runs here, before the dialog opens, and its result picks the text.
                    ShowMenuDialog(SaveMatchReplay() ? kReplaySavedText : kReplaySaveFailedText);
                    break;
                default:
                    break;
            }
            return true;
        }
        case kNoticeBeforeSelect:
        case kNoticeBeforeTitle:
            // The request waits until the player has closed the message.
            if (UpdateMenuDialog() != kMenuDialogOpen)
                SetRequest(state_ == kNoticeBeforeSelect ? kToSelect : kToTitle);
            return true;
        default:
            return true;
    }
}

void CMenuBattle::Draw() {
    const size_t row = static_cast<size_t>(cursor_.index);
    if (row < rowObjects_.size() && rowObjects_[row] != nullptr)
        DrawMenuCursor(rowObjects_[row]->x, rowObjects_[row]->y + 5.0f, 256.0f);
    design_.Draw();
    // Drawn last, so that a question or notice lies over the list.
    DrawMenuDialog();
}
