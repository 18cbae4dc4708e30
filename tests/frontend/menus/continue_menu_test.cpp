/*
 * Checks what happens after a lost story match: the replay is dealt with first, by policy or by
 * question, and then the player is asked whether to continue. The menu takes its first state from
 * the replay policy, the replay state and the manager's record of a used continue. Yes takes one
 * continue from the manager, while no stops the recording and opens the end menu. Replay store,
 * settings and menu layer are shared by the process, so the fixture prepares them before the menu
 * is made and resets them afterwards.
 */
#include "frontend/menus/continue_menu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "frontend/menus/end_menu.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/config.h"
#include "game/save/replay_store.h"
#include "game/save/save_file.h"
#include "game/system_input.h"
#include "script/battle_manager_story.h"
#include "support/recording_graphics.h"
#include "support/scoped_data_set.h"

namespace {

// The continue menu over a story manager that is not fighting, with a recorded story match and
// a save folder of the test's own.
class ContinueMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.Mounted());
        // The process id in the name keeps test processes running at the same time out of each
        // other's folder. Leftovers are removed next, because an old replay directory would look
        // like a new save.
        folder = std::filesystem::path(::testing::TempDir()) / ("skyvault_continue_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SetSaveFolder(folder.string());
        InitSystemInput(0);
        GetMenuLayer().Init(GetInputCluster());
        SetGameModeForTesting(kModeStory);
        SetReplayState(kReplayRecording);
        // Gives the store a story replay with settings for its first match, so that a save has
        // something to write.
        GetReplayStore()->Reset(1, kModeStory);
        GetReplayStore()->StoreMatchSettings(0, *GetMatchSettings());
    }
    void TearDown() override {
        GetMenuLayer().Release();
        SetReplayState(kReplayOff);
        GetConfig()->replaySavePolicy = kReplaySaveAll;
        SetSaveFolder("");
        std::filesystem::remove_all(folder);
    }
    // The press goes to whatever is on top of the stack, so a dialog opened over the continue menu
    // gets it first. The button is down for one update only.
    static void Press(int32_t button) {
        GetInputCluster()->buttons[button] = 1;
        GetMenuLayer().Stack().Top()->Update();
        GetInputCluster()->buttons[button] = 0;
    }
    static std::string Question(int32_t left) {
        char text[128];
        std::snprintf(text, sizeof text, kContinueQuestionFormat, left);
        return text;
    }
    // The directory does not exist until a replay is saved, so its presence is the proof; the
    // policy test deletes it before each case.
    bool ReplaySaved() const { return std::filesystem::is_directory(folder / "replay"); }

    test_support::ScopedDataSet data;
    test_support::RecordingGraphics graphics;
    std::filesystem::path folder;
    CBattleManagerStory manager;
};

}  // namespace

TEST_F(ContinueMenu, TheFirstLossAsksAboutTheReplayAndTellsWhetherItWasSaved) {
    GetConfig()->replaySavePolicy = kReplaySaveAsk;
    // Handed over to the menu stack and not deleted here. The pointer is kept to update the menu
    // and read its state while dialogs lie on top of it.
    auto* menu = new CMenuContinue(&manager);
    PushMenu(menu);
    EXPECT_EQ(menu->GetState(), CMenuContinue::kAskReplay);
    menu->Update();
    EXPECT_EQ(MenuDialogText(), kAskSaveReplayText);
    EXPECT_EQ(MenuYesNoIndex(), 0) << "the replay question starts on Yes";
    Press(0);
    EXPECT_TRUE(ReplaySaved());
    EXPECT_EQ(MenuDialogText(), kReplaySavedText);
    // Closes the notice. The continue menu itself then needs one more update to put up its next
    // question.
    Press(0);
    menu->Update();
    EXPECT_EQ(MenuDialogText(), Question(CBattleManagerStory::kStartingContinues));
    EXPECT_EQ(menu->GetState(), CMenuContinue::kAskingContinue);
}

TEST_F(ContinueMenu, ThePolicyDealsWithTheReplayOnceAndNeverAgainAfterAContinue) {
    struct Case {
        uint8_t policy;
        uint8_t continueUsed;
        int32_t replayState;
        CMenuContinue::State wantState;
        bool wantSaved;
    };
    const Case cases[] = {
        {kReplaySaveAll, 0, kReplayRecording, CMenuContinue::kAskContinue, true},
        {kReplaySaveOffline, 0, kReplayRecording, CMenuContinue::kAskContinue, true},
        {kReplaySaveNone, 0, kReplayRecording, CMenuContinue::kAskContinue, false},
        {kReplaySaveAsk, 0, kReplayRecording, CMenuContinue::kAskReplay, false},
        {kReplaySaveAsk, 1, kReplayRecording, CMenuContinue::kAskContinue, false},
        {kReplaySaveAll, 1, kReplayRecording, CMenuContinue::kAskContinue, false},
        // A story replay playing back: nothing to save, and no failure to tell.
        {kReplaySaveAll, 0, kReplayPlayback, CMenuContinue::kAskContinue, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder / "replay");
        GetConfig()->replaySavePolicy = c.policy;
        SetReplayState(c.replayState);
        manager.continueUsed = c.continueUsed;
        // Built on the stack and not pushed or updated: the constructor alone chooses the state
        // and does any automatic save, and the dialog must wait for the first update.
        CMenuContinue menu(&manager);
        const std::string what = "policy " + std::to_string(c.policy) + " continued " +
                                 std::to_string(c.continueUsed) + " replay state " + std::to_string(c.replayState);
        EXPECT_EQ(menu.GetState(), c.wantState) << what;
        EXPECT_EQ(ReplaySaved(), c.wantSaved) << what;
        EXPECT_FALSE(IsMenuDialogShown()) << what;
    }
}

TEST_F(ContinueMenu, YesSpendsAContinueAndNoStopsTheRecordingAndOpensTheEndMenu) {
    GetConfig()->replaySavePolicy = kReplaySaveNone;
    manager.continuesLeft = 2;
    auto* menu = new CMenuContinue(&manager);
    PushMenu(menu);
    menu->Update();
    EXPECT_EQ(MenuDialogText(), Question(2));
    // Yes costs one continue, 2 to 1, and marks the run as continued. By the policy table above,
    // that mark keeps the second menu from asking about a replay.
    Press(0);
    EXPECT_EQ(manager.continuesLeft, 1);
    EXPECT_EQ(manager.continueUsed, 1);
    EXPECT_EQ(menu->GetState(), CMenuContinue::kFadeOut);

    auto* again = new CMenuContinue(&manager);
    PushMenu(again);
    again->Update();
    EXPECT_EQ(MenuDialogText(), Question(1));
    // The cancel button counts as no. It must end the recording, put the end menu on top and leave
    // the count at 1.
    Press(1);
    EXPECT_EQ(GetReplayState(), kReplayOff);
    EXPECT_NE(dynamic_cast<CMenuEnd*>(GetMenuLayer().Stack().Top()), nullptr);
    EXPECT_EQ(manager.continuesLeft, 1) << "declining spends nothing";
}
