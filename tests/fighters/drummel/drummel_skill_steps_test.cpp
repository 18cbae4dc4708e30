// Drummel's skills whose steps go sequence by sequence run on in the frame a step moves on: the
// new sequence already takes its own step in that frame (the charging grab's brake and leap, the
// rush's damping as it gets back, the swoop's glide and fall).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fighters/drummel/drummel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace drummel_test {
namespace {

using DrummelSkillStepsInAMatch = test_support::FighterMatchArena<Drummel>;

// One tick of player 1's move as the test sees it after the tick.
struct StepTick {
    int16_t action;
    int16_t sequence;
    float vx, vy;
    float drift, cruise;  // the swoop's vertical drift and cruise speed
};

// Player 1 at x `x`, the opponent at the far right edge, enters `input` (with skill card
// 100 + `card` learnt) and plays the move; the ticks while it runs (at most 600).
std::vector<StepTick> PlayTicks(DrummelSkillStepsInAMatch& arena, const std::vector<InputWord>& input, int16_t action,
                                int8_t card, float x) {
    Drummel& d = arena.Side(0);
    d.x = x;
    arena.Side(1).x = 1240.0f;
    d.spirit = 1000;
    if (card >= 0) {
        d.learnedSkillLevels[card] = 1;
        d.UpdateSkillLevels();
    }
    std::vector<InputWord> script(arena.harness->FramesRun(), 0);
    script.insert(script.end(), input.begin(), input.end());
    arena.harness->SetInputScript(0, script);
    std::vector<StepTick> ticks;
    bool started = false;
    for (int i = 0; i < 600; ++i) {
        arena.harness->Tick();
        started = started || d.action == action;
        if (started && d.action != action)
            break;
        if (started)
            ticks.push_back({d.action, d.sequenceIndex, d.vx, d.vy, d.actionValues[3], d.actionValues[1]});
    }
    return ticks;
}

// The index of the first tick in `sequence` (after one in another sequence); -1 when none.
int FirstTickIn(const std::vector<StepTick>& ticks, int16_t sequence) {
    for (size_t i = 1; i < ticks.size(); ++i)
        if (ticks[i].sequence == sequence && ticks[i - 1].sequence != sequence)
            return static_cast<int>(i);
    return -1;
}

// 530: the run brakes by 0.5 in sequence 1 and again in sequence 2's first frames, so the frame
// it goes on to the grab brakes twice; the leap back gains 0.75 in sequence 3 and 0.4 in 4, both in
// the frame it goes on to 4.
TEST_F(DrummelSkillStepsInAMatch, TheChargingGrabBrakesAndEasesInTheFrameItMovesOn) {
    Begin();
    const std::vector<StepTick> ticks =
        PlayTicks(*this, test_support::pad::Motion236(test_support::pad::kB), 530, 9, 300.0f);
    const int toGrab = FirstTickIn(ticks, 2);
    ASSERT_GT(toGrab, 0);
    EXPECT_FLOAT_EQ(ticks[static_cast<size_t>(toGrab)].vx, ticks[static_cast<size_t>(toGrab) - 1].vx - 1.0f);
    const int toEase = FirstTickIn(ticks, 4);
    ASSERT_GT(toEase, 0);
    EXPECT_FLOAT_EQ(ticks[static_cast<size_t>(toEase)].vx,
                    std::min(0.0f, ticks[static_cast<size_t>(toEase) - 1].vx + 0.75f + 0.4f));
}

// 505: back on the stage the rush damps by 0.95 a frame and goes on to sequence 3 after ten,
// whose first frames damp too: the frame it goes on damps twice.
TEST_F(DrummelSkillStepsInAMatch, TheRushDampsTwiceInTheFrameItReachesItsSequence3) {
    Begin();
    const std::vector<StepTick> ticks =
        PlayTicks(*this, test_support::pad::Motion623(test_support::pad::kB), 505, 4, 900.0f);
    const int back = FirstTickIn(ticks, 3);
    ASSERT_GT(back, 0);
    EXPECT_FLOAT_EQ(ticks[static_cast<size_t>(back)].vx, ticks[static_cast<size_t>(back) - 1].vx * 0.95f * 0.95f);
}

// 560: the frame the swoop leaves its flight for the glide already sinks (drift -0.2, the speed
// along the angle its cruise), and the frame it leaves the glide for the fall already falls by the
// 0.5 of gravity it sets.
TEST_F(DrummelSkillStepsInAMatch, TheSwoopGlidesAndFallsInTheFrameItMovesOn) {
    Begin();
    const std::vector<StepTick> ticks =
        PlayTicks(*this, test_support::pad::Motion214(test_support::pad::kB), 560, -1, 300.0f);
    const int glide = FirstTickIn(ticks, 2);
    ASSERT_GT(glide, 0);
    EXPECT_FLOAT_EQ(ticks[static_cast<size_t>(glide)].drift, -0.2f);
    const int fall = FirstTickIn(ticks, 3);
    ASSERT_GT(fall, 1);
    // In the glide vy is sin(angle) x cruise + drift, with the angle fixed: its sine from the
    // frame before.
    const StepTick& before = ticks[static_cast<size_t>(fall) - 1];
    const StepTick& at = ticks[static_cast<size_t>(fall)];
    const float sine = (before.vy - before.drift) / before.cruise;
    EXPECT_NEAR(at.vy, sine * at.cruise + at.drift - 0.5f, 1e-3f);
}

}  // namespace
}  // namespace drummel_test
