// The frames on which a move or an object changes its state and goes on in the same frame: the
// air attacks' landings, the spell cards' sequence changes and the objects' spent bursts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "quessa_fixture.h"
#include "quessa_object_fixture.h"
#include "quessa_spell_card_fixture.h"
#include "support/fighter_arena.h"

namespace quessa_test {
namespace {

using test_support::pad::kA;
using test_support::pad::kUp;

struct QuessaLandings : QuessaFixture {};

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

// A jump's landing goes on in its frame to the landing's first step; a fall's landing ends its
// frame. The air dashes and air escapes land as the jumps do.
TEST_F(QuessaLandings, AJumpStepsItsLandingInTheLandingFrameAndAFallDoesNot) {
    {
        SCOPED_TRACE("a jump up from the stick");
        Quessa& q = Start();
        dummy->x = 1100.0f;
        std::vector<InputWord> input = Script({{kUp, 2}});
        input.resize(300, 0);
        harness.SetInputScript(0, input);
        ASSERT_LT(StepUntilAction(kActionJumpUp), 200);
        ASSERT_LT(StepUntilAction(kActionStandAlt), 200);
        EXPECT_FLOAT_EQ(q.y, q.GetFloorHeight());
        EXPECT_EQ(q.sequenceElapsed, 1);
    }
    struct Case {
        int16_t action;
        int16_t elapsedOnLanding;
    };
    for (const Case c : {Case{kActionFall, 0}, Case{202, 1}, Case{203, 1}, Case{225, 1}, Case{226, 1}}) {
        SCOPED_TRACE(testing::Message() << "action " << c.action);
        Quessa& q = Start();
        dummy->x = 1100.0f;
        harness.SetInputScript(0, std::vector<InputWord>(300, 0));
        q.SetAction(c.action);
        if (c.action != kActionFall)
            q.SetSequence(1);
        q.y = 12.0f;
        q.ay = 1.0f;
        q.vy = -6.0f;
        ASSERT_LT(StepUntilAction(kActionStandAlt, 20), 20);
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

using QuessaObjectFrames = QuessaObjects;

// A spent burst of the homing orb: the small one (seq 3) moves on to its fading frame and ends its
// frame there; the big one (seq 4) goes on to animate in the same frame.
TEST_F(QuessaObjectFrames, ASpentBigBurstAnimatesOnTheFrameItIsSpent) {
    Start();
    struct Case {
        float sequence;
        int elapsedAdded;
    };
    for (const Case c : {Case{3.0f, 0}, Case{4.0f, 1}}) {
        SCOPED_TRACE(testing::Message() << "sequence " << c.sequence);
        QuessaObject* burst = Spawn(801, 600.0f, 100.0f, {0.0f, 0.0f, c.sequence});
        ASSERT_NE(burst, nullptr);
        burst->Update();
        ASSERT_EQ(burst->frameIndex, 0);
        burst->hitCounter = 0;
        const int32_t elapsed = burst->sequenceElapsed;
        burst->Update();
        EXPECT_EQ(burst->frameIndex, 1);
        EXPECT_EQ(burst->sequenceElapsed, elapsed + c.elapsedAdded);
    }
}

// The flask's blast spent at its frame 0 is set to frame 1 and shrinks in that same frame.
TEST_F(QuessaObjectFrames, ASpentFlaskBlastShrinksOnTheFrameItIsSpent) {
    Start();
    QuessaObject* blast = Spawn(802, 600.0f, 100.0f, {0.0f, 0.0f, 1.0f});
    ASSERT_NE(blast, nullptr);
    blast->Update();
    ASSERT_EQ(blast->frameIndex, 0);
    blast->hitCounter = 0;
    const float pulse = 1.0f + 0.1f * static_cast<float>(blast->sequenceElapsed % 2);
    blast->Update();
    EXPECT_EQ(blast->frameIndex, 1);
    EXPECT_FLOAT_EQ(blast->scaleX, pulse * 0.85f);
}

// The giant laser's charge orb that charges while Quessa already stands at her sequence 4 becomes
// the laser in the frame it charges.
TEST_F(QuessaObjectFrames, TheChargeOrbBecomesTheLaserInTheFrameItCharges) {
    Quessa& q = Start();
    q.action = 619;
    q.sequenceIndex = 4;
    QuessaObject* orb = Spawn(869, 400.0f, 100.0f, {0.0f, 0.0f, 10.0f});
    ASSERT_NE(orb, nullptr);
    int frames = 0;
    while (orb->sequenceIndex == 10 && orb->objectCounters[0] == 0 && frames < 60) {
        orb->Update();
        ++frames;
    }
    EXPECT_EQ(orb->sequenceIndex, 5);
    EXPECT_FLOAT_EQ(orb->scaleX, 4.0f);
}

}  // namespace
}  // namespace quessa_test
