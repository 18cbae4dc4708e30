// The frames on which a move changes its state and goes on in the same frame: the air attacks'
// landings and the spell cards' sequence changes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "quessa_fixture.h"
#include "quessa_spell_card_fixture.h"
#include "support/fighter_arena.h"

namespace quessa_test {
namespace {

using test_support::pad::kA;
using test_support::pad::kUp;

struct QuessaLandings : QuessaFixture {
    // Steps until the fighter is in `action` (at most `limit` frames); the frames stepped.
    int StepUntilAction(int16_t action, int limit = 200) {
        int frames = 0;
        while (fighter->action != action && frames < limit) {
            harness.Step();
            ++frames;
        }
        return frames;
    }
};

// An air A from a jump lands into 10 and the landing's animation takes its first step on the
// landing frame: the landing is a frame shorter than one that waited for the next frame.
TEST_F(QuessaLandings, AnAirAFromAJumpStepsItsLandingOnTheLandingFrame) {
    Quessa& q = Start();
    q.x = 400.0f;
    q.direction = 1;
    dummy->x = 1100.0f;
    std::vector<InputWord> input = Script({{kUp, 2}, {0, 30}, {kA, 2}});
    input.resize(300, 0);
    harness.SetInputScript(0, input);
    ASSERT_LT(StepUntilAction(306), 200);
    for (int i = 0; i < 100 && q.action == 306; ++i)
        harness.Step();
    ASSERT_EQ(q.action, kActionStandAlt) << "landed out of the air A itself";
    EXPECT_FLOAT_EQ(q.y, q.GetFloorHeight());
    EXPECT_EQ(q.sequenceIndex, 0);
    EXPECT_EQ(q.frameIndex, 0);
    EXPECT_EQ(q.frameTimer, 1);
    EXPECT_EQ(q.sequenceElapsed, 1);
}

// The air attacks that land into a sequence of their own go on to the step on the landing frame,
// except the air B bursts, whose landing is all that frame does.
TEST_F(QuessaLandings, AirAttacksLandIntoTheirLandingSequenceAndStepButTheBurstsWait) {
    struct Case {
        int16_t action;
        int16_t landing;
        int16_t elapsedOnLanding;
    };
    const Case cases[] = {
        {404, 3, 0}, {406, 3, 0}, {414, 5, 1}, {415, 6, 1}, {422, 3, 1}, {432, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action);
        Quessa& q = Start();
        q.x = 400.0f;
        q.direction = 1;
        q.spirit = 1000;
        dummy->x = 1100.0f;
        harness.SetInputScript(0, std::vector<InputWord>(300, 0));
        q.SetAction(c.action);
        q.y = 30.0f;
        q.ay = 1.0f;
        q.vy = -1.0f;
        int frames = 0;
        while (q.action == c.action && q.sequenceIndex != c.landing && frames < 100) {
            harness.Step();
            ++frames;
        }
        ASSERT_EQ(q.action, c.action);
        ASSERT_EQ(q.sequenceIndex, c.landing);
        EXPECT_FLOAT_EQ(q.y, q.GetFloorHeight());
        EXPECT_EQ(q.sequenceElapsed, c.elapsedOnLanding);
    }
}

struct QuessaCardFrames : QuessaSpellCards {
    // The card at the head of the hand played, stepped until its action runs.
    void PlayUntil(int16_t card, int16_t action, bool air = false) {
        PlayFromHand(card, air);
        for (int i = 0; i < 10 && fighter->action != action; ++i)
            Step();
        ASSERT_EQ(fighter->action, action);
    }
};

// 604 leaves its sequence 3 at time 120 and its sequence 4 at time 20, and the step follows in
// the same frame: each new sequence has run one frame when it is first seen, and sequence 4 lasts
// 20 frames.
TEST_F(QuessaCardFrames, TheRingCardStepsOnTheFrameItLeavesItsSequences) {
    PlayUntil(204, 604);
    int enteredFour = -1;
    int enteredFive = -1;
    for (int i = 0; i < 600 && fighter->action == 604 && enteredFive < 0; ++i) {
        Step();
        if (fighter->sequenceIndex == 4 && enteredFour < 0) {
            enteredFour = frames;
            EXPECT_EQ(fighter->sequenceElapsed, 1);
        }
        if (fighter->sequenceIndex == 5 && enteredFive < 0) {
            enteredFive = frames;
            EXPECT_EQ(fighter->sequenceElapsed, 1);
        }
    }
    ASSERT_GT(enteredFour, 0);
    ASSERT_GT(enteredFive, 0);
    EXPECT_EQ(enteredFive - enteredFour, 20);
}

// 613 still up 21 frames into its sequence 1 falls, and the fall's animation takes its first step
// in that frame.
TEST_F(QuessaCardFrames, ThePausedThrowStillUpFallsAndStepsTheFallAtOnce) {
    PlayUntil(213, 613);
    fighter->y = 900.0f;
    for (int i = 0; i < 300 && fighter->action == 613; ++i)
        Step();
    ASSERT_EQ(fighter->action, kActionFall);
    EXPECT_GT(fighter->y, 300.0f);
    EXPECT_EQ(fighter->sequenceElapsed, 1);
}

// The air 658 leaves its sequences 1 and 3 after 40 frames and goes on in that frame: each new
// sequence has run one frame when it is first seen.
TEST_F(QuessaCardFrames, TheAirStreamStepsOnTheFrameItLeavesItsSequences) {
    PlayUntil(208, 658, true);
    fighter->y = 900.0f;
    int seen = 0;
    int16_t last = fighter->sequenceIndex;
    for (int i = 0; i < 400 && fighter->action == 658 && fighter->sequenceIndex < 4; ++i) {
        Step();
        if (fighter->sequenceIndex != last && (fighter->sequenceIndex == 2 || fighter->sequenceIndex == 4)) {
            SCOPED_TRACE(testing::Message() << "entering sequence " << fighter->sequenceIndex);
            EXPECT_EQ(fighter->sequenceElapsed, 1);
            ++seen;
        }
        last = fighter->sequenceIndex;
    }
    EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace quessa_test
