/*
 * Tests the practice menu, which edits the settings of a practice controller and asks the battle
 * manager to end the battle. The menu reaches the controller through a global pointer, which the
 * fixture points at its own controller for the length of a test. Left and right change the setting
 * of the current row, decide either resumes or sets a request, and the labels and the weather icon
 * are checked against the controller's values.
 */
#include "frontend/menus/practice_menu.h"

#include <gtest/gtest.h>

#include "battle/practice_controller.h"
#include "frontend/system/menu_layer.h"
#include "game/system_input.h"
#include "menu_test_support.h"
#include "platform/input/dik_codes.h"
#include "support/recording_graphics.h"
#include "support/scoped_data_set.h"
#include "support/stub_battle_manager.h"

namespace {

// The label of the value in force is drawn white, the other labels of its row grey.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF808080u;

class PracticeMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.Mounted());
        InitSystemInput(0);
        GetMenuLayer().Init(GetInputCluster());
        // The global pointer is remembered and then aimed at the fixture's controller, which has
        // to happen before a test builds its menu.
        previous = CPracticeControllerInstance;
        controller.Init();
        CPracticeControllerInstance = &controller;
    }
    void TearDown() override {
        // Put back before the fixture's controller is destroyed, or the global pointer would be
        // left dangling.
        CPracticeControllerInstance = previous;
        GetMenuLayer().Release();
    }
    static CInputManagerCluster& Input() { return *GetInputCluster(); }
    static bool Down(CMenuPractice& menu) { return PressFor(menu, Input().vertical); }
    static bool Right(CMenuPractice& menu) { return PressFor(menu, Input().horizontal); }
    static bool Left(CMenuPractice& menu) { return PressFor(menu, Input().horizontal, -1); }
    static bool Decide(CMenuPractice& menu) { return PressFor(menu, Input().buttons[0]); }
    // The row must lie between 0 and kRows - 1 and the menu must accept input, since the loop ends
    // only when the cursor gets there.
    static void DownTo(CMenuPractice& menu, int32_t row) {
        while (menu.Row() != row)
            Down(menu);
    }

    test_support::ScopedDataSet data;
    test_support::RecordingGraphics graphics;
    StubBattleManager manager;
    CPracticeController controller;
    CPracticeController* previous = nullptr;
};

}  // namespace

TEST_F(PracticeMenu, LeftAndRightSetEachRowsSettingAndWrap) {
    struct Case {
        int32_t row;
        // A pointer to member lets one loop read and write a different controller field for each
        // row.
        int32_t CPracticeController::*setting;
        int32_t before;
        int32_t step;
        int32_t after;
    };
    using P = CPracticeController;
    // The wraps give the range of each setting: weather 0 to 19, spirit 0 to 6, stance 0 to 3,
    // position 0 to 16, guard 0 to 4, counter 0 to 1 and recovery 0 to 3. Stance 0 with a step of
    // -1, for example, becomes 3.
    const Case cases[] = {
        {1, &P::weatherSetting, 19, 1, 0},  {1, &P::weatherSetting, 0, -1, 19}, {2, &P::spiritSetting, 5, 1, 6},
        {2, &P::spiritSetting, 6, 1, 0},    {3, &P::stanceSetting, 0, -1, 3},   {4, &P::positionSetting, 16, 1, 0},
        {4, &P::positionSetting, 3, -1, 2}, {5, &P::guardSetting, 4, 1, 0},     {6, &P::counterSetting, 1, 1, 0},
        {7, &P::recoverySetting, 3, 1, 0},
    };
    for (const Case& c : cases) {
        controller.Init();
        controller.*c.setting = c.before;
        CMenuPractice menu(&manager);
        DownTo(menu, c.row);
        EXPECT_TRUE(c.step > 0 ? Right(menu) : Left(menu));
        EXPECT_EQ(controller.*c.setting, c.after) << "row " << c.row << " from " << c.before;
    }
}

TEST_F(PracticeMenu, LeftOrRightWithUpOrDownHeldChangesNothingAndLeavesTheFramesDecide) {
    controller.Init();
    CMenuPractice menu(&manager);
    DownTo(menu, 2);
    const int32_t before = controller.spiritSetting;
    // The value counts the frames a direction has been held. At 5 the cursor makes no step and
    // stays on row 2, while horizontal 1 is a fresh press that would normally change the setting.
    Input().vertical = 5;
    Input().horizontal = 1;
    EXPECT_TRUE(menu.Update());
    Input().horizontal = 0;
    Input().vertical = 0;
    EXPECT_EQ(controller.spiritSetting, before);
    EXPECT_TRUE(Right(menu));
    // Had the skipped step been kept for later, this press would have added 2.
    EXPECT_EQ(controller.spiritSetting, before + 1) << "the skipped step is not applied later";
    Input().vertical = 5;
    Input().horizontal = 1;
    Input().buttons[0] = 1;
    EXPECT_FALSE(menu.Update()) << "decide on a setting row resumes";
    Input().vertical = 0;
    Input().horizontal = 0;
    Input().buttons[0] = 0;
    EXPECT_EQ(controller.spiritSetting, before + 1);
}

TEST_F(PracticeMenu, DecideResumesOnSettingRowsAndLeavesOnTheLastTwo) {
    for (int32_t row = 0; row < CMenuPractice::kRows; ++row) {
        // A request left from the row before would freeze the new menu's cursor, and DownTo would
        // never end.
        manager.menuResult = 0;
        CMenuPractice menu(&manager);
        DownTo(menu, row);
        const bool open = Decide(menu);
        const int32_t want = row == CMenuPractice::kRowToSelect ? 1 : row == CMenuPractice::kRowToTitle ? 2 : 0;
        // On the two leaving rows the menu stays open after setting its request; on the others
        // decide closes it.
        EXPECT_EQ(open, want != 0) << "row " << row;
        EXPECT_EQ(manager.menuResult, want) << "row " << row;
    }
    // Once the battle is asked to end, the menu ignores every input.
    manager.menuResult = 2;
    CMenuPractice menu(&manager);
    EXPECT_TRUE(Down(menu));
    EXPECT_EQ(menu.Row(), 0);
    SetKeyState(platform::dik::Escape, 1);
    EXPECT_TRUE(menu.Update());
    SetKeyState(platform::dik::Escape, 0);
}

TEST_F(PracticeMenu, LabelsMarkTheValuesAndThePositionMarkerHidesWhenTheDummyStays) {
    controller.stanceSetting = 2;
    controller.guardSetting = 4;
    CMenuPractice menu(&manager);
    EXPECT_EQ(LabelColour(menu.ValueObject(3, 2)), kWhite);
    EXPECT_EQ(LabelColour(menu.ValueObject(3, 0)), kGrey);
    EXPECT_EQ(LabelColour(menu.ValueObject(5, 4)), kWhite);
    EXPECT_EQ(LabelColour(menu.ValueObject(5, 1)), kGrey);
    ASSERT_NE(menu.ValueObject(4, 1), nullptr);
    EXPECT_EQ(menu.ValueObject(4, 1)->visible, 0) << "position 16: the dummy stays, no marker";
    EXPECT_EQ(LabelColour(menu.ValueObject(4, 0)), kGrey);

    DownTo(menu, CMenuPractice::kRowPosition);
    // The position starts at 16, so the first press wraps to 0 and the second reaches 1.
    Right(menu);
    Right(menu);
    EXPECT_EQ(controller.positionSetting, 1);
    EXPECT_EQ(menu.ValueObject(4, 1)->visible, 1);
    EXPECT_EQ(LabelColour(menu.ValueObject(4, 0)), kWhite);
    // The marker's offset is read only after a draw.
    menu.Draw();
    EXPECT_EQ(menu.ValueObject(4, 1)->offsetX, 16.0f);

    // Holding down while pressing right changes nothing.
    Input().vertical = 7;
    Input().horizontal = 1;
    menu.Update();
    Input().vertical = 0;
    Input().horizontal = 0;
    EXPECT_EQ(controller.positionSetting, 1);
}

TEST_F(PracticeMenu, TheWeatherIconFollowsTheWeatherSetting) {
    controller.weatherSetting = 7;
    CMenuPractice menu(&manager);
    graphics.Forget();
    menu.Draw();
    // The icon is looked for relative to this label, so the test does not depend on where the
    // layout puts the row.
    const CDesignObjectBase* anchor = menu.ValueObject(CMenuPractice::kRowWeather, 0);
    ASSERT_NE(anchor, nullptr);
    bool iconDrawn = false;
    // The icon is known by its place, 18 to the right of the label less the half-pixel shift, and
    // by its height of 24. A v above 0 means it is not cut from the top of the texture, where the
    // first icon would be.
    for (const auto& quad : graphics.Draws<SpriteVertex>())
        iconDrawn = iconDrawn || (quad[0].x == anchor->x + 18.0f - 0.5f && quad[0].y == anchor->y - 0.5f &&
                                  quad[3].y - quad[0].y == 24.0f && quad[0].v > 0.0f);
    EXPECT_TRUE(iconDrawn) << "row 7 of the icons beside the weather row";
}
