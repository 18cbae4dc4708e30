/*
 * Runs the questions after a lost story battle as a small state machine. The constructor picks the
 * first state from the replay policy, and Update then takes one step per call. Each question uses
 * two states, one that opens the shared menu dialog and one that polls it, so the opening runs
 * once. The paths join at kAskContinue and, after a yes, end in a fade behind which the battle is
 * restarted. Without a manager the question shows 0, and nothing is counted or restarted.
 */
#include "frontend/menus/continue_menu.h"

#include <cstdio>

#include "frontend/menus/end_menu.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/config.h"
#include "script/battle_manager_story.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int32_t kFadeFrames = 60;

}  // namespace

CMenuContinue::CMenuContinue(CBattleManagerStory* manager) : manager_(manager) {
    design_.Load("data/menu/continue/continue.dat");
    // A battle lost again after a continue is no longer recorded: the replay was dealt with.
    if (manager_ == nullptr || manager_->continueUsed != 0)
        return;
    switch (GetConfig()->replaySavePolicy) {
        case kReplaySaveAll:
        case kReplaySaveOffline: {
            // A failed save is told before the question; a battle that is not recorded (a story
            // replay playing back) has nothing to save and nothing to tell.
            const bool recorded = GetReplayState() == kReplayRecording;
            // Only a failed save of a recorded match gives kReplayNotice; the dialog is opened
            // here because that state merely polls it.
            state_ = SaveMatchReplay() || !recorded ? kAskContinue : kReplayNotice;
            if (state_ == kReplayNotice)
                ShowMenuDialog(kReplaySaveFailedText);
            break;
        }
        case kReplaySaveAsk:
            state_ = kAskReplay;
            break;
        // Other policies leave state_ at its initial kAskContinue, so the menu goes straight to
        // the continue question.
        default:
            break;
    }
}

CMenuContinue::~CMenuContinue() {
    design_.Clear();
}

bool CMenuContinue::Update() {
    switch (state_) {
        case kAskReplay:
            ShowMenuYesNo(kAskSaveReplayText, true);
            state_ = kAskingReplay;
            break;
        case kAskingReplay:
            switch (UpdateMenuYesNo()) {
                case kMenuDialogCancelled:
                case kMenuAnswerNo:
                    state_ = kAskContinue;
                    break;
                case kMenuAnswerYes:
                    // The save runs while the text is being chosen; success and failure both pass
                    // through kReplayNotice.
                    ShowMenuDialog(SaveMatchReplay() ? kReplaySavedText : kReplaySaveFailedText);
                    state_ = kReplayNotice;
                    break;
                default:
                    break;
            }
            break;
        case kReplayNotice:
            if (UpdateMenuDialog() != kMenuDialogOpen)
                state_ = kAskContinue;
            break;
        case kAskContinue: {
            char text[128];
            std::snprintf(text, sizeof text, kContinueQuestionFormat,
                          manager_ != nullptr ? manager_->continuesLeft : 0);
            ShowMenuYesNo(text, true);
            state_ = kAskingContinue;
            break;
        }
        case kAskingContinue:
            switch (UpdateMenuYesNo()) {
                case kMenuDialogCancelled:
                case kMenuAnswerNo:
                    // The end menu opens over this one, which stays below it.
                    SetReplayState(kReplayOff);
                    PushMenu(new CMenuEnd(manager_));
                    break;
                case kMenuAnswerYes:
                    if (manager_ != nullptr) {
                        // Counted at the answer, before the fade. With continueUsed at 1 the
                        // constructor skips the replay when the battle is lost again.
                        --manager_->continuesLeft;
                        manager_->continueUsed = 1;
                    }
                    state_ = kFadeOut;
                    break;
                default:
                    break;
            }
            break;
        case kFadeOut:
            FadeScreenToColour(kOpaqueBlack, kFadeFrames);
            state_ = kFading;
            break;
        case kFading:
            // The battle restarts only once the fade has ended, so the change happens behind the
            // black; returning false then ends this menu.
            if (IsScreenFadingToColour())
                break;
            if (manager_ != nullptr)
                manager_->Continue();
            FadeScreenFromColour(kOpaqueBlack, kFadeFrames);
            return false;
    }
    return true;
}

void CMenuContinue::Draw() {
    design_.Draw();
    DrawMenuDialog();
}
