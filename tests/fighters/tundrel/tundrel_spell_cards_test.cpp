// Tundrel's spell cards through their real frames, each played from the hand: one card paid at one
// declaration (650 declares once, though it becomes 600), the objects each makes, his spell picture
// and the opponent's freeze; his size through the stamp and the rush, and back at 1 after a hit in
// the middle of a growth; the rising burst's hang; the great boulder's second boulders and rocks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/spell_card_run.h"
#include "tundrel_fixture.h"

namespace tundrel_test {
namespace {

constexpr int16_t kOtherCard = 100;

struct TundrelSpellCards : TundrelFixture {
    // The card at the head of the hand (another behind it), pressed standing or in the air.
    void PlayFromHand(int16_t card, bool air = false, float opponentAt = 700.0f) {
        Tundrel& t = Start();
        dummy->x = opponentAt;
        if (air) {
            t.y = 200.0f;
            t.SetAction(kActionFall);
        }
        harness.Step();
        test_support::PressCardButton(t, {card, kOtherCard});
    }

    using Run = test_support::SpellCardRun;
    // The card followed while it runs (650 on into the 600 it becomes).
    Run RunCard(int16_t action, int16_t family) {
        Run run = test_support::RunSpellCard(harness, *tundrel, effects, action, family);
        if (action != 650 || tundrel->action != 600)
            return run;
        const Run rest = test_support::RunSpellCard(harness, *tundrel, effects, 600, family);
        for (const int frame : rest.paid)
            run.paid.push_back(run.frames + frame);
        for (const int frame : rest.declared)
            run.declared.push_back(run.frames + frame);
        run.made += rest.made;
        run.frames += rest.frames;
        return run;
    }

    // Steps until the card is at that frame of that sequence.
    void StepUntil(int16_t sequence, int16_t frame, int limit = 600) {
        for (int i = 0; i < limit && !(tundrel->sequenceIndex == sequence && tundrel->frameIndex == frame); ++i)
            harness.Step();
        ASSERT_EQ(tundrel->sequenceIndex, sequence);
        ASSERT_EQ(tundrel->frameIndex, frame);
    }
};

TEST_F(TundrelSpellCards, EachCardFromTheHandPaysOnceAtItsDeclarationAndMakesItsObjects) {
    struct Case {
        int16_t card;
        bool air;
        int16_t action;
        int16_t family;
        int atLeast;  // objects of the family made
    };
    const Case cases[] = {
        {200, false, 600, 850, 2}, {200, true, 650, 850, 2}, {202, false, 602, 852, 1},
        {206, false, 606, 856, 10}, {207, false, 607, 857, 2},  {212, false, 612, 862, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.air ? " in the air" : ""));
        PlayFromHand(c.card, c.air, 1100.0f);
        ASSERT_EQ(tundrel->action, c.action);
        EXPECT_EQ(tundrel->hand.size(), 2u) << "the card stays until he declares";
        const Run run = RunCard(c.action, c.family);
        ASSERT_EQ(run.paid.size(), 1u) << "one card paid";
        EXPECT_EQ(run.declared, run.paid) << "as he declares";
        ASSERT_EQ(tundrel->hand.size(), 1u);
        EXPECT_EQ(tundrel->hand.front().id, kOtherCard);
        EXPECT_GE(run.made, c.atLeast);
        EXPECT_NE(tundrel->action, c.action) << "it ends";
        EXPECT_LT(run.frames, 900);
        EXPECT_FLOAT_EQ(tundrel->scaleX, 1.0f);
        EXPECT_FLOAT_EQ(tundrel->scaleY, 1.0f);
    }
}

TEST_F(TundrelSpellCards, TheDeclarationFreezesTheOpponentAndShowsHisSpellPicture) {
    PlayFromHand(207);
    while (tundrel->hand.size() == 2 && tundrel->action == 607)
        harness.Step();
    EXPECT_EQ(tundrel->opponentFreeze, 40);
    EXPECT_EQ(tundrel->spellBackgroundIndex, 5);
    EXPECT_GT(tundrel->spellBackgroundTimer, 0);
}

// The system card 0's burst of light goes up once, at frame 4 of 695.
TEST_F(TundrelSpellCards, TheBurstOfSystemCardZeroGoesUpAtFrameFour) {
    Tundrel& t = Start();
    harness.Step();
    t.SetAction(695);
    const test_support::BurstRun run = test_support::RunBurst(t, effects, [this] { harness.Step(); });
    ASSERT_EQ(run.bursts.size(), 1u);
    EXPECT_EQ(run.bursts[0].frameIndex, 4);
    EXPECT_EQ(run.bursts[0].sparks, 3u);
    EXPECT_EQ(run.bursts[0].rings, 1u);
    EXPECT_EQ(run.bursts[0].glows, 1u);
    EXPECT_EQ(t.action, kActionStand);
}

// He hangs at most 60 frames, never rising less than 1 a frame, then throws the rock.
TEST_F(TundrelSpellCards, TheRisingBurstHangsAtMostSixtyFramesStillRising) {
    PlayFromHand(200);
    StepUntil(2, 0);
    int hung = 0;
    for (; hung < 200 && tundrel->sequenceIndex == 2; ++hung) {
        harness.Step();
        if (tundrel->sequenceIndex == 2)
            EXPECT_GE(tundrel->vy, 1.0f);
    }
    EXPECT_EQ(hung, 60);
    EXPECT_EQ(Objects(850, 0).size(), 1u) << "the rock is still in his hand";
}

// A rock left in his hand when the card is broken off ends; its debris falls away.
TEST_F(TundrelSpellCards, TheRisingBurstsRockEndsWhenTheCardIsBrokenOff) {
    PlayFromHand(200);
    StepUntil(2, 3);
    ASSERT_EQ(Objects(850, 0).size(), 1u);
    const size_t debris = Objects(850, 1).size();
    ASSERT_GT(debris, 0u);
    tundrel->SetAction(60);
    harness.Step();
    EXPECT_TRUE(Objects(850, 0).empty());
    // Falling free a piece takes the full step and its animation's step after it: two a frame
    // (once his card no longer freezes the opponent, which holds it still).
    for (int i = 0; i < 60 && tundrel->opponentFreeze != 0; ++i)
        harness.Step();
    ASSERT_FALSE(Objects(850, 1).empty());
    const TundrelObject* piece = Objects(850, 1).front();
    const uint32_t elapsed = piece->sequenceElapsed;
    harness.Step();
    if (piece->alive != 0 && piece->sequenceIndex == 1)
        EXPECT_EQ(piece->sequenceElapsed, elapsed + 2);
    harness.Step(120);
    EXPECT_TRUE(Objects(850).empty()) << "the debris faded";
}

// The stamp's growth: 2 - 0.75^(n-1) after n frames of 6..17, shrinking by 0.1 in frame 18 and
// exactly 1 from frame 19.
TEST_F(TundrelSpellCards, TheGiantStampGrowsTowardDoubleSizeAndShrinksBack) {
    PlayFromHand(202);
    StepUntil(0, 6);
    for (int n = 1; n <= 5; ++n) {
        harness.Step();
        EXPECT_NEAR(tundrel->scaleX, 2.0f - std::pow(0.75f, static_cast<float>(n - 1)), 1e-5f) << n;
    }
    StepUntil(0, 18);
    const float grown = tundrel->scaleX;
    EXPECT_GT(grown, 1.9f);
    EXPECT_LT(grown, 2.0f);
    harness.Step();
    EXPECT_NEAR(tundrel->scaleX, grown - 0.1f, 1e-5f);
    StepUntil(0, 19);
    EXPECT_FLOAT_EQ(tundrel->scaleX, 1.0f);
    EXPECT_FLOAT_EQ(tundrel->scaleY, 1.0f);
}

// The first rush swells him to double size at most, the second to 1.5, and each later rush begins
// at his own size.
TEST_F(TundrelSpellCards, TheTripleRushSwellsHimPerRushAndNotBeyond) {
    PlayFromHand(212, false, 1200.0f);
    float most[6] = {};
    bool atOneAsRushBegins = true;
    for (int i = 0; i < 600 && tundrel->action == 612; ++i) {
        harness.Step();
        const int16_t s = tundrel->sequenceIndex;
        if (tundrel->action != 612 || s > 5)
            break;
        most[s] = std::max(most[s], tundrel->scaleX);
        if ((s == 3 || s == 4) && tundrel->sequenceElapsed == 0)
            atOneAsRushBegins = atOneAsRushBegins && tundrel->scaleX == 1.0f;
    }
    EXPECT_FLOAT_EQ(most[2], 2.0f);
    EXPECT_FLOAT_EQ(most[3], 1.5f);
    EXPECT_FLOAT_EQ(most[4], 1.0f);
    EXPECT_TRUE(atOneAsRushBegins);
    EXPECT_FLOAT_EQ(tundrel->scaleX, 1.0f);
}

// A hit in the middle of a growth leaves him at his own size.
TEST_F(TundrelSpellCards, AHitInTheMiddleOfAGrowthLeavesHimAtScaleOne) {
    struct Case {
        int16_t card;
        int16_t sequence;
        int16_t frame;
    };
    for (const Case c : {Case{202, 0, 10}, Case{212, 2, 7}}) {
        SCOPED_TRACE(c.card);
        PlayFromHand(c.card, false, 1200.0f);
        StepUntil(c.sequence, c.frame);
        harness.Step(2);
        ASSERT_GT(tundrel->scaleX, 1.0f);
        tundrel->SetAction(60);
        EXPECT_FLOAT_EQ(tundrel->scaleX, 1.0f);
        EXPECT_FLOAT_EQ(tundrel->scaleY, 1.0f);
    }
}

// The great boulder lands into four second boulders, each of which lands into four rocks.
TEST_F(TundrelSpellCards, TheGreatBoulderLeavesFourBouldersOfFourRocksEach) {
    PlayFromHand(207, false, 1250.0f);
    int boulders = 0, rocks = 0;
    for (int i = 0; i < 400; ++i)
        for (TundrelObject* o : test_support::StepAndCollect<TundrelObject>(harness, *tundrel, 857)) {
            boulders += o->sequenceIndex == 9 ? 1 : 0;
            rocks += o->sequenceIndex == 6 ? 1 : 0;
        }
    EXPECT_EQ(boulders, 4);
    EXPECT_EQ(rocks, 16);
}

}  // namespace
}  // namespace tundrel_test
