/*
 * Plays the end menu through button presses and reads the outcome from the scene request, the
 * number of replay files and the dialog text. A test records a match, sets the save policy and
 * only then builds the menu, so the menu meets a finished setup. Policies that save or skip by
 * themselves lead from one press to the title, while the asking policy and a failed save put a
 * dialog in between. The scene request outlives the menu, so the loops clear it between cases.
 */
#include "frontend/menus/end_menu.h"

#include "frontend/menus/menu_dialog.h"
#include "frontend/scenes/scene_ids.h"
#include "replay_menu_fixture.h"

namespace {

// The end menu opened by the title (no battle).
class EndMenu : public ReplayMenuTest {
protected:
    EndMenu() : ReplayMenuTest("skyvault_end_menu_") {}
    static void Decide(CMenuEnd& menu) { Press(menu, GetInputCluster()->buttons[0]); }
};

}  // namespace

TEST_F(EndMenu, AnyKeyLeavesAndThePolicySavesAtOnceOrNever) {
    struct Case {
        int32_t mode;
        uint8_t policy;
        int32_t replayState;
        int wantFiles;
    };
    // A network match's players save under "every match" and "network matches only" and are never
    // asked; offline, "offline matches only" saves too.
    const Case cases[] = {
        {kModeVersusComputer, kReplaySaveAll, kReplayRecording, 1},
        {kModeVersusComputer, kReplaySaveOffline, kReplayRecording, 1},
        {kModeVersusComputer, kReplaySaveNetwork, kReplayRecording, 0},
        {kModeVersusComputer, kReplaySaveNone, kReplayRecording, 0},
        {kModeVersusComputer, kReplaySaveAll, kReplayOff, 0},
        {kModeVersusComputer, kReplaySaveAsk, kReplayOff, 0},
        {kModeNetHost, kReplaySaveAll, kReplayRecording, 1},
        {kModeNetHost, kReplaySaveOffline, kReplayRecording, 0},
        {kModeNetClient, kReplaySaveNetwork, kReplayRecording, 1},
        {kModeNetClient, kReplaySaveNone, kReplayRecording, 0},
        {kModeNetHost, kReplaySaveAsk, kReplayRecording, 0},
    };
    // Counts are per case, not a running total: the first two rows both expect 1, so the files of
    // one round must be gone before the next is counted.
    for (const Case& c : cases) {
        Record(c.mode, true);
        // Set after Record so that the row's own state is what the menu finds; with kReplayOff
        // even kReplaySaveAll writes no file.
        SetReplayState(c.replayState);
        GetConfig()->replaySavePolicy = c.policy;
        CMenuEnd menu(nullptr);
        EXPECT_TRUE(menu.Update());
        EXPECT_EQ(GetSceneRequest(), kNoSceneRequest) << "it waits for a key";
        Decide(menu);
        EXPECT_EQ(GetSceneRequest(), kSceneTitle) << "mode " << c.mode << " policy " << int{c.policy};
        EXPECT_EQ(ReplayFiles(), c.wantFiles)
            << "mode " << c.mode << " policy " << int{c.policy} << " state " << c.replayState;
        EXPECT_FALSE(IsMenuDialogShown());
        // The scene request is still pending and the menu still takes input here, so a second save
        // would raise the count from 1 to 2.
        Decide(menu);
        EXPECT_EQ(ReplayFiles(), c.wantFiles) << "mode " << c.mode << " policy " << int{c.policy}
                                              << ": a second press before the scene leaves saves nothing more";
        SetSceneRequest(kNoSceneRequest);
    }
}

TEST_F(EndMenu, AskingSavesOnYesAndSaysTruthfullyWhetherTheSaveWorked) {
    struct Case {
        const char* name;
        int32_t mode;
        bool savable;
        int32_t answer;  // the dialog's input: 0 decide on the cursor, 1 cancel
        bool moveToYes;
        const char* wantNotice;  // null: no notice, the menu leaves at once
        int wantFiles;
    };
    const Case cases[] = {
        {"yes, saved", kModeVersusComputer, true, 0, true, kReplaySavedText, 1},
        {"yes, save failed", kModeVersusComputer, false, 0, true, kReplaySaveFailedText, 0},
        {"no (the cursor starts there)", kModeVersusComputer, true, 0, false, nullptr, 0},
        {"cancelled", kModeVersusComputer, true, 1, true, nullptr, 0},
        {"challenge, yes", kModeChallenge, true, 0, true, kReplaySavedText, 1},
    };
    for (const Case& c : cases) {
        Record(c.mode, c.savable);
        GetConfig()->replaySavePolicy = kReplaySaveAsk;
        CMenuEnd menu(nullptr);
        // A challenge reaches the question without a press; the other modes first need one decide.
        if (c.mode == kModeChallenge) {
            EXPECT_EQ(menu.GetState(), CMenuEnd::kAsk) << c.name << ": a challenge asks at once";
            EXPECT_EQ(menu.NewCardCount(), 0) << c.name;
        } else {
            Decide(menu);
        }
        menu.Update();
        ASSERT_TRUE(IsMenuDialogShown()) << c.name;
        EXPECT_EQ(MenuDialogText(), kAskSaveReplayText) << c.name;
        EXPECT_EQ(MenuYesNoIndex(), 1) << c.name << ": the question starts on No";
        // The cursor goes from 1 (No) one step left to Yes. The direction is let go before the
        // answer, so the frame with the button carries no movement.
        if (c.moveToYes) {
            GetInputCluster()->horizontal = -1;
            menu.Update();
            GetInputCluster()->horizontal = 0;
        }
        // Button 1 cancels wherever the cursor stands: the cancelled row moves to Yes first and
        // still expects no file.
        GetInputCluster()->buttons[c.answer] = 1;
        menu.Update();
        GetInputCluster()->buttons[c.answer] = 0;
        if (c.wantNotice != nullptr) {
            ASSERT_TRUE(IsMenuDialogShown()) << c.name;
            EXPECT_EQ(MenuDialogText(), c.wantNotice) << c.name;
            EXPECT_EQ(GetSceneRequest(), kNoSceneRequest) << c.name << ": the notice is confirmed first";
            Decide(menu);
        }
        EXPECT_FALSE(IsMenuDialogShown()) << c.name;
        EXPECT_EQ(GetSceneRequest(), kSceneTitle) << c.name;
        EXPECT_EQ(ReplayFiles(), c.wantFiles) << c.name;
        SetSceneRequest(kNoSceneRequest);
    }
}

// The save is tried within the deciding press, and its failure turns an immediate exit into a
// notice. Button 1 confirms the notice here, while the test above uses decide, so both must lead
// on to the title.
TEST_F(EndMenu, AFailedSaveAtOnceIsShownBeforeLeaving) {
    Record(kModeVersusComputer, false);
    GetConfig()->replaySavePolicy = kReplaySaveAll;
    CMenuEnd menu(nullptr);
    Decide(menu);
    ASSERT_TRUE(IsMenuDialogShown());
    EXPECT_EQ(MenuDialogText(), kReplaySaveFailedText);
    EXPECT_EQ(GetSceneRequest(), kNoSceneRequest);
    GetInputCluster()->buttons[1] = 1;
    menu.Update();
    GetInputCluster()->buttons[1] = 0;
    EXPECT_EQ(GetSceneRequest(), kSceneTitle);
}

TEST_F(EndMenu, DrawsItsPanelAndTheNotice) {
    Record(kModeVersusComputer, false);
    GetConfig()->replaySavePolicy = kReplaySaveAll;
    CMenuEnd menu(nullptr);
    // Forget drops the draws recorded so far, so each count covers one Draw call. The unsavable
    // match makes the decide below raise the notice.
    graphics.Forget();
    menu.Draw();
    const size_t panel = graphics.Draws<SpriteVertex>().size();
    EXPECT_GE(panel, 1u) << "the data set's result panel";
    Decide(menu);
    graphics.Forget();
    menu.Draw();
    EXPECT_EQ(graphics.Draws<SpriteVertex>().size(), panel + 2) << "the notice's frame and text over the panel";
}
