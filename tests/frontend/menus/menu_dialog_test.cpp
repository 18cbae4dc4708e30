/*
 * Presses one control at a time on the yes/no question and on the plain message window, and checks
 * what the update returns and whether the window stays up. Input is written into the shared input
 * cluster or the key state, one update runs, and the input is cleared again. An answer, a
 * confirmation or a cancel hides the window, so a test has to show a new one before it can press
 * again.
 */
#include "frontend/menus/menu_dialog.h"

#include <gtest/gtest.h>

#include "frontend/system/menu_layer.h"
#include "game/system_input.h"
#include "platform/input/dik_codes.h"
#include "support/recording_graphics.h"
#include "support/scoped_data_set.h"

namespace {

class MenuDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.Mounted());
        // The input is set up first because the menu layer is then handed the cluster.
        InitSystemInput(0);
        GetMenuLayer().Init(GetInputCluster());
    }
    void TearDown() override { GetMenuLayer().Release(); }

    enum Press { kNothing, kDecide, kCancel, kEsc, kLeft, kRight };
    // A value of 1 presses and 0 releases. Left is stored as the negated value, so a press writes
    // -1 to horizontal and the release writes 0.
    static void Apply(Press press, int32_t value) {
        CInputManagerCluster* input = GetInputCluster();
        switch (press) {
            case kDecide:
                input->buttons[0] = value;
                break;
            case kCancel:
                input->buttons[1] = value;
                break;
            case kEsc:
                SetKeyState(platform::dik::Escape, static_cast<uint8_t>(value));
                break;
            case kLeft:
                input->horizontal = -value;
                break;
            case kRight:
                input->horizontal = value;
                break;
            default:
                break;
        }
    }
    // Holds the control for exactly one update. Without the release, the first press of a case
    // would still be down during the second one.
    template <typename Update>
    static int32_t Run(Press press, Update update) {
        Apply(press, 1);
        const int32_t result = update();
        Apply(press, 0);
        return result;
    }

    test_support::ScopedDataSet data;
    test_support::RecordingGraphics graphics;
};

}  // namespace

TEST_F(MenuDialogs, YesNoAnswersByTheCursorAndCancelOrEscCancels) {
    struct Case {
        bool defaultYes;
        Press first;
        Press second;
        int32_t wantFirst;
        int32_t wantSecond;
    };
    const Case cases[] = {
        {false, kDecide, kNothing, kMenuAnswerNo, kMenuDialogOpen},  // opened on no
        {true, kDecide, kNothing, kMenuAnswerYes, kMenuDialogOpen},
        {false, kLeft, kDecide, kMenuDialogOpen, kMenuAnswerYes},  // the cursor moves to yes
        {true, kRight, kDecide, kMenuDialogOpen, kMenuAnswerNo},
        {true, kLeft, kDecide, kMenuDialogOpen, kMenuAnswerNo},  // wrapping between two answers
        {true, kCancel, kNothing, kMenuDialogCancelled, kMenuDialogOpen},
        {false, kEsc, kNothing, kMenuDialogCancelled, kMenuDialogOpen},
        {true, kNothing, kDecide, kMenuDialogOpen, kMenuAnswerYes},
    };
    for (const Case& c : cases) {
        ShowMenuYesNo("Save the replay?", c.defaultYes);
        EXPECT_TRUE(IsMenuDialogShown());
        const int32_t first = Run(c.first, UpdateMenuYesNo);
        EXPECT_EQ(first, c.wantFirst) << "default yes " << c.defaultYes << ", first press " << c.first;
        // wantSecond counts only while the first press leaves the question open; in rows that
        // answer at once it is not read.
        if (first == kMenuDialogOpen) {
            EXPECT_EQ(Run(c.second, UpdateMenuYesNo), c.wantSecond)
                << "default yes " << c.defaultYes << ", then " << c.second;
        }
        EXPECT_FALSE(IsMenuDialogShown()) << "an answer hides the window";
        HideMenuDialog();
    }
}

TEST_F(MenuDialogs, AMessageIsConfirmedOrCancelledAndDrawsItsFrameAndText) {
    ShowMenuDialog("The replay was saved.");
    graphics.Forget();
    DrawMenuDialog();
    EXPECT_EQ(graphics.Draws<SpriteVertex>().size(), 2u) << "the frame and the text, no answers";
    EXPECT_EQ(Run(kNothing, UpdateMenuDialog), kMenuDialogOpen);
    EXPECT_EQ(Run(kDecide, UpdateMenuDialog), kMenuDialogConfirmed);
    EXPECT_FALSE(IsMenuDialogShown());
    // The two draws recorded above are dropped, or the check for an empty list would find them.
    graphics.Forget();
    DrawMenuDialog();
    EXPECT_TRUE(graphics.Draws<SpriteVertex>().empty()) << "a hidden window draws nothing";
    // The first message ended with its confirmation, so cancelling needs a message shown anew.
    ShowMenuDialog("again");
    EXPECT_EQ(Run(kCancel, UpdateMenuDialog), kMenuDialogCancelled);
}
