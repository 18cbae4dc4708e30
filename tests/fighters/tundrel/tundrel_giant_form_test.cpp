// Tundrel's giant form 605 through its real frames, played from the hand and steered with the
// stick and the buttons: the growth declares once and starts the 480 frames of the form as it
// ends, attacks take 45 frames each off the form, the stick walks and jumps him, the form shrinks
// back when its time is used up, and a hit in the middle of the growth leaves him at his own size.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/spell_card_run.h"
#include "tundrel_fixture.h"

namespace tundrel_test {
namespace {

using namespace test_support::pad;

constexpr int16_t kGiant = 605;

struct TundrelGiantForm : TundrelFixture {
    // The card played from the hand (another behind it), the opponent far away.
    void PlayGiant() {
        Tundrel& t = Start();
        dummy->x = 1100.0f;
        harness.Step();
        test_support::PressCardButton(t, {205, 100});
    }

    // Steps until the form is in `sequence` (at most `limit` frames).
    void StepToSequence(int16_t sequence, int limit = 200) {
        for (int i = 0; i < limit && tundrel->action == kGiant && tundrel->sequenceIndex != sequence; ++i)
            harness.Step();
        ASSERT_EQ(tundrel->action, kGiant);
        ASSERT_EQ(tundrel->sequenceIndex, sequence);
    }

    // One frame with these buttons and stick, then nothing.
    void Press(InputWord word) {
        Play({word, 0});
        harness.Step();
    }
};

TEST_F(TundrelGiantForm, TheGrowthDeclaresOnceAndStartsTheFormAsItEnds) {
    PlayGiant();
    ASSERT_EQ(tundrel->action, kGiant);
    float most = 0.0f;
    int paid = 0;
    for (int i = 0; i < 200 && tundrel->sequenceIndex == 0; ++i) {
        const size_t hand = tundrel->hand.size();
        harness.Step();
        paid += tundrel->hand.size() < hand ? 1 : 0;
        most = std::max(most, tundrel->scaleX);
        if (tundrel->sequenceIndex == 0 && tundrel->frameIndex >= 6)
            EXPECT_EQ(tundrel->halfDamageFrames, 480) << "held while he grows";
    }
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(tundrel->hand.size(), 1u);
    EXPECT_GT(most, 2.9f);
    EXPECT_LT(most, 3.0f);
    EXPECT_EQ(tundrel->sequenceIndex, 1);
    EXPECT_FLOAT_EQ(tundrel->scaleX, 1.0f);
    EXPECT_GT(tundrel->halfDamageFrames, 470);
    EXPECT_LT(tundrel->halfDamageFrames, 480);
}

// Each attack takes 45 frames off the form; the giant stands again after each.
TEST_F(TundrelGiantForm, EachAttackTakesFortyFiveFramesOffTheForm) {
    PlayGiant();
    StepToSequence(1);
    struct Case {
        InputWord word;
        int16_t sequence;
    };
    for (const Case c : {Case{kA, 7}, Case{kB, 8}, Case{kC, 9}, Case{kDown | kA, 15}}) {
        SCOPED_TRACE(c.sequence);
        StepToSequence(1);
        const int16_t before = tundrel->halfDamageFrames;
        Press(c.word);
        int ticks = 1;
        for (; ticks < 4 && tundrel->sequenceIndex == 1; ++ticks)
            harness.Step();
        EXPECT_EQ(tundrel->sequenceIndex, c.sequence);
        EXPECT_EQ(tundrel->halfDamageFrames, before - 45 - ticks);
    }
}

// The stick up and sideways while standing walks; from walking it jumps him forward at 5.
TEST_F(TundrelGiantForm, TheStickWalksAndJumpsHim) {
    PlayGiant();
    StepToSequence(1);
    Press(kUp | kForward);
    EXPECT_EQ(tundrel->sequenceIndex, 2) << "walks";
    Play({kUp | kForward, kUp | kForward, kUp | kForward});
    harness.Step();
    EXPECT_EQ(tundrel->sequenceIndex, 3) << "jumps";
    StepToSequence(4);
    EXPECT_FLOAT_EQ(tundrel->vx, 5.0f);
    EXPECT_GT(tundrel->vy, 0.0f);
}

// When the form's time is used up he shrinks back and stands at his own size, the half damage
// over.
TEST_F(TundrelGiantForm, TheGiantShrinksBackWhenTheTimeIsUp) {
    PlayGiant();
    StepToSequence(1);
    tundrel->halfDamageFrames = 2;
    StepToSequence(14, 20);
    for (int i = 0; i < 200 && tundrel->action == kGiant; ++i)
        harness.Step();
    EXPECT_EQ(tundrel->action, kActionStand);
    EXPECT_FLOAT_EQ(tundrel->scaleX, 1.0f);
    EXPECT_FLOAT_EQ(tundrel->scaleY, 1.0f);
    EXPECT_EQ(tundrel->halfDamageFrames, 0);
}

// A giant form interrupted by a hit in the middle of its growth leaves him at scale 1.
TEST_F(TundrelGiantForm, AHitDuringTheGrowthLeavesHimAtScaleOne) {
    PlayGiant();
    for (int i = 0; i < 100 && !(tundrel->sequenceIndex == 0 && tundrel->frameIndex == 10); ++i)
        harness.Step();
    ASSERT_GT(tundrel->scaleX, 1.5f);
    tundrel->SetAction(60);
    EXPECT_FLOAT_EQ(tundrel->scaleX, 1.0f);
    EXPECT_FLOAT_EQ(tundrel->scaleY, 1.0f);
}

}  // namespace
}  // namespace tundrel_test
