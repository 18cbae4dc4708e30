/*
 * Follows a screen overlay's level between 0 and 1 and the colour drawn from it. FadeTo and
 * FadeFrom set the colour and the step, and each Update moves the level by one step.
 */
#include <gtest/gtest.h>

#include "game/screen_overlay.h"

TEST(ScreenOverlay, FadesByOneOverFramesPerFrame) {
    ScreenOverlay overlay;
    overlay.FadeTo(0xFF000000u, 4);
    EXPECT_TRUE(overlay.IsFadingTo());
    float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (float level : expected) {
        overlay.Update();
        EXPECT_FLOAT_EQ(overlay.Level(), level);
    }
    EXPECT_FALSE(overlay.IsFadingTo()) << "the step stops at full cover";
}

TEST(ScreenOverlay, AFadeStartedMidwayContinuesFromTheCurrentLevel) {
    ScreenOverlay overlay;
    overlay.FadeTo(0xFF000000u, 4);
    overlay.Update();
    overlay.Update();
    overlay.FadeFrom(0xFFFFFFFFu, 2);
    // Two of four steps left the level at 0.5, and a fade over 2 frames also steps by 0.5, so one
    // Update reaches 0. Starting again from full cover would give 0.5.
    overlay.Update();
    EXPECT_FLOAT_EQ(overlay.Level(), 0.0f);
    EXPECT_EQ(overlay.DrawColour(), 0x00FFFFFFu) << "the new colour is taken at once";
}

TEST(ScreenOverlay, ZeroFramesActsAtOnceAndAlphaScalesWithLevel) {
    ScreenOverlay overlay;
    overlay.FadeTo(0xFF102030u, 0);
    EXPECT_FLOAT_EQ(overlay.Level(), 1.0f);
    EXPECT_EQ(overlay.DrawColour(), 0xFF102030u);
    overlay.FadeFrom(0xFF000000u, 2);
    overlay.Update();
    EXPECT_EQ(overlay.DrawColour(), 0x7F000000u) << "alpha 255 at level 0.5 draws 127";
    overlay.FadeFrom(0xFF000000u, -3);
    EXPECT_FLOAT_EQ(overlay.Level(), 0.0f);
}
