/*
 * Steps the scenario result screen frame by frame and checks its public fields, with no player or
 * window behind it. Update moves the screen through the phases 0 to 3, Advance stands for the
 * player's key, and the helpers count frames and copy the grades for comparison. The random
 * generator and the recorded graphics commands are shared state, so tests reseed or forget them
 * before measuring.
 */
#include "script/scenario_result.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/util/random.h"
#include "support/recording_graphics.h"

namespace {

std::vector<int32_t> Grades(const CScenarioResult& result) {
    return {result.scores, result.scores + 3};
}

// Updates until the screen reaches the phase (at most `limit` frames); the frames it took.
int RunToPhase(CScenarioResult& result, uint8_t phase, int limit = 200) {
    // A screen already in the phase costs 0 frames. A result equal to the limit can also mean that
    // the phase never came.
    int frames = 0;
    while (result.phase != phase && frames < limit) {
        result.Update();
        ++frames;
    }
    return frames;
}

}  // namespace

TEST(ScenarioResult, GradesStayAtZeroOrAbove) {
    CScenarioResult result;
    // The grades start at 3, so the sums are 3-1=2, 3-3=0 and 3-5=-2, and the last is held at 0.
    result.AddScores(-1, -3, -5);
    EXPECT_EQ(Grades(result), (std::vector<int32_t>{2, 0, 0}));
    result.AddScores(INT32_MIN, 0, INT32_MAX);
    EXPECT_EQ(Grades(result), (std::vector<int32_t>{0, 0, INT32_MAX}));
    result.Init();
    EXPECT_EQ(Grades(result), (std::vector<int32_t>{3, 3, 3}));
}

TEST(ScenarioResult, FadesInSlidesTheGradesInWaitsAndClosesBackToTheTop) {
    CScenarioResult result;
    EXPECT_FALSE(result.Update()) << "hidden";
    result.AddScores(0, -3, -1);
    result.Show();
    // Fading in: 30 frames to full darkness.
    for (int frame = 0; frame <= 15; ++frame)
        EXPECT_TRUE(result.Update());
    // Sixteen updates give the fade of frame 15, 15*255/30 = 127, because the first update shows
    // frame 0.
    EXPECT_EQ(result.fade, 15 * 255 / 30);
    EXPECT_EQ(RunToPhase(result, 1), 15);
    EXPECT_EQ(result.fade, 255);
    // The first grade's panel glides in from frame 15 to 45 of the letters; its letter shrinks
    // from 3 to 1 onto its place. The grade of 0 fades in at its normal size instead.
    for (int frame = 0; frame <= 15; ++frame)
        result.Update();
    EXPECT_EQ(result.SlideOffset(0), 640.0f);
    EXPECT_EQ(result.letterScale[0], 3.0f);
    for (int frame = 0; frame < 15; ++frame)
        result.Update();
    EXPECT_FLOAT_EQ(result.letterScale[0], 1.0f);
    EXPECT_GT(result.SlideOffset(0), 0.0f);
    EXPECT_EQ(result.SlideOffset(1), 640.0f);
    // The letters stand at frame 30 here, so 45 more updates end the phase at frame 75.
    EXPECT_EQ(RunToPhase(result, 2), 45);
    EXPECT_EQ(result.SlideOffset(0), 0.0f);
    EXPECT_EQ(result.SlideOffset(2), 0.0f);
    EXPECT_EQ(result.letterScale[1], 1.0f);
    EXPECT_EQ(result.letterColour[1], 0xFFFFFFFFu) << "grade 0, faded in";
    // Waits for the player.
    for (int frame = 0; frame < 100; ++frame)
        result.Update();
    EXPECT_EQ(result.phase, 2);
    result.Advance();
    EXPECT_EQ(result.phase, 3);
    for (int frame = 0; frame < 20; ++frame)
        result.Update();
    EXPECT_LT(result.SlideOffset(0), 0.0f) << "the panels leave to the left";
    // The check of shown stops at the frame that hides the screen, and the cap keeps a screen that
    // never closes from hanging the test.
    for (int frame = 0; frame < 50 && result.shown; ++frame)
        result.Update();
    EXPECT_FALSE(result.shown);
    EXPECT_EQ(Grades(result), (std::vector<int32_t>{3, 3, 3}));
    EXPECT_FALSE(result.Update());
}

TEST(ScenarioResult, OnlyTheWaitingScreenTakesTheKeyAndThenDrawsOnceForEveryGrade) {
    CScenarioResult result;
    result.AddScores(-3, -3, -3);
    result.Show();
    SeedRandom(77);
    for (uint8_t phase : {0, 1}) {
        RunToPhase(result, phase);
        result.Advance();
        EXPECT_EQ(result.phase, phase) << "the letters cannot be skipped";
    }
    RunToPhase(result, 2);
    const uint32_t untouched = RandomU32();
    SeedRandom(77);
    EXPECT_EQ(RandomU32(), untouched) << "no draw before the key";

    // The same seed is replayed with three draws made by hand. One draw more or fewer in Advance
    // would put the two sequences out of step, and the next numbers would differ.
    SeedRandom(77);
    result.Advance();
    const uint32_t after = RandomU32();
    SeedRandom(77);
    for (int i = 0; i < 3; ++i)
        RandomInt(3);
    EXPECT_EQ(after, RandomU32()) << "three chances, and no card from a grade of 0";
}

TEST(ScenarioResult, DrawsTheDarkenedScreenAndOneLetterPerGrade) {
    test_support::RecordingGraphics graphics;
    CScenarioResult result;
    graphics.Forget();
    result.Draw();
    EXPECT_TRUE(graphics.Commands().empty()) << "nothing while hidden";
    result.Show();
    RunToPhase(result, 2);
    graphics.Forget();
    result.Draw();
    int draws = 0;
    for (const auto& command : graphics.Commands())
        draws += command.op == platform::gfx::Op::Draw;
    // A lower bound, so further draws such as the panels do not fail the test.
    EXPECT_GE(draws, 1 + 3) << "the dark screen and the three letters";
}
