// The frames on which Bellweth's attacks land and go on in the same frame to the animation step,
// where her rules end nothing there.
#include <gtest/gtest.h>

#include <vector>

#include "bellweth_fixture.h"
#include "engine/input/input_types.h"
#include "support/fighter_arena.h"

namespace bellweth_test {
namespace {

using test_support::Script;
using test_support::pad::kA;
using test_support::pad::kUp;

struct BellwethLandings : BellwethFixture {
    int StepUntilAction(int16_t action, int limit = 200) {
        int frames = 0;
        while (bellweth->action != action && frames < limit) {
            harness.Step();
            ++frames;
        }
        return frames;
    }
};

// An air A from a jump lands into 10, and the landing's animation takes its first step on the
// landing frame.
TEST_F(BellwethLandings, AnAirAFromAJumpStepsItsLandingOnTheLandingFrame) {
    Bellweth& b = Start();
    dummy->x = 1100.0f;
    std::vector<InputWord> input = Script({{kUp, 2}, {0, 30}, {kA, 2}});
    input.resize(300, 0);
    harness.SetInputScript(0, input);
    ASSERT_LT(StepUntilAction(306), 200);
    for (int i = 0; i < 100 && b.action == 306; ++i)
        harness.Step();
    ASSERT_EQ(b.action, kActionStandAlt) << "landed out of the air A itself";
    EXPECT_FLOAT_EQ(b.y, b.GetFloorHeight());
    EXPECT_EQ(b.sequenceIndex, 0);
    EXPECT_EQ(b.sequenceElapsed, 1);
}

// The air attacks land into the landing or into a landing sequence of their own and step it in
// the landing frame; 310 also slides in it.
TEST_F(BellwethLandings, AirAttacksStepTheirLandingInTheLandingFrame) {
    struct Case {
        int16_t action;
        int16_t landsIn;    // the action they land into
        int16_t sequence;   // and its sequence
    };
    const Case cases[] = {
        {306, kActionStandAlt, 0}, {307, 307, 1}, {308, kActionStandAlt, 0}, {309, kActionStandAlt, 0}, {310, 310, 1},
        {409, kActionStandAlt, 0}, {404, 404, 2},           {405, 405, 2},           {406, 406, 2},
        {414, 414, 2},             {415, 415, 2},           {416, 416, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action);
        Bellweth& b = Start();
        dummy->x = 1100.0f;
        b.spirit = 1000;
        harness.SetInputScript(0, std::vector<InputWord>(300, 0));
        b.SetAction(c.action);
        b.y = 12.0f;
        b.ay = 1.0f;
        b.vy = -6.0f;
        b.vx = 4.0f;
        int frames = 0;
        while (b.action == c.action && (c.landsIn != c.action || b.sequenceIndex != c.sequence) && frames < 100) {
            harness.Step();
            ++frames;
        }
        ASSERT_EQ(b.action, c.landsIn);
        ASSERT_EQ(b.sequenceIndex, c.sequence);
        EXPECT_FLOAT_EQ(b.y, b.GetFloorHeight());
        EXPECT_EQ(b.sequenceElapsed, 1);
        if (c.action == 310)
            EXPECT_FLOAT_EQ(b.vx, 3.5f) << "the slide of sequence 1 runs in the landing frame";
    }
}

}  // namespace
}  // namespace bellweth_test
