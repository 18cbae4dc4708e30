/*
 * Checks how stored challenge records become lines on the records screen, how deciding on a line
 * sets up a match, when the screen closes and where its lines are drawn. The fixture replaces the
 * global record tables with a small known set and puts the saved ones back afterwards. Tests that
 * need other tables change them before building the menu. Deciding on a tried line writes the
 * global match settings, game mode, replay state and scene request, which is why the teardown
 * resets more than the menu layer.
 */
#include "frontend/menus/records_menu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "battle/battle_system.h"
#include "engine/gfx/design_base.h"
#include "frontend/menus/profile_menu.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/save/score_data.h"
#include "game/system_input.h"
#include "menu_test_support.h"
#include "platform/input/dik_codes.h"
#include "support/recording_graphics.h"
#include "support/scoped_data_set.h"
#include "support/scoped_save_folder.h"

namespace {

// These numbers serve both as character ids and as indexes into the challengeRecords array.
constexpr int32_t kVantor = 0;
constexpr int32_t kQuessa = 1;
constexpr int32_t kLirrow = 2;
// The first story fighter: the records screen's first page.
constexpr int32_t kHollen = 15;

class RecordsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.Mounted());
        InitSystemInput(0);
        GetMenuLayer().Init(GetInputCluster());
        SetReplayState(kReplayOff);
        saved = GetScoreData()->challengeRecords;
        for (auto& records : GetScoreData()->challengeRecords)
            records.clear();
        // Each entry reads owner, difficulty, story card, tries, clears and time in frames. The
        // table's index is the fighter who took the challenge, while the owner inside the entry is
        // the opponent whose card it was.
        GetScoreData()->challengeRecords[kVantor] = {
            {kQuessa, 0, 0, 0, 0, 0},     // never tried
            {kQuessa, 2, 2, 3, 1, 125},   // tried three times, cleared once
            {kQuessa, 0, 999, 4, 4, 60},  // no such story card: no row
            {kLirrow, 3, 3, 1, 0, 0},     // another owner's table
        };
        // The first page shows a record too, so that the screen stays open on it.
        GetScoreData()->challengeRecords[kHollen] = {{kQuessa, 2, 2, 1, 1, 90}};
    }
    void TearDown() override {
        GetScoreData()->challengeRecords = saved;
        GetMenuLayer().Release();
        // A test that starts a challenge may leave a loader job running. It has to be idle and its
        // thread joined before the battle is destroyed, so that no job works on a battle that is
        // being torn down.
        while (GetLoaderJob() != kJobIdle)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        JoinLoaderThread();
        DestroyBattle();
        SetSceneRequest(kNoSceneRequest);
        SetSceneRequestMode(kNoSceneRequestMode);
        SetReplayState(kReplayOff);
    }
    static CInputManagerCluster& Input() { return *GetInputCluster(); }
    static bool Down(CMenuResult& menu) { return PressFor(menu, Input().vertical); }
    static bool Right(CMenuResult& menu) { return PressFor(menu, Input().horizontal); }
    static bool Decide(CMenuResult& menu) { return PressFor(menu, Input().buttons[0]); }
    // Right until Vantor's page shows (the story fighters' pages come first); false when it never
    // did.
    static bool ToVantorsPage(CMenuResult& menu) {
        // The page count bounds the loop to one round of the pages, so a missing page gives false
        // instead of an endless loop.
        for (size_t i = 0; i < menu.Pages().size() && menu.PageCharacter() != kVantor; ++i)
            Right(menu);
        return menu.PageCharacter() == kVantor;
    }

    test_support::ScopedDataSet data;
    test_support::RecordingGraphics graphics;
    // The profile menu that button 3 opens makes its profiles here.
    test_support::ScopedSaveFolder folder{"skyvault_records_screen"};
    std::array<std::vector<ChallengeRecord>, CScoreData::kFighterCount> saved;
};

// Builds the expected line with the card name padded on the right to 46 characters. "Quessa - Sun
// Trial I" has 20, so 26 spaces follow it before the format's own single space.
std::string Row(const char* card, const char* letter, const char* counts, const char* time) {
    char text[128];
    std::snprintf(text, sizeof text, "%-46s %s  %s  Time %s", card, letter, counts, time);
    return text;
}

}  // namespace

TEST_F(RecordsScreen, EachRecordIsALineNamedByItsOwnersStoryCard) {
    ResultList list;
    list.fighter = kVantor;
    // The lines are built here from the table of the fighter set just above, so the fighter has to
    // be chosen first.
    list.Refresh();
    ASSERT_EQ(list.GetCount(), 3) << "the card no table holds has no line";
    EXPECT_EQ(*list.GetItem(0), "<color 808080>？？？？？？？？？？？？？？？？</color>");
    EXPECT_EQ(*list.GetItem(1), Row("Quessa - Sun Trial I", "H", "001/003", "02.08")) << "125 frames are 2.08 s";
    EXPECT_EQ(*list.GetItem(2), Row("Lirrow - Storm Trial I", "L", "000/001", "00.00"));
    EXPECT_EQ(list.cardIds, (std::deque<int16_t>{-1, 2, 3}));
    EXPECT_EQ(list.owners, (std::deque<int32_t>{kQuessa, kQuessa, kLirrow}));
    EXPECT_EQ(list.difficulties, (std::deque<int32_t>{0, 2, 3}));
}

TEST_F(RecordsScreen, ATriedLineStartsAChallengeAgainstTheCardsOwnerWithThatOneCard) {
    CMenuResult menu;
    ASSERT_FALSE(menu.Pages().empty());
    EXPECT_EQ(menu.PageCharacter(), menu.Pages().front());
    ASSERT_TRUE(ToVantorsPage(menu));
    EXPECT_TRUE(Decide(menu)) << "an untried line";
    EXPECT_EQ(GetSceneRequest(), kNoSceneRequest);

    Down(menu);
    EXPECT_TRUE(Decide(menu));
    EXPECT_EQ(GetGameMode(), kModeChallenge);
    EXPECT_EQ(GetReplayState(), kReplayRecording) << "a challenge is always recorded";
    const MatchSettings& match = *GetMatchSettings();
    EXPECT_EQ(match.players[0].characterId, kVantor);
    EXPECT_EQ(match.players[1].characterId, kQuessa);
    // The opponent's deck is replaced by the one card of the line, so nothing from an earlier deck
    // may remain in it.
    EXPECT_EQ(match.players[1].deck, (std::deque<uint16_t>{2}));
    EXPECT_EQ(match.players[1].control, kControlStoryComputer);
    EXPECT_EQ(match.difficulty, 2) << "the record's difficulty, not the settings'";
    EXPECT_EQ(GetSceneRequest(), kSceneLoading);
    EXPECT_EQ(GetSceneRequestMode(), kModeChallenge);
}

TEST_F(RecordsScreen, APageWithoutRecordsClosesTheScreenButtonThreeOpensTheProfilesAndCancelLeaves) {
    GetScoreData()->challengeRecords[kVantor].clear();
    GetScoreData()->challengeRecords[kHollen].clear();
    CMenuResult empty;
    EXPECT_FALSE(empty.Update());

    // The menu opens on this fighter's page, so it needs a record again or the next update would
    // close the screen.
    GetScoreData()->challengeRecords[kHollen] = {{kQuessa, 1, 1, 2, 2, 30}};

    GetScoreData()->challengeRecords[kVantor] = {{kQuessa, 1, 1, 2, 2, 30}};
    CMenuResult menu;
    PressFor(menu, Input().buttons[2]);
    EXPECT_NE(dynamic_cast<CProfileMenu*>(GetMenuLayer().Stack().Top()), nullptr) << "button 3: the profiles";
    // Takes the profile menu off the stack so that the rest of the test deals with the records
    // screen alone.
    GetMenuLayer().Stack().PopTop();
    graphics.Forget();
    menu.Draw();
    EXPECT_GE(graphics.Draws<SpriteVertex>().size(), 3u) << "portrait, highlight and the line";
    SetKeyState(platform::dik::Escape, 1);
    EXPECT_FALSE(menu.Update());
    SetKeyState(platform::dik::Escape, 0);
}

TEST_F(RecordsScreen, ItsLinesStandAtObject100OfTheEndMenusDesign) {
    // The layout is loaded here as well, so the expected position follows the design data instead
    // of being a fixed number.
    CDesignBase design;
    design.Load("data/menu/result/result.dat");
    const CDesignObjectBase* anchor = design.FindObject(100);
    ASSERT_NE(anchor, nullptr);
    // The menu opens on the first page, which has a single record, so exactly one quad may stand
    // at the anchor.
    CMenuResult menu;
    graphics.Forget();
    menu.Draw();
    // Corners are recorded half a pixel up and left of the layout position, so 0.5 is added back
    // before comparing. With the object at x 100, the line's first corner is recorded at 163.5.
    size_t atAnchor = 0;
    for (const auto& quad : graphics.Draws<SpriteVertex>())
        if (!quad.empty() && quad[0].x + 0.5f == anchor->x + 64.0f && quad[0].y + 0.5f == anchor->y)
            ++atAnchor;
    EXPECT_EQ(atAnchor, 1u) << "the first line, 64 pixels right of the object";
    design.Clear();
}
