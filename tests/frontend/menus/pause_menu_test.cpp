/*
 * Drives the pause menu over a stub battle manager, whose menuResult receives the request to
 * leave: 1 for the character select, 2 for the title, 0 for none. The game mode decides the rows,
 * so it is set before a menu is built. Leaving may first save the replay, ask about it or show a
 * notice, and the request is set only when that is over. Closing the menu to resume sets no
 * request.
 */
#include "frontend/menus/pause_menu.h"

#include "frontend/menus/key_config_menu.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/replay_notices.h"
#include "platform/input/dik_codes.h"
#include "replay_menu_fixture.h"
#include "support/stub_battle_manager.h"

namespace {

class PauseMenu : public ReplayMenuTest {
protected:
    PauseMenu() : ReplayMenuTest("skyvault_pause_menu_") {}
    static bool Decide(CMenuBattle& menu) { return Press(menu, GetInputCluster()->buttons[0]); }
    static bool Cancel(CMenuBattle& menu) { return Press(menu, GetInputCluster()->buttons[1]); }
    static bool Down(CMenuBattle& menu) { return Press(menu, GetInputCluster()->vertical); }
    static bool Left(CMenuBattle& menu) { return Press(menu, GetInputCluster()->horizontal, -1); }
    // Finds a row by its item, since the same item sits in different rows depending on the mode.
    // Five presses are enough for the longest list, and the limit turns a missing item into a
    // failed check instead of an endless loop.
    static void DownTo(CMenuBattle& menu, int32_t item) {
        for (int32_t n = 0; n < 5 && menu.Items()[static_cast<size_t>(menu.Row())] != item; ++n)
            Down(menu);
        ASSERT_EQ(menu.Items()[static_cast<size_t>(menu.Row())], item);
    }

    StubBattleManager manager;
};

}  // namespace

TEST_F(PauseMenu, TheRowsDependOnTheModeAndResumeCancelOrEscClose) {
    struct Case {
        int32_t mode;
        std::vector<int32_t> items;
    };
    using M = CMenuBattle;
    const Case cases[] = {
        {kModeStory, {M::kResume, M::kKeyConfig1, M::kToSelect, M::kToTitle}},
        {kModeVersusComputer, {M::kResume, M::kKeyConfig1, M::kToSelect, M::kToTitle}},
        {kModeChallenge, {M::kResume, M::kKeyConfig1, M::kToTitle}},
        {kModeVersusPlayers, {M::kResume, M::kKeyConfig1, M::kKeyConfig2, M::kToSelect, M::kToTitle}},
    };
    for (const Case& c : cases) {
        SetGameModeForTesting(c.mode);
        CMenuBattle menu(&manager);
        EXPECT_EQ(menu.Items(), c.items) << "mode " << c.mode;
        // Moves off the resume row first, so cancel and Esc are seen to close the menu from
        // another row.
        EXPECT_TRUE(Down(menu));
        EXPECT_EQ(menu.Row(), 1);
        EXPECT_FALSE(Cancel(menu)) << "mode " << c.mode;
        SetKeyState(platform::dik::Escape, 1);
        EXPECT_FALSE(menu.Update()) << "mode " << c.mode;
        SetKeyState(platform::dik::Escape, 0);
        // A new menu starts on row 0, which is resume in each of these modes.
        CMenuBattle resume(&manager);
        EXPECT_FALSE(Decide(resume)) << "mode " << c.mode;
        EXPECT_EQ(manager.menuResult, 0);
    }
}

TEST_F(PauseMenu, LeavingDealsWithTheReplayByThePolicyAndTheRecording) {
    struct Case {
        const char* name;
        int32_t item;
        uint8_t policy;
        int32_t replayState;
        bool savable;
        int32_t answer;  // 0 no question; 1 yes; 2 no; 3 cancel
        int32_t wantRequest;
        const char* wantNotice;
        int wantFiles;
    };
    using M = CMenuBattle;
    // The rows all record a battle against the computer, which the offline policy saves without
    // asking. With kReplayOff there is nothing to save, so even the ask policy goes straight to
    // the request.
    const Case cases[] = {
        {"to select, save all", M::kToSelect, kReplaySaveAll, kReplayRecording, true, 0, 1, nullptr, 1},
        {"to title, save offline", M::kToTitle, kReplaySaveOffline, kReplayRecording, true, 0, 2, nullptr, 1},
        {"to title, save none", M::kToTitle, kReplaySaveNone, kReplayRecording, true, 0, 2, nullptr, 0},
        {"ask, but nothing recorded", M::kToTitle, kReplaySaveAsk, kReplayOff, true, 0, 2, nullptr, 0},
        {"ask, yes", M::kToSelect, kReplaySaveAsk, kReplayRecording, true, 1, 1, kReplaySavedText, 1},
        {"ask, yes, save fails", M::kToTitle, kReplaySaveAsk, kReplayRecording, false, 1, 2, kReplaySaveFailedText, 0},
        {"ask, no", M::kToTitle, kReplaySaveAsk, kReplayRecording, true, 2, 2, nullptr, 0},
        {"ask, cancelled", M::kToSelect, kReplaySaveAsk, kReplayRecording, true, 3, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        Record(kModeVersusComputer, c.savable);
        // Set after Record, so that the row's own state is the one the menu finds.
        SetReplayState(c.replayState);
        GetConfig()->replaySavePolicy = c.policy;
        // The manager is shared by the rows. A request left from the row before would make the new
        // menu ignore its input.
        manager.menuResult = 0;
        CMenuBattle menu(&manager);
        DownTo(menu, c.item);
        const int32_t row = menu.Row();
        EXPECT_TRUE(Decide(menu)) << c.name << ": the menu stays until the battle goes";
        if (c.answer != 0) {
            ASSERT_TRUE(IsMenuDialogShown()) << c.name;
            EXPECT_EQ(MenuYesNoIndex(), 1) << c.name << ": the question starts on No";
            EXPECT_EQ(manager.menuResult, 0) << c.name;
            // The question starts on No, index 1, so one step left reaches Yes. Answer 2 needs no
            // step and is decided as it stands.
            if (c.answer == 1)
                Left(menu);
            if (c.answer == 3)
                Cancel(menu);
            else
                Decide(menu);
        }
        // Only the yes answers bring a notice, whether the save worked or failed. In both cases
        // the request stays 0 until the notice is confirmed; a failed save does not keep the
        // player from leaving.
        if (c.wantNotice != nullptr) {
            ASSERT_TRUE(IsMenuDialogShown()) << c.name;
            EXPECT_EQ(MenuDialogText(), c.wantNotice) << c.name;
            EXPECT_EQ(manager.menuResult, 0) << c.name << ": the notice is confirmed first";
            Decide(menu);
        }
        EXPECT_FALSE(IsMenuDialogShown()) << c.name;
        EXPECT_EQ(manager.menuResult, c.wantRequest) << c.name;
        EXPECT_EQ(ReplayFiles(), c.wantFiles) << c.name;
        // Cancelling the question drops the wish to leave: the request stays 0 and the list takes
        // input again. After the other answers the menu is only waiting for the battle to end.
        if (c.answer == 3) {
            EXPECT_EQ(menu.GetState(), CMenuBattle::kList) << c.name;
            EXPECT_EQ(menu.Row(), row) << c.name << ": back on the list where the cursor was";
        } else {
            EXPECT_TRUE(Decide(menu)) << c.name << ": once the request is set nothing more happens";
            EXPECT_EQ(manager.menuResult, c.wantRequest) << c.name;
        }
    }
}

TEST_F(PauseMenu, KeyConfigurationOpensOverTheMenuAndDrawsItsRows) {
    // Of the tested modes, only this one has the row for the second key configuration.
    SetGameModeForTesting(kModeVersusPlayers);
    CMenuBattle menu(&manager);
    graphics.Forget();
    menu.Draw();
    EXPECT_GE(graphics.Draws<SpriteVertex>().size(), 7u) << "the bar, its two cogs, the panel and five rows";
    DownTo(menu, CMenuBattle::kKeyConfig2);
    EXPECT_TRUE(Decide(menu));
    ASSERT_TRUE(IsMenuOpen());
    EXPECT_NE(dynamic_cast<CProfileKeyConfig*>(GetMenuLayer().Stack().Top()), nullptr);
    // The key configuration was pushed on the shared layer and is taken off here; the pause menu
    // is a local object outside that stack.
    GetMenuLayer().Stack().Clear();
}
