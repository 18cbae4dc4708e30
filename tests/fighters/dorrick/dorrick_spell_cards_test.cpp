// Dorrick's spell cards played from the hand, on the ground and in the air: each starts its
// action, is spent once at its declaration frame (an interrupted card stays in the hand), and
// puts out its first objects where and when its action says; the sprays and pairs keep their
// timing and angles; the system cards 695 and 696 and the learning action 690 play from the hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dorrick_skill_fixture.h"
#include "fighters/dorrick/dorrick.h"

namespace dorrick_test {
namespace {

struct SpellCards : DorrickSkillFixture {
    // The card from the hand with Dorrick at `height`; the frames run until it was spent (or the
    // action ended), with the sequence and frame of that tick.
    struct Declaration {
        int spentTicks = 0;  // how many ticks the hand lost a card on
        int16_t sequence = -1;
        int16_t frame = -1;
        int tick = -1;
    };
    Declaration Play(int16_t card, float height, int16_t action, int limit = 600) {
        Prepare(height);
        Dorrick& d = *dorrick;
        EXPECT_EQ(Card(card), action);
        Declaration seen;
        for (int tick = 0; tick < limit && d.action == action; ++tick) {
            const size_t before = d.hand.size();
            Step();
            if (d.hand.size() < before) {
                ++seen.spentTicks;
                seen.sequence = d.sequenceIndex;
                seen.frame = d.frameIndex;
                seen.tick = tick;
            }
        }
        return seen;
    }
};

struct CardCase {
    int16_t card;
    float height;
    int16_t action;
    int16_t declareSequence;
    int16_t declareFrame;
    int16_t firstObject;  // the first own object the card puts out
    float dx, dy;         // where, from Dorrick in his facing
    float p0, p1, p2;
};

// clang-format off
const CardCase kCards[] = {
    {200, 0,   600, 0, 3, 890, 66, 67, 0, 0, 0},
    {201, 0,   601, 0, 3, 851, 63, 117, 5.5f, 25, 1},
    {202, 0,   602, 0, 0, 852, 0, 100, 0, 0, 0},
    {203, 0,   603, 0, 8, 853, 20, 240, 0, 0, 0},
    {204, 0,   604, 0, 2, 854, 0, 0, 0, 0, 0},
    {205, 0,   605, 0, 4, 855, 0, 100, -1, -1, 5},
    {206, 0,   606, 0, 4, 856, 0, 100, 0, 0, 0},
    {207, 0,   607, 0, 4, 857, 0, 210, 0, 0, 0},
    {210, 0,   610, 0, 2, 860, 0, 0, 0, 0, 0},
    {211, 0,   611, 0, 3, 861, 63, 117, -80, 25, 0},
    {212, 0,   612, 0, 4, 862, 150, -512, -90, 100, 0},
    {213, 0,   613, 0, 8, 863, 30, 150, 0, 0, 3},
    {201, 250, 651, 0, 3, 851, 71, 115, 5.5f, 25, 1},
    {211, 250, 661, 0, 3, 861, 63, 117, -1, 25, 0},
};
// clang-format on

TEST_F(SpellCards, EachCardFromTheHandIsSpentOnceAtItsDeclarationAndPutsOutItsObjects) {
    for (const CardCase& c : kCards) {
        SCOPED_TRACE(c.action);
        const Declaration declared = Play(c.card, c.height, c.action);
        EXPECT_EQ(declared.spentTicks, 1);
        EXPECT_TRUE(dorrick->hand.empty());
        EXPECT_EQ(declared.sequence, c.declareSequence);
        EXPECT_EQ(declared.frame, c.declareFrame);
        ASSERT_FALSE(spawned.empty());
        const SkillSpawn& first = spawned.front();
        EXPECT_EQ(first.action, c.firstObject);
        // The objects that follow Dorrick may have moved with him already; the placed ones not.
        if (c.firstObject != 890 && c.firstObject != 852 && c.firstObject != 856 && c.firstObject != 863) {
            EXPECT_NEAR(first.dx, c.dx, 30.0f);
            EXPECT_NEAR(first.dy, c.dy, 30.0f);
        }
        if (c.p0 >= -90.0f && c.p0 != -1.0f) {
            EXPECT_FLOAT_EQ(first.p[0], c.p0);
        }
        if (c.p1 >= 0.0f) {
            EXPECT_FLOAT_EQ(first.p[1], c.p1);
        }
        EXPECT_FLOAT_EQ(first.p[2], c.p2);
        EXPECT_NE(dorrick->action, c.action) << "the card never ended";
    }
}

TEST_F(SpellCards, ACardBrokenOffBeforeItsDeclarationStaysInTheHand) {
    for (const CardCase& c : kCards) {
        if (c.declareFrame < 3)
            continue;
        SCOPED_TRACE(c.action);
        Prepare(c.height);
        Dorrick& d = *dorrick;
        ASSERT_EQ(Card(c.card), c.action);
        while (d.frameIndex < c.declareFrame - 1 && d.action == c.action)
            Step();
        d.SetAction(kActionFirstHurt);
        Step();
        ASSERT_EQ(d.hand.size(), 1u);
        EXPECT_EQ(d.hand.front().id, c.card);
    }
}

TEST_F(SpellCards, TheSpraysFireTwentyVolleysOfThreeWideningEveryOtherTick) {
    for (const int16_t action : {601, 651}) {
        SCOPED_TRACE(action);
        Prepare(action == 651 ? 250.0f : 0.0f);
        Dorrick& d = *dorrick;
        Card(201);
        int frame4 = -1, firstVolley = -1, lastVolley = -1;
        for (int tick = 0; tick < 400 && d.action == action; ++tick) {
            const size_t before = Of(851).size();
            Step();
            if (frame4 < 0 && d.sequenceIndex == 0 && d.frameIndex == 4)
                frame4 = tick;
            if (Of(851).size() > before) {
                EXPECT_EQ(Of(851).size() - before, 3u);
                if (firstVolley < 0)
                    firstVolley = tick;
                lastVolley = tick;
            }
        }
        EXPECT_EQ(firstVolley - frame4, 2);
        EXPECT_EQ(lastVolley - firstVolley, 38);
        const std::vector<SkillSpawn> shots = Of(851, 1), flashes = Of(851, 2);
        ASSERT_EQ(shots.size(), 40u);
        ASSERT_EQ(flashes.size(), 20u);
        // Width 10 + 0.5 a tick; the angle 10 degrees a tick; the flash turned like the second shot.
        EXPECT_FLOAT_EQ(shots[0].p[0], 11.0f * std::sin(30.0f * 3.14159265f / 180.0f));
        EXPECT_FLOAT_EQ(shots[1].p[0], -shots[0].p[0]);
        EXPECT_FLOAT_EQ(flashes[0].p[0], shots[1].p[0]);
        EXPECT_NEAR(shots[38].p[0], 30.0f * std::sin(50.0f * 3.14159265f / 180.0f), 1e-4f);
        const float forward = action == 651 ? 71.0f : 63.0f;
        EXPECT_NEAR(shots[0].dx, forward, 1.0f);
    }
}

TEST_F(SpellCards, ThePairsComeEveryEighthTickWithStraightOrBentAngles) {
    for (const int16_t action : {611, 661}) {
        SCOPED_TRACE(action);
        Prepare(action == 661 ? 250.0f : 0.0f);
        Dorrick& d = *dorrick;
        Card(211);
        std::vector<int> ticks;
        for (int tick = 0; tick < 400 && d.action == action; ++tick) {
            const size_t before = Of(861, 0).size();
            Step();
            if (Of(861, 0).size() > before)
                ticks.push_back(tick);
        }
        ASSERT_EQ(ticks.size(), 6u);
        for (size_t i = 1; i < ticks.size(); ++i)
            EXPECT_EQ(ticks[i] - ticks[i - 1], 8);
        const std::vector<SkillSpawn> up = Of(861, 0), down = Of(861, 1);
        ASSERT_EQ(up.size(), 6u);
        ASSERT_EQ(down.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            if (action == 611) {
                EXPECT_FLOAT_EQ(up[i].p[0], -80.0f);
                EXPECT_FLOAT_EQ(down[i].p[0], 80.0f);
            } else {
                EXPECT_GE(up[i].p[0], -80.0f);
                EXPECT_LT(up[i].p[0], -75.0f);
                EXPECT_GE(down[i].p[0], 80.0f);
                EXPECT_LT(down[i].p[0], 85.0f);
            }
        }
    }
}

// (The core of 603 is put at x + 20 whichever way he faces, but its own first frame moves it to
// x + 20 in his facing before anything sees it.)
TEST_F(SpellCards, OffsetsThatAreNotMirroredStayOnTheirSideFacingLeft) {
    Prepare(0.0f);
    Dorrick& d = *dorrick;
    d.direction = -1;
    Card(203);
    while (d.action == 603 && Of(853).empty())
        Step();
    ASSERT_EQ(Of(853, 0).size(), 1u);
    bool flashLeft = false;
    for (const CreatedEffect& e : effects.created)
        flashLeft = flashLeft || (e.id == 115 && std::fabs(e.x - (d.x - 20.0f)) < 1.0f);
    EXPECT_TRUE(flashLeft);

    Prepare(0.0f);
    d.direction = -1;
    Card(212);
    while (d.action == 612 && Of(862).empty())
        Step();
    const std::vector<SkillSpawn> pillars = Of(862);
    ASSERT_GE(pillars.size(), 2u);
    EXPECT_NEAR(pillars[0].dx * -1.0f, 150.0f, 1.0f);
    EXPECT_EQ(pillars[0].direction, 1);
    EXPECT_NEAR(pillars[1].dx * -1.0f, -150.0f, 1.0f);
    EXPECT_EQ(pillars[1].direction, -1);
}

TEST_F(SpellCards, TheFlightOf602EndsOnLandingAndTheAirCardsHoverUntilTheirFall) {
    Prepare(0.0f);
    Dorrick& d = *dorrick;
    Card(202);
    int flight = 0;
    while (d.action == 602 && d.sequenceIndex <= 1 && flight < 300) {
        Step();
        flight += d.sequenceIndex == 1 ? 1 : 0;
    }
    EXPECT_EQ(d.action, 602);
    EXPECT_EQ(d.sequenceIndex, 2);
    EXPECT_LT(flight, 180);
    EXPECT_FLOAT_EQ(d.y, 0.0f);

    Prepare(250.0f);
    Card(211);
    while (d.action == 661 && d.sequenceIndex < 2) {
        Step();
        EXPECT_FLOAT_EQ(d.y, 250.0f);
    }
    RunWhile(661);
    EXPECT_EQ(d.action, kActionFall);
}

TEST_F(SpellCards, TheSystemCardsAndTheSkillCardPlayFromTheHand) {
    Prepare(0.0f);
    Dorrick& d = *dorrick;
    EXPECT_EQ(Card(0), 695);
    effects.created.clear();
    RunWhile(695);
    EXPECT_EQ(effects.Count(140), 3);
    EXPECT_EQ(effects.Count(141), 1);
    EXPECT_EQ(effects.Count(142), 1);

    Prepare(0.0f);
    d.SetAction(150);
    d.hand = {HandCard{13, 1, {}}};
    d.cardsInHand = 1;
    ASSERT_TRUE(d.TryUseSystemCard(0));
    EXPECT_EQ(d.action, 696);
    RunWhile(696);
    ASSERT_EQ(Of(848).size(), 1u);
    EXPECT_FLOAT_EQ(Of(848)[0].p[2], 0.0f);

    // A skill card with a direction held is learned into Dorrick's five slots of three: 105 is
    // the second variant of slot 0 and forgets 100, not the 101 a four-by-four table would.
    Prepare(0.0f, {{0, 2}, {1, 2}});
    HandCard card;
    card.id = 105;
    card.cost = 1;
    d.hand.push_back(card);
    d.cardsInHand = 1;
    d.ClearButtonBuffer();
    d.buttons[5] = 1;
    d.stickX = 1;
    effects.created.clear();
    d.HandleInput();
    d.buttons[5] = 0;
    d.stickX = 0;
    EXPECT_EQ(d.action, 690);
    EXPECT_TRUE(d.hand.empty());
    EXPECT_EQ(d.learnedSkillLevels[5], 1);
    EXPECT_EQ(d.learnedSkillLevels[0], -1);
    EXPECT_EQ(d.learnedSkillLevels[1], 2);
    EXPECT_EQ(effects.Count(71), 2);  // the action's flash and the learning's
}

}  // namespace
}  // namespace dorrick_test
