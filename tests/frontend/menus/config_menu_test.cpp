/*
 * Drives the options menu with simulated key presses and checks three results: the settings
 * object, what the menu draws or reports, and the settings file. The fixture swaps the global
 * settings for defaults, sets up system input before the menu layer that reads it, and puts the
 * old settings back afterwards. Presses go through small helpers that return what the menu's
 * update returned, where true means the menu stays open and false means it closed. Changes reach
 * the settings at once, but the file is written when the menu is left.
 */
#include "frontend/menus/config_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/app/window_mode.h"
#include "frontend/system/menu_layer.h"
#include "game/game_system.h"
#include "game/save/config.h"
#include "game/save/save_file.h"
#include "game/system_input.h"
#include "menu_test_support.h"
#include "platform/input/dik_codes.h"
#include "support/recording_graphics.h"
#include "support/recording_music.h"
#include "support/scoped_data_set.h"
#include "support/scoped_save_folder.h"

namespace {

// A row's current value is drawn white and its other choices grey, so label colour is how the
// tests read the selection.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF808080u;

class OptionsMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.Mounted());
        InitSystemInput(0);
        GetMenuLayer().Init(GetInputCluster());
        // The settings object is shared by the whole process. It is copied here and written back
        // in TearDown, so these tests can overwrite it freely.
        saved = *GetConfig();
        *GetConfig() = CConfig();
    }
    void TearDown() override {
        *GetConfig() = saved;
        // The last test installs handlers that capture its local variables by reference. They must
        // go before another test can call them, since those variables no longer exist.
        SetWindowModeHandler({});
        GetMenuLayer().Release();
    }
    static CInputManagerCluster& Input() { return *GetInputCluster(); }
    static bool Down(CMenuConfig& menu) { return PressFor(menu, Input().vertical); }
    static bool Right(CMenuConfig& menu) { return PressFor(menu, Input().horizontal); }
    static bool Left(CMenuConfig& menu) { return PressFor(menu, Input().horizontal, -1); }
    static bool Decide(CMenuConfig& menu) { return PressFor(menu, Input().buttons[0]); }
    static bool Cancel(CMenuConfig& menu) { return PressFor(menu, Input().buttons[1]); }
    // Moves down only and relies on the rows wrapping round, so a row above the cursor is reached
    // as well, for instance difficulty from the leave row. The row must be one the cursor can stop
    // on, or the loop does not end.
    static void DownTo(CMenuConfig& menu, int32_t row) {
        while (menu.Row() != row)
            Down(menu);
    }
    bool SettingsFileExists() const { return std::ifstream(SavePath(CConfig::kFileName)).good(); }

    test_support::ScopedDataSet data;
    test_support::RecordingGraphics graphics;
    test_support::RecordingMusic music;
    test_support::ScopedSaveFolder folder{"skyvault_options_menu"};
    CConfig saved;
};

}  // namespace

TEST_F(OptionsMenu, LeftAndRightChangeEachRowsSettingInPlace) {
    struct Case {
        const char* name;
        int32_t row;
        // Exactly one of the two member pointers is set in each case, because the settings mix
        // 32-bit numbers with one-byte flags. The null one tells the loop which to use.
        int32_t CConfig::*intField;
        uint8_t CConfig::*byteField;
        int32_t before;
        int32_t step;
        int32_t after;
    };
    // Volumes move on a grid of 5. From 73, right gives 75, while left first drops to 70 and then
    // takes 5 off, giving 65. A stored 250 is brought down to 100 first, so left gives 95.
    // Difficulty wraps from 3 to 0 and the policy from 4 to 0; a two-way setting flips whichever
    // way it is pressed.
    const Case cases[] = {
        {"difficulty right", CMenuConfig::kDifficulty, &CConfig::difficulty, nullptr, 1, 1, 2},
        {"difficulty wraps", CMenuConfig::kDifficulty, &CConfig::difficulty, nullptr, 3, 1, 0},
        {"music at 100 wraps to 0", CMenuConfig::kBgmVolume, &CConfig::bgmVolume, nullptr, 100, 1, 0},
        {"music at 0 wraps to 100", CMenuConfig::kBgmVolume, &CConfig::bgmVolume, nullptr, 0, -1, 100},
        {"73 right is the next multiple of 5", CMenuConfig::kBgmVolume, &CConfig::bgmVolume, nullptr, 73, 1, 75},
        {"73 left is the multiple below less 5", CMenuConfig::kSeVolume, &CConfig::seVolume, nullptr, 73, -1, 65},
        {"a stored 250 steps from the top", CMenuConfig::kSeVolume, &CConfig::seVolume, nullptr, 250, -1, 95},
        {"half-rate drawing on", CMenuConfig::kHalfRate, nullptr, &CConfig::halfRateBattleDraw, 0, 1, 1},
        {"frame rate shown", CMenuConfig::kFrameRate, nullptr, &CConfig::showFrameRate, 0, -1, 1},
        {"policy wraps to the first", CMenuConfig::kReplayPolicy, nullptr, &CConfig::replaySavePolicy, 4, 1, 0},
        {"policy left", CMenuConfig::kReplayPolicy, nullptr, &CConfig::replaySavePolicy, 2, -1, 1},
    };
    for (const Case& c : cases) {
        *GetConfig() = CConfig();
        if (c.intField != nullptr)
            GetConfig()->*c.intField = c.before;
        else
            GetConfig()->*c.byteField = static_cast<uint8_t>(c.before);
        // A new menu for each case, made after the setting is stored, starts from that value and
        // from a known row.
        CMenuConfig menu;
        DownTo(menu, c.row);
        EXPECT_TRUE(c.step > 0 ? Right(menu) : Left(menu)) << c.name;
        const int32_t now = c.intField != nullptr ? GetConfig()->*c.intField : GetConfig()->*c.byteField;
        EXPECT_EQ(now, c.after) << c.name;
    }
}

TEST_F(OptionsMenu, VolumesTakeEffectAtOnceAndCutTheirBars) {
    GetConfig()->bgmVolume = 73;
    CMenuConfig menu;
    // Integer division cuts the width: 73 * 256 / 100 is 186, and the later 65 gives 166.
    EXPECT_EQ(menu.BgmBarWidth(), 73 * 256 / 100) << "a stored 73 keeps its exact bar";
    DownTo(menu, CMenuConfig::kBgmVolume);
    // Forgets earlier music calls, so the last one recorded must come from the press that follows.
    music.calls.clear();
    Left(menu);
    EXPECT_EQ(GetConfig()->bgmVolume, 65);
    EXPECT_EQ(menu.BgmBarWidth(), 65 * 256 / 100);
    ASSERT_FALSE(music.calls.empty());
    // 0.49 is roughly 0.65 times 0.75, so a volume of 100 corresponds to about 0.75 rather than
    // 1.0.
    EXPECT_EQ(music.calls.back(), "master 0.49") << "65 % of the music's full scale";
    // The sound effect row comes directly after the music row. Its default of 100 less one step is
    // the 95 checked next.
    Down(menu);
    Left(menu);
    EXPECT_EQ(GetConfig()->seVolume, 95);
    EXPECT_EQ(menu.SeBarWidth(), 95 * 256 / 100);

    graphics.Forget();
    menu.Draw();
    bool bgmBarDrawn = false;
    // Looks for the bar by size, since the recorded quads carry no names: corners 0 and 3 are
    // opposite, and their distance must be 166 by 12.
    for (const auto& quad : graphics.Draws<SpriteVertex>())
        bgmBarDrawn =
            bgmBarDrawn || (quad.size() == 4 && quad[3].x - quad[0].x == 166.0f && quad[3].y - quad[0].y == 12.0f);
    EXPECT_TRUE(bgmBarDrawn) << "the music bar, 65 % of the bar picture's 256 pixels";
}

TEST_F(OptionsMenu, UpOrDownHeldWhileLeftOrRightChangesNothingAndTheLeaveRowOnlySounds) {
    CMenuConfig menu;
    DownTo(menu, CMenuConfig::kDifficulty);
    // Input values count frames held: 5 is a direction already held, 1 a fresh press. The fresh
    // right must be ignored while down is held, so difficulty stays at its default 1 until the
    // lone press below.
    Input().vertical = 5;
    Input().horizontal = 1;
    EXPECT_TRUE(menu.Update());
    Input().vertical = 0;
    Input().horizontal = 0;
    EXPECT_EQ(GetConfig()->difficulty, 1);
    EXPECT_EQ(menu.ValueIndex(), 1) << "the value cursor stays on the setting";
    Right(menu);
    EXPECT_EQ(GetConfig()->difficulty, 2);

    DownTo(menu, CMenuConfig::kLeave);
    // Comparing the serialised form covers the stored settings together, so a sideways press on
    // the leave row cannot change one of them unnoticed.
    const CConfig before = *GetConfig();
    EXPECT_TRUE(Right(menu));
    EXPECT_TRUE(Left(menu));
    EXPECT_EQ(GetConfig()->Serialise(), before.Serialise());

    // Such a step leaves the frame's cancel standing.
    DownTo(menu, CMenuConfig::kDifficulty);
    Input().vertical = 5;
    Input().horizontal = 1;
    Input().buttons[1] = 1;
    EXPECT_FALSE(menu.Update()) << "cancel closes the menu";
    Input().vertical = 0;
    Input().horizontal = 0;
    Input().buttons[1] = 0;
}

TEST_F(OptionsMenu, LeaveAndCancelBothSaveTheSettingsDecideElsewhereDoesNothing) {
    struct Case {
        const char* name;
        bool byCancel;
        bool byEsc;
    };
    const Case cases[] = {{"leave row", false, false}, {"cancel", true, false}, {"Esc", false, true}};
    for (const Case& c : cases) {
        // Without this, a file written by the previous case could satisfy the check even if this
        // way of leaving saved nothing.
        std::remove(SavePath(CConfig::kFileName).c_str());
        *GetConfig() = CConfig();
        CMenuConfig menu;
        EXPECT_TRUE(Decide(menu)) << c.name << ": decide on the difficulty row";
        EXPECT_FALSE(SettingsFileExists());
        // Moves difficulty from its default 1 to 2, so the reread value cannot be mistaken for a
        // default.
        Right(menu);
        bool open = true;
        if (c.byCancel) {
            open = Cancel(menu);
        } else if (c.byEsc) {
            // Esc is fed in as a raw key, not through the input cluster's cancel button, so it is
            // a separate way out. It is released straight after so that the next test does not see
            // it held.
            SetKeyState(platform::dik::Escape, 1);
            open = menu.Update();
            SetKeyState(platform::dik::Escape, 0);
        } else {
            DownTo(menu, CMenuConfig::kLeave);
            open = Decide(menu);
        }
        EXPECT_FALSE(open) << c.name;
        CConfig reread;
        ASSERT_TRUE(reread.Load()) << c.name;
        EXPECT_EQ(reread.difficulty, 2) << c.name;
    }
}

TEST_F(OptionsMenu, LabelsMarkTheCurrentValuesAndTheScreenRowFollowsTheDevice) {
    bool fullScreen = false;
    // The first function receives the menu's request and the second reports the real window mode.
    // Both work on one local flag, which lets the test play the part of the device.
    SetWindowModeHandler({[&](bool wanted) { fullScreen = wanted; }, [&] { return fullScreen; }});
    GetConfig()->difficulty = 2;
    GetConfig()->showFrameRate = 1;
    GetConfig()->replaySavePolicy = kReplaySaveNone;
    CMenuConfig menu;
    // Difficulty 2 makes label 202 white while its neighbours 200 and 203 stay grey; the other
    // groups are checked in the same way.
    const struct {
        int32_t id;
        uint32_t colour;
    } labels[] = {{200, kGrey}, {202, kWhite}, {203, kGrey}, {500, kWhite}, {501, kGrey}, {600, kWhite},
                  {601, kGrey}, {700, kWhite}, {701, kGrey}, {803, kWhite}, {804, kGrey}};
    for (const auto& label : labels)
        EXPECT_EQ(LabelColour(menu.Object(label.id)), label.colour) << "object " << label.id;

    DownTo(menu, CMenuConfig::kFullScreen);
    Right(menu);
    EXPECT_TRUE(fullScreen) << "the menu asks for full screen";
    EXPECT_EQ(LabelColour(menu.Object(501)), kWhite);
    // Alt+Enter while the menu is open: the row follows the device.
    fullScreen = false;
    // The flag was changed behind the menu's back, so one update without input must read the
    // device again and bring both the setting and the labels back to windowed.
    menu.Update();
    EXPECT_EQ(GetConfig()->fullScreen, 0);
    EXPECT_EQ(LabelColour(menu.Object(500)), kWhite);
    EXPECT_EQ(LabelColour(menu.Object(501)), kGrey);
}
