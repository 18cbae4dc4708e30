// The frames on which Bellweth's attacks land (or make contact) and go on in the same frame to the
// animation step, where her rules end nothing there.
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

struct BellwethLandings : BellwethFixture {};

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

// The skills' hops and air forms land into their landing sequence and step it in the landing
// frame: the rush's hop back (sequence 3 into 4) and its hops on (6 and 8 into 4), and the air
// standing hits 507 and 508 (into sequence 2).
TEST_F(BellwethLandings, SkillHopsStepTheirLandingInTheLandingFrame) {
    struct Case {
        int16_t action;
        int16_t from;
        int16_t into;
    };
    const Case cases[] = {{530, 3, 4}, {530, 6, 4}, {531, 8, 4}, {507, 0, 2}, {508, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " from sequence " << c.from);
        Bellweth& b = Start();
        dummy->x = 1100.0f;
        b.spirit = 1000;
        harness.SetInputScript(0, std::vector<InputWord>(300, 0));
        b.SetAction(c.action);
        if (c.from != 0)
            b.SetSequence(c.from);
        b.y = 12.0f;
        b.ay = 1.0f;
        b.vy = -6.0f;
        int frames = 0;
        while (b.action == c.action && b.sequenceIndex == c.from && frames < 20) {
            harness.Step();
            ++frames;
        }
        ASSERT_EQ(b.action, c.action);
        ASSERT_EQ(b.sequenceIndex, c.into);
        EXPECT_FLOAT_EQ(b.y, b.GetFloorHeight());
        EXPECT_EQ(b.sequenceElapsed, 1);
    }
}

// A rush that makes contact goes on into its follow-through in that frame: the follow-through's
// brake and first spark, and its first step.
TEST_F(BellwethLandings, TheRushGoesOnIntoItsFollowThroughInTheContactFrame) {
    Bellweth& b = Start();
    dummy->x = 1100.0f;
    b.spirit = 1000;
    harness.SetInputScript(0, std::vector<InputWord>(300, 0));
    b.SetAction(530);
    b.SetSequence(1);
    harness.Step();
    ASSERT_EQ(b.sequenceIndex, 1);
    b.vx = 10.0f;
    b.ax = 1.0f;
    b.hitResult = 1;
    const size_t sparks = Objects(850).size();
    harness.Step();
    ASSERT_EQ(b.sequenceIndex, 2);
    EXPECT_EQ(b.sequenceElapsed, 1);
    EXPECT_FLOAT_EQ(b.vx, 11.0f - 0.05f);
    EXPECT_EQ(Objects(850).size(), sparks + 1) << "the follow-through's spark (the rush's own is thrown on even frames)";
}

// Her jumps, her fall, her air dashes and air guard escapes land into 10 and step it in the
// landing frame; her rolls land into their sequence 3 and step it too.
TEST_F(BellwethLandings, JumpsFallsDashesAndRollsStepTheirLandingInTheLandingFrame) {
    {
        SCOPED_TRACE("a jump up from the stick");
        Bellweth& b = Start();
        dummy->x = 1100.0f;
        std::vector<InputWord> input = Script({{kUp, 2}});
        input.resize(300, 0);
        harness.SetInputScript(0, input);
        ASSERT_LT(StepUntilAction(kActionJumpUp), 200);
        ASSERT_LT(StepUntilAction(kActionStandAlt), 200);
        EXPECT_FLOAT_EQ(b.y, b.GetFloorHeight());
        EXPECT_EQ(b.sequenceElapsed, 1);
    }
    struct Case {
        int16_t action;
        int16_t from;
        int16_t landsIn;
        int16_t sequence;
    };
    const Case cases[] = {
        {kActionFall, 0, kActionStandAlt, 0}, {202, 1, kActionStandAlt, 0}, {203, 1, kActionStandAlt, 0},
        {225, 1, kActionStandAlt, 0},         {226, 1, kActionStandAlt, 0}, {197, 1, 197, 3},
        {198, 1, 198, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action);
        Bellweth& b = Start();
        dummy->x = 1100.0f;
        harness.SetInputScript(0, std::vector<InputWord>(300, 0));
        b.SetAction(c.action);
        if (c.from != 0)
            b.SetSequence(c.from);
        b.y = 12.0f;
        b.ay = 1.0f;
        b.vy = -6.0f;
        int frames = 0;
        while (b.action == c.action && b.sequenceIndex == c.from && frames < 20) {
            harness.Step();
            ++frames;
        }
        ASSERT_EQ(b.action, c.landsIn);
        ASSERT_EQ(b.sequenceIndex, c.sequence);
        EXPECT_FLOAT_EQ(b.y, b.GetFloorHeight());
        EXPECT_EQ(b.sequenceElapsed, 1);
    }
}

}  // namespace
}  // namespace bellweth_test
