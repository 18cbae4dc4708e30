/*
 * Steps a CMenuSelect through single pressed inputs and checks what each decision leaves behind.
 * The helpers turn a direction or button into one Press on the shared input cluster, and the bool
 * they return tells whether the menu stays open. A decision shows in the menu's own state, in the
 * scene request, or in a second menu on the shared menu layer's stack. The profile test works on
 * real files in the fixture's folder.
 */
#include "frontend/menus/select_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "frontend/menus/deck_character_select.h"
#include "frontend/menus/key_config_menu.h"
#include "frontend/menus/profile_widgets.h"
#include "frontend/scenes/scene_ids.h"
#include "game/save/config.h"
#include "game/save/profile.h"
#include "replay_menu_fixture.h"

namespace {

class SelectMenu : public ReplayMenuTest {
protected:
    SelectMenu() : ReplayMenuTest("skyvault_select_menu") {}
    void TearDown() override {
        // Rows push menus onto the layer's shared stack, which outlives the test, so it is emptied
        // before the base fixture is taken down.
        GetMenuLayer().Stack().Clear();
        ReplayMenuTest::TearDown();
    }
    static CInputManagerCluster& Input() { return *GetInputCluster(); }
    static bool Down(CMenuSelect& menu) { return Press(menu, Input().vertical); }
    static bool Up(CMenuSelect& menu) { return Press(menu, Input().vertical, -1); }
    static bool Decide(CMenuSelect& menu) { return Press(menu, Input().buttons[0]); }
    static bool Cancel(CMenuSelect& menu) { return Press(menu, Input().buttons[1]); }
    // The row must be one that the cursor can stop on, since reaching it is the loop's only end;
    // when the cursor is already there, nothing is pressed.
    static void DownTo(CMenuSelect& menu, int32_t row) {
        while (menu.cursor.index != row)
            Down(menu);
    }
};

}  // namespace

TEST_F(SelectMenu, EachRowDoesItsPart) {
    struct Case {
        int32_t mode, row;
        bool open;
        const char* top;  // the menu pushed over it
        // For a key menu this is the expected PlayerIndex, so -1 is a real result: 2P's key row
        // gives -1 in story mode and 1 with two players. For rows that push nothing it is not
        // compared.
        int32_t player;  // whose key configuration or decks
        int32_t request;
        uint8_t state;
    };
    const Case cases[] = {
        {kModeVersusComputer, CMenuSelect::kProfile1P, true, "", -1, kNoSceneRequest, CMenuSelect::kProfilePick},
        {kModeVersusComputer, CMenuSelect::kProfile2P, true, "", -1, kNoSceneRequest, CMenuSelect::kProfilePick},
        {kModeStory, CMenuSelect::kDecks1P, true, "decks", 0, kNoSceneRequest, CMenuSelect::kItemList},
        {kModeStory, CMenuSelect::kDecks2P, true, "decks", 1, kNoSceneRequest, CMenuSelect::kItemList},
        {kModeStory, CMenuSelect::kKeys1P, true, "keys", 0, kNoSceneRequest, CMenuSelect::kItemList},
        {kModeStory, CMenuSelect::kKeys2P, true, "keys", -1, kNoSceneRequest, CMenuSelect::kItemList},
        {kModeVersusPlayers, CMenuSelect::kKeys2P, true, "keys", 1, kNoSceneRequest, CMenuSelect::kItemList},
        {kModeArcade, CMenuSelect::kToTitle, true, "", -1, kSceneTitle, CMenuSelect::kItemList},
        {kModeArcade, CMenuSelect::kClose, false, "", -1, kNoSceneRequest, CMenuSelect::kItemList},
    };
    for (const Case& c : cases) {
        SetGameModeForTesting(c.mode);
        // A request is planted first so that the constructor's clearing can be seen, and so that
        // the title row's request must come from its own decision.
        SetSceneRequest(kSceneTitle);
        CMenuSelect menu;
        EXPECT_EQ(GetSceneRequest(), kNoSceneRequest) << "a new menu clears the request";
        DownTo(menu, c.row);
        EXPECT_EQ(Decide(menu), c.open) << "row " << c.row;
        EXPECT_EQ(menu.state, c.state) << "row " << c.row;
        EXPECT_EQ(GetSceneRequest(), c.request) << "row " << c.row;
        Menu* top = GetMenuLayer().Stack().Top();
        if (std::string(c.top) == "decks") {
            ASSERT_NE(dynamic_cast<CProfileCharacterSelect*>(top), nullptr) << "row " << c.row;
            EXPECT_EQ(menu.profileSlot, c.player) << "row " << c.row;
        } else if (std::string(c.top) == "keys") {
            auto* keys = dynamic_cast<CProfileKeyConfig*>(top);
            ASSERT_NE(keys, nullptr) << "row " << c.row;
            EXPECT_EQ(keys->PlayerIndex(), c.player) << "row " << c.row;
        } else {
            EXPECT_EQ(top, nullptr) << "row " << c.row;
        }
        graphics.Forget();
        menu.Draw();
        EXPECT_FALSE(graphics.Draws<SpriteVertex>().empty());
        // A menu left here would be the next case's top: after the last key row, the title row
        // expects an empty stack.
        GetMenuLayer().Stack().Clear();
    }
}

TEST_F(SelectMenu, APickedProfileIsLoadedLabelledAndRememberedAndABrokenOneChangesNothing) {
    // Longer than the list shows.
    const std::string longName = "alpha_whose_name_runs_long.pf";
    CProfile alpha;
    alpha.SetDefaults();
    ASSERT_TRUE(alpha.Save(longName));
    // This text cannot be loaded as a profile, so deciding on its row must leave 2P's file name at
    // before.pf, a name that matches neither file in the list.
    std::ofstream(folder / "profile" / "broken.pf") << "not a profile";
    CProfile* player2 = GetPlayerProfile(1);
    player2->SetDefaults();
    player2->fileName = "before.pf";

    CMenuSelect menu;
    Down(menu);
    Decide(menu);
    ASSERT_EQ(menu.state, CMenuSelect::kProfilePick);
    EXPECT_EQ(menu.profileSlot, 1);
    Down(menu);  // broken.pf
    EXPECT_TRUE(Decide(menu));
    EXPECT_EQ(menu.state, CMenuSelect::kProfilePick) << "the picker stays open";
    EXPECT_EQ(player2->fileName, "before.pf");
    // Leaving the picker and coming back finds it on the row it was left on.
    EXPECT_TRUE(Cancel(menu));
    Decide(menu);
    ASSERT_EQ(menu.state, CMenuSelect::kProfilePick);
    EXPECT_EQ(ProfilePickerCursor().index, 1);
    Up(menu);  // alpha
    EXPECT_TRUE(Decide(menu));
    EXPECT_EQ(menu.state, CMenuSelect::kItemList);
    EXPECT_EQ(player2->fileName, longName);
    EXPECT_EQ(GetConfig()->profileFile2P, longName);
    EXPECT_TRUE(std::filesystem::exists(folder / CConfig::kFileName)) << "the settings are saved";

    // Cancel leaves the picker, then closes the menu.
    Decide(menu);
    EXPECT_TRUE(Cancel(menu));
    EXPECT_EQ(menu.state, CMenuSelect::kItemList);
    EXPECT_FALSE(Cancel(menu));
}
