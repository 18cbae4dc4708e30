// The versus manager's input step, pause menus and replay speed-up.
#include "battle/battle_front_end.h"
#include "battle/battle_manager.h"

#include "battle/practice_controller.h"
#include "fighter/character.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/music_front.h"
#include "game/net_session.h"
#include "game/save/input_binding.h"
#include "game/save/replay_store.h"
#include "game/system_input.h"

namespace {

constexpr int32_t kCancelSound = 41;
constexpr uint8_t kEscKey = 1;
// The pause button of a player's binding (button 7).
constexpr int kPauseButton = 6;

// Replay key: button 2 leaves (the speed keys are the base's).
constexpr int kPlaybackLeaveButton = 1;

}  // namespace

int32_t CBattleManager::ReplayFramesThisTick() {
    // A spectator follows the match as it arrives: one frame per call, whatever is held.
    if (GetReplayState() != kReplayPlayback || GetGameMode() == kModeNetSpectator)
        return 1;
    const CInputManagerCluster& keys = *GetInputCluster();
    if (GetReplayStore()->IsPlaybackFinished() || IsKeyPressed(kEscKey, false, false, false) ||
        keys.buttons[kPlaybackLeaveButton] == 1)
        return -1;
    return ReplaySpeedFrames(keys);
}

void CBattleManager::PushPauseMenu() {
    PlaySE(kCancelSound);
    if (GetGameMode() == kModePractice)
        battle_front_end::OpenPracticeMenu(this);
    else
        battle_front_end::OpenPauseMenu(this);
}

void CBattleManager::UpdateInput() {
    const bool playback = GetReplayState() == kReplayPlayback;
    // 1.
    if (playback)
        GetReplayStore()->PlaybackFrame();
    // 2.
    if (CPracticeControllerInstance != nullptr)
        CPracticeControllerInstance->PlayBackDummyInput();
    // 3.
    for (Character* fighter : fighters)
        if (fighter != nullptr)
            fighter->SampleInput();
    // 4. Both players may pause in the same frame: two menus, the later one on top.
    if (CurrentNetSession() == nullptr && !playback) {
        for (Character* fighter : fighters) {
            const InputBinding* binding = fighter != nullptr ? fighter->inputBinding : nullptr;
            if (binding != nullptr && binding->manager != nullptr && binding->manager->buttons[kPauseButton] == 1)
                PushPauseMenu();
        }
    }
    // 5.
    if (CPracticeControllerInstance != nullptr)
        CPracticeControllerInstance->HandleKeys();
    // 6.
    if (GetReplayState() == kReplayRecording)
        GetReplayStore()->RecordFrame();
    // 7.
    if (CPracticeControllerInstance != nullptr)
        CPracticeControllerInstance->RecordDummyInput();
}
