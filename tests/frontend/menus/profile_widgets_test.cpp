/*
 * Drives the profile picker and the guide bar one update at a time and checks the state that each
 * update leaves. The fixture points the save folder at a scratch directory before a picker opens,
 * so the listed names come from files the test wrote, or from the defaults when it wrote none.
 * Input goes through the process-wide cluster, which Frame fills for one update and then clears.
 */
#include "frontend/menus/profile_widgets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/menus/guide_bar.h"
#include "frontend/system/menu_layer.h"
#include "game/save/save_file.h"
#include "game/system_input.h"
#include "platform/input/dik_codes.h"
#include "support/recording_graphics.h"
#include "support/scoped_data_set.h"

namespace {

// The menu layer over the data set, with a scratch save folder of profiles.
class ProfileWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.Mounted());
        // The process id keeps test processes that run side by side out of each other's folders.
        folder = std::filesystem::path(::testing::TempDir()) / ("skyvault_picker_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "profile");
        SetSaveFolder(folder.string());
        InitSystemInput(0);
        GetMenuLayer().Init(GetInputCluster());
    }
    void TearDown() override {
        GetMenuLayer().Release();
        SetSaveFolder("");
        std::filesystem::remove_all(folder);
    }
    void AddProfiles(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            char name[32];
            // Two digits keep text order and number order the same, so entry 24 of a list sorted
            // by name is player24.
            std::snprintf(name, sizeof name, "player%02d.pf", i);
            std::ofstream(folder / "profile" / name) << "x";
        }
    }
    // One frame of the picker with the given counters set for that frame only.
    static int32_t Frame(std::string& name, int32_t horizontal, int32_t vertical, int32_t decide, int32_t cancel) {
        CInputManagerCluster* input = GetInputCluster();
        input->horizontal = horizontal;
        input->vertical = vertical;
        input->buttons[0] = decide;
        input->buttons[1] = cancel;
        const int32_t result = UpdateProfilePicker(name);
        input->horizontal = input->vertical = input->buttons[0] = input->buttons[1] = 0;
        return result;
    }

    test_support::ScopedDataSet data;
    test_support::RecordingGraphics graphics;
    std::filesystem::path folder;
};

}  // namespace

TEST_F(ProfileWidgets, ThePickerPagesByLeftAndRightAndAnswersTheShownName) {
    AddProfiles(40);
    OpenProfilePicker();
    // This is a reference to the picker's own cursor, so it shows the new position after each
    // Frame without being fetched again.
    const CMenuCursor& cursor = ProfilePickerCursor();
    EXPECT_EQ(cursor.count, 40);
    std::string name;
    struct Step {
        int32_t horizontal, vertical;
        int32_t wantIndex, wantTop;
    };
    // A page is 16 rows. Going right from row 1 gives 17, then 33 on a page holding just 32 to 39;
    // 49 would be past the end, so it returns to 1. Going left from the first page lands on a full
    // last page instead: top 40 - 16 = 24, index 24 + 1 = 25.
    const Step steps[] = {
        {0, 1, 1, 0},     // down one row
        {1, 0, 17, 16},   // next page
        {1, 0, 33, 32},   // the last page is cut short but keeps the row
        {1, 0, 1, 0},     // past the last page: the same row of the first
        {-1, 0, 25, 24},  // before the first page: the last page
        {0, -1, 24, 24},  // up one row
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Frame(name, step.horizontal, step.vertical, 0, 0), kProfilePickerOpen);
        EXPECT_EQ(cursor.index, step.wantIndex) << step.horizontal << ", " << step.vertical;
        EXPECT_EQ(cursor.top, step.wantTop) << step.horizontal << ", " << step.vertical;
    }
    // The answer is the file name without its .pf ending.
    EXPECT_EQ(Frame(name, 0, 0, 1, 0), kProfilePickerChosen);
    EXPECT_EQ(name, "player24");
    DrawProfilePicker(true);
}

TEST_F(ProfileWidgets, AnEmptyFolderOffersTheDefaultProfilesAndCancelOrEscLeaves) {
    OpenProfilePicker();
    EXPECT_EQ(ProfilePickerCursor().count, 2);
    std::string name;
    EXPECT_EQ(Frame(name, 1, 0, 0, 0), kProfilePickerOpen);  // shorter than a page: no paging
    EXPECT_EQ(ProfilePickerCursor().index, 0);
    EXPECT_EQ(Frame(name, 0, 0, 0, 1), kProfilePickerCancelled);
    // Frame clears only the counters, so the key has to be released by hand or it would stay down
    // for later updates.
    SetKeyState(platform::dik::Escape, 1);
    EXPECT_EQ(Frame(name, 0, 0, 0, 0), kProfilePickerCancelled);
    SetKeyState(platform::dik::Escape, 0);
    EXPECT_TRUE(name.empty());
}

TEST_F(ProfileWidgets, AGuideBarFadesFifteenAFrameTowardsItsShownState) {
    CGuideBar guide;
    EXPECT_EQ(guide.alpha, 0);
    guide.Load(90);
    EXPECT_GT(guide.width, 0.0f);
    EXPECT_FALSE(guide.shown);
    guide.shown = true;
    // 17 steps of 15 make exactly 255, so the next update shows that the value stops there instead
    // of reaching 270.
    for (int32_t frame = 1; frame <= 17; ++frame)
        guide.Update();
    EXPECT_EQ(guide.alpha, 255);
    guide.Update();
    EXPECT_EQ(guide.alpha, 255);
    guide.shown = false;
    guide.Update();
    EXPECT_EQ(guide.alpha, 240);
    guide.Draw();
}
