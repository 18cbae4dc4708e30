/*
 * Tests the fade as a counter that runs in a cycle: 0 is idle, 1 to 60 darkens up to full cover,
 * 61 to 120 clears again, and the next step returns to 0. FadeOut drives the first half and Update
 * the second. The tests step it by hand and check the counter and the quad it draws.
 */
#include <gtest/gtest.h>

#include "engine/app/fade.h"
#include "support/recording_graphics.h"

using test_support::RecordingGraphics;

namespace {

struct RectVertex {
    float x, y, z, rhw;
    uint32_t color;
};

// The call that returns true is counted too, so a fade already covered gives 1.
int FadeOutCallsUntilCovered(CFade& fade) {
    int calls = 1;
    while (!fade.FadeOut())
        ++calls;
    return calls;
}

}  // namespace

TEST(Fade, FromIdleItTakesSixtyDarkeningFramesAndTheSixtyFirstCallReportsCovered) {
    CFade fade;
    fade.Init();
    EXPECT_EQ(FadeOutCallsUntilCovered(fade), 61);
    EXPECT_EQ(fade.Counter(), 60);
    EXPECT_TRUE(fade.FadeOut()) << "covered stays covered while the next scene is built";
    EXPECT_EQ(fade.QuadColour(), 0xFF000000u);
}

TEST(Fade, FadeInRunsToIdleAndASwitchDuringItContinuesFromTheSameDarkness) {
    CFade fade;
    fade.Init();
    FadeOutCallsUntilCovered(fade);
    for (int expected = 61; expected <= 120; ++expected) {
        fade.Update();
        ASSERT_EQ(fade.Counter(), expected);
    }
    fade.Update();
    EXPECT_EQ(fade.Counter(), 0);
    fade.Update();
    EXPECT_EQ(fade.Counter(), 0) << "idle stays idle";

    // A fade-in at n is as dark as a fade-out at 120 - n, and the call itself darkens one step
    // more: 100 mirrors to 20 and becomes 21.
    const struct {
        int fadeIn;
        int continuesFrom;
    } cases[] = {{100, 21}, {61, 60}, {119, 2}, {120, 1}};
    for (const auto& c : cases) {
        CFade switched;
        switched.Init();
        FadeOutCallsUntilCovered(switched);
        while (switched.Counter() != c.fadeIn)
            switched.Update();
        EXPECT_FALSE(switched.FadeOut()) << "fade-in at " << c.fadeIn;
        EXPECT_EQ(switched.Counter(), c.continuesFrom) << "fade-in at " << c.fadeIn;
    }
}

TEST(Fade, DrawsAFullScreenQuadWhoseAlphaFollowsTheCounter) {
    RecordingGraphics graphics;
    CFade fade;
    fade.Init();
    EXPECT_TRUE(fade.Draw());
    EXPECT_TRUE(graphics.Draws<RectVertex>().empty()) << "an idle fade draws nothing";

    // Alpha is 255 * level / 60 rounded down, where level is 120 - counter above 60: 30 gives
    // 127.5, so 127, and 119 has level 1, so 4.
    const struct {
        int counter;
        uint32_t alpha;
    } cases[] = {{1, 4}, {30, 127}, {60, 255}, {90, 127}, {119, 4}};
    for (const auto& c : cases) {
        CFade sample;
        sample.Init();
        // Counters above 60 are reached only through full cover: 90 takes 60 FadeOut calls, then
        // 30 updates.
        while (sample.Counter() != c.counter && sample.Counter() < 60)
            sample.FadeOut();
        while (sample.Counter() != c.counter)
            sample.Update();
        graphics.Forget();
        ASSERT_TRUE(sample.Draw());
        auto draws = graphics.Draws<RectVertex>();
        ASSERT_EQ(draws.size(), 1u) << "counter " << c.counter;
        ASSERT_EQ(draws[0].size(), 4u);
        EXPECT_EQ(draws[0][0].color, c.alpha << 24) << "counter " << c.counter;
        EXPECT_FLOAT_EQ(draws[0][3].x - draws[0][0].x, 640.0f);
        EXPECT_FLOAT_EQ(draws[0][3].y - draws[0][0].y, 480.0f);
    }

    // A busy device skips the pass.
    CFade busy;
    busy.Init();
    // An idle fade draws nothing, so it takes one step for the pass to need the device.
    busy.FadeOut();
    graphics.Backend().SetHolding(true);
    EXPECT_FALSE(busy.Draw());
    graphics.Backend().SetHolding(false);
}
