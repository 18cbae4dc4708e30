/*
 * Tests the music room through its track list and through the menu itself. Which tracks count as
 * heard comes from the global score data, which the fixture empties before a test and puts back
 * afterwards. Presses go through the shared input cluster, one update each, and the recorded music
 * calls and draws show what the menu did with them.
 */
#include "frontend/menus/music_room.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/csv_reader.h"
#include "frontend/menus/profile_menu.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/save/score_data.h"
#include "game/system_input.h"
#include "menu_test_support.h"
#include "platform/input/dik_codes.h"
#include "support/recording_graphics.h"
#include "support/recording_music.h"
#include "support/scoped_data_set.h"
#include "support/scoped_save_folder.h"

namespace {

class MusicRoom : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.Mounted());
        InitSystemInput(0);
        GetMenuLayer().Init(GetInputCluster());
        SetReplayState(kReplayOff);
        // The heard set is global, so it is kept aside and emptied: a test starts with no track
        // heard and marks the ones it needs.
        saved = GetScoreData()->heardMusic;
        GetScoreData()->heardMusic.clear();
    }
    void TearDown() override {
        GetScoreData()->heardMusic = saved;
        GetMenuLayer().Release();
    }
    static CInputManagerCluster& Input() { return *GetInputCluster(); }
    // The helpers return what Update returned: true while the room stays open, false once it
    // closes.
    static bool Down(CMenuMusic& menu) { return PressFor(menu, Input().vertical); }
    static bool Up(CMenuMusic& menu) { return PressFor(menu, Input().vertical, -1); }
    static bool Right(CMenuMusic& menu) { return PressFor(menu, Input().horizontal); }
    static bool Decide(CMenuMusic& menu) { return PressFor(menu, Input().buttons[0]); }
    // Looks for the text anywhere in a recorded call, so a bare path matches whatever was done
    // with it. "data/bgm/op.ogg" is not part of "data/bgm/op2.ogg", so the two tracks cannot be
    // mistaken for each other.
    bool Played(const char* path) const {
        return std::any_of(music.calls.begin(), music.calls.end(),
                           [&](const std::string& call) { return call.find(path) != std::string::npos; });
    }

    test_support::ScopedDataSet data;
    test_support::RecordingGraphics graphics;
    // The profile menu that button 3 opens makes its profiles here.
    test_support::ScopedSaveFolder folder{"skyvault_music_room"};
    test_support::RecordingMusic music;
    std::set<uint32_t> saved;
};

}  // namespace

TEST_F(MusicRoom, HeardTracksShowTheirTitlesAndTheOthersQuestionMarks) {
    GetScoreData()->MarkMusicHeard("data/bgm/st01.ogg");
    CCsvReader table;
    table.Parse("data/bgm/op2.ogg,Title\ndata/bgm/st01.ogg,Stage one\ndata/bgm/st09.ogg,Unknown\n");
    MusicList list;
    list.RefreshFrom(table);
    ASSERT_EQ(list.GetCount(), 3);
    // The paths of unheard tracks are kept too; only their titles are masked.
    EXPECT_EQ(list.paths, (std::deque<std::string>{"data/bgm/op2.ogg", "data/bgm/st01.ogg", "data/bgm/st09.ogg"}));
    EXPECT_EQ(*list.GetItem(0), "<color 808080>？？？？？？？？</color>");
    EXPECT_EQ(*list.GetItem(1), "Stage one");
    CCsvReader missing;
    EXPECT_FALSE(missing.Load("data/csv/system/no_such_table.csv"));
    // The same list is refreshed again, so a count of 0 also shows that the three earlier entries
    // are dropped.
    list.RefreshFrom(missing);
    EXPECT_EQ(list.GetCount(), 0) << "a table that cannot be read gives an empty room";
}

TEST_F(MusicRoom, WithoutTheSiblingDataTheShorterTableIsShownInTwoColumns) {
    // The expected counts belong to the shorter table, so the test stops here if the sibling data
    // is present.
    ASSERT_NE(IsSiblingDataMissing(), 0);
    CMenuMusic menu;
    EXPECT_EQ(menu.Count(), 5) << "music_limit.csv";
    EXPECT_EQ(menu.Rows(), 3);
    // The last row has no right entry: moving right there, or down into it from the right,
    // keeps the cursor on the left.
    Right(menu);
    // Five entries in two columns need three rows, and the last row holds one. From row 0 on the
    // right, the first step down keeps column 1 and the second lands in row 2 and falls back to
    // column 0.
    EXPECT_EQ(menu.Column(), 1);
    Down(menu);
    Down(menu);
    EXPECT_EQ(menu.RowIndex(), 2);
    EXPECT_EQ(menu.Column(), 0);
    Right(menu);
    EXPECT_EQ(menu.Column(), 0);
    Up(menu);
    Right(menu);
    EXPECT_EQ(menu.Column(), 1);
    graphics.Forget();
    menu.Draw();
    EXPECT_GE(graphics.Draws<SpriteVertex>().size(), 5u);
}

TEST_F(MusicRoom, DecidePlaysAHeardTrackAgainAndCancelBringsBackTheTitleMusic) {
    GetScoreData()->MarkMusicHeard("data/bgm/op.ogg");
    CMenuMusic menu;
    // Drops whatever was recorded while the menu was built, so that the empty check below covers
    // the press alone.
    music.calls.clear();
    EXPECT_TRUE(Decide(menu)) << "track 0, op2, not heard";
    EXPECT_TRUE(music.calls.empty());
    Down(menu);
    EXPECT_TRUE(Decide(menu));
    EXPECT_TRUE(Played("load 1 data/bgm/op.ogg async")) << "the heard track 1";
    music.calls.clear();
    Decide(menu);
    EXPECT_TRUE(Played("data/bgm/op.ogg")) << "chosen again, it starts again";

    // Button 3 opens the profiles over the room.
    PressFor(menu, Input().buttons[2]);
    EXPECT_NE(dynamic_cast<CProfileMenu*>(GetMenuLayer().Stack().Top()), nullptr);
    // The room is a local object that the test updates directly, so this takes only the profile
    // menu off the stack.
    GetMenuLayer().Stack().PopTop();

    music.calls.clear();
    SetKeyState(platform::dik::Escape, 1);
    EXPECT_FALSE(menu.Update());
    // The key state is global and would otherwise stay pressed for later tests.
    SetKeyState(platform::dik::Escape, 0);
    EXPECT_TRUE(Played("data/bgm/op2.ogg"));
}
