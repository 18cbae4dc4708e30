/*
 * Drives a cut-in picture through its whole life and checks its state, position and opacity at
 * chosen frames. Start arms it, each Update moves it one frame through sliding in, arrived, fading
 * out and hidden, and Draw puts the sprite on screen unless it is hidden. RunToTheEnd records the
 * values after every update, so the checks can index the course by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fighter/cut_in.h"
#include "platform/os/rounding.h"
#include "support/recording_graphics.h"

namespace {

// The cut-in's course frame by frame: state and position after each update.
struct Course {
    // The three lists grow together, one entry per update, so index n holds the values after
    // update n + 1.
    std::vector<int32_t> states;
    std::vector<float> xs;
    std::vector<uint8_t> alphas;
};

Course RunToTheEnd(CCutIn& cutIn) {
    Course course;
    // The limit of 200 keeps a cut-in that never hides from looping for ever; a full course takes
    // 96 updates.
    for (int frame = 0; frame < 200 && cutIn.state != CCutIn::kHidden; ++frame) {
        cutIn.Update();
        course.states.push_back(cutIn.state);
        course.xs.push_back(cutIn.x);
        course.alphas.push_back(cutIn.alpha);
    }
    return course;
}

int CountOf(const std::vector<int32_t>& states, int32_t state) {
    int count = 0;
    for (int32_t s : states)
        count += s == state ? 1 : 0;
    return count;
}

TEST(CutInTest, SlidesInThirtyFramesHoldsOneAndFadesInSixtyFour) {
    platform::ScopedRoundingUpward rounding;
    struct Case {
        int32_t side;
        float firstX;  // after the first update
        float midX;    // after the eleventh (sine of 30 degrees)
        float endX;    // where it arrives
    };
    // The slide covers 480 pixels along a sine, 3 degrees an update starting from 0. For side 0
    // the eleventh update is at 30 degrees: -544 + 480 * 0.5 = -304, and 90 degrees gives -64.
    // Side 1 mirrors this from 1184 down to 704.
    for (const Case c : {Case{0, -544.0f, -304.0f, -64.0f}, Case{1, 1184.0f, 944.0f, 704.0f}}) {
        CCutIn cutIn;
        cutIn.side = c.side;
        cutIn.Start();
        EXPECT_EQ(cutIn.x, -640.0f);
        EXPECT_EQ(cutIn.sprite.vertices[0].color, 0x80FFFFFFu);
        const Course course = RunToTheEnd(cutIn);
        ASSERT_EQ(course.states.size(), 30u + 1u + 1u + 64u) << "side " << c.side;
        // Updates 1 to 30 slide; the 31st reaches the end and arrives.
        EXPECT_EQ(CountOf(course.states, CCutIn::kSlidingIn), 30) << "side " << c.side;
        EXPECT_EQ(course.states[30], CCutIn::kArrived) << "side " << c.side;
        EXPECT_EQ(course.states[31], CCutIn::kFadingOut) << "the arrived state lasts one frame";
        EXPECT_NEAR(course.xs[0], c.firstX, 1e-3) << "side " << c.side;
        EXPECT_NEAR(course.xs[10], c.midX, 1e-3) << "side " << c.side;
        EXPECT_NEAR(course.xs[30], c.endX, 1e-3) << "side " << c.side;
        // The fade: 2 a frame from 128, hidden when it reaches 0.
        EXPECT_EQ(course.alphas[32], 126);
        // Index 31 enters the fade still at 128, so index 94 has lost 63 steps of 2: 128 - 126 =
        // 2.
        EXPECT_EQ(course.alphas[94], 2);
        EXPECT_EQ(course.states[94], CCutIn::kFadingOut);
        EXPECT_EQ(course.alphas[95], 0);
        EXPECT_EQ(course.states[95], CCutIn::kHidden);
        EXPECT_EQ(cutIn.sprite.vertices[0].color, 0x00FFFFFFu);
    }
}

TEST(CutInTest, ARestartBeginsTheSlideAgainAtTheNextUpdate) {
    platform::ScopedRoundingUpward rounding;
    CCutIn cutIn;
    cutIn.Start();
    // Forty updates go past the 32 that lead into the fade, so position, opacity and timer all
    // have something to reset.
    for (int i = 0; i < 40; ++i)
        cutIn.Update();
    ASSERT_EQ(cutIn.state, CCutIn::kFadingOut);
    cutIn.Start();
    EXPECT_EQ(cutIn.x, -640.0f);
    EXPECT_EQ(cutIn.alpha, 128);
    EXPECT_EQ(cutIn.timer, 0);
    cutIn.Update();
    EXPECT_NEAR(cutIn.x, -544.0f, 1e-3);
    EXPECT_EQ(cutIn.state, CCutIn::kSlidingIn);
}

TEST(CutInTest, DrawnAtItsPositionOnlyWhileShown) {
    platform::ScopedRoundingUpward rounding;
    test_support::RecordingGraphics graphics;
    CCutIn cutIn;
    cutIn.sprite.CreateNoOrigin(0, 0, 0, 100, 50);
    cutIn.Draw();
    EXPECT_TRUE(graphics.Draws<SpriteVertex>().empty()) << "hidden";
    cutIn.Start();
    cutIn.Update();
    cutIn.Draw();
    const auto draws = graphics.Draws<SpriteVertex>();
    ASSERT_EQ(draws.size(), 1u);
    // The corner lies half a pixel to the left of the cut-in's position of -544.
    EXPECT_NEAR(draws[0][0].x, -544.5f, 1e-3);
    EXPECT_FLOAT_EQ(draws[0][0].y, 31.5f);
    EXPECT_EQ(draws[0][0].color, 0x80FFFFFFu);
}

}  // namespace
