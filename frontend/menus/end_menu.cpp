#include "frontend/menus/end_menu.h"

#include "battle/battle_manager_base.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/new_card_list.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/music_front.h"
#include "game/save/config.h"
#include "game/system_input.h"
#include "net/network_session.h"

namespace {

// What the battle does once the menu is done: 1 back to the select screen, 2 to the title.
constexpr int32_t kToSelect = 1;
constexpr int32_t kToTitle = 2;

enum class ReplayAction { Save, Skip, Ask };

// What the settings' replay choice does at the end of a recorded match. The choices are named by
// the kind of match (1 offline matches only, 2 network matches only, 4 asks after offline matches
// and saves no network match), so the two players of a network match read them as its watcher
// does: 0 and 2 save, the others save nothing and ask nothing. Offline, 0 and 1 save and 4 asks.
ReplayAction ActionAtEnd(uint8_t policy, int32_t mode) {
    if (mode == kModeNetHost || mode == kModeNetClient)
        return policy == kReplaySaveAll || policy == kReplaySaveNetwork ? ReplayAction::Save : ReplayAction::Skip;
    switch (policy) {
        case kReplaySaveAll:
        case kReplaySaveOffline:
            return ReplayAction::Save;
        case kReplaySaveAsk:
            return ReplayAction::Ask;
        default:
            return ReplayAction::Skip;
    }
}

}  // namespace

CMenuEnd::CMenuEnd(CBattleManagerBase* manager) : manager_(manager) {
    design_.Load("data/menu/result/result.dat");
    if (GetGameMode() == kModeChallenge) {
        // Cards do not count in a challenge; the replay question comes at once.
        state_ = kAsk;
        GetNewCardList().Clear();
    } else {
        state_ = kWaiting;
        GetNewCardList().Render();
    }
    // A question left open by the continue menu goes.
    HideMenuDialog();
    if (GetNetSession() != nullptr)
        GetMenuLayer().showSessionNames = 1;
}

CMenuEnd::~CMenuEnd() {
    design_.Clear();
    GetMenuLayer().showSessionNames = 0;
}

int32_t CMenuEnd::NewCardCount() const {
    return GetNewCardList().Count();
}

void CMenuEnd::Finish(int32_t battleResult) {
    state_ = kFinished;
    if (manager_ != nullptr)
        manager_->menuResult = battleResult;
    else
        SetSceneRequest(kToTitle);
}

void CMenuEnd::ShowSaveNotice(bool saved) {
    ShowMenuDialog(saved ? kReplaySavedText : kReplaySaveFailedText);
    state_ = kNotice;
}

void CMenuEnd::SaveAtOnce() {
    if (SaveMatchReplay())
        Finish(kToSelect);
    else
        ShowSaveNotice(false);
}

bool CMenuEnd::Update() {
    if (manager_ != nullptr && manager_->menuResult != 0)
        return true;
    const int32_t leave = GetGameMode() == kModeChallenge ? kToTitle : kToSelect;
    switch (state_) {
        case kWaiting: {
            const SystemInput input = GetSystemInput();
            if (input.buttons[0] != 1 && input.buttons[1] != 1 && !IsKeyPressed(kMenuEscKey, false, false, false))
                break;
            PlaySE(kMenuDecideSound);
            if (GetReplayState() != kReplayRecording) {
                Finish(kToSelect);
                break;
            }
            switch (ActionAtEnd(GetConfig()->replaySavePolicy, GetGameMode())) {
                case ReplayAction::Save:
                    SaveAtOnce();
                    break;
                case ReplayAction::Ask:
                    state_ = kAsk;
                    break;
                case ReplayAction::Skip:
                    Finish(kToSelect);
                    break;
            }
            break;
        }
        case kAsk:
            ShowMenuYesNo(kAskSaveReplayText, false);
            state_ = kAsking;
            break;
        case kAsking:
            switch (UpdateMenuYesNo()) {
                case kMenuDialogCancelled:
                case kMenuAnswerNo:
                    Finish(leave);
                    break;
                case kMenuAnswerYes:
                    ShowSaveNotice(SaveMatchReplay());
                    break;
                default:
                    break;
            }
            break;
        case kNotice:
            if (UpdateMenuDialog() != kMenuDialogOpen)
                Finish(leave);
            break;
        default:
            break;
    }
    return true;
}

void CMenuEnd::Draw() {
    design_.Draw();
    GetNewCardList().Draw();
    DrawMenuDialog();
}
