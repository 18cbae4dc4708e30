/*
 * Checks what the start of an action does by itself: speeds, counters, attack state, effects and
 * objects are read right after SetAction, with no frame stepped in between. The tests first put
 * known values into fields the start may write, so a field left alone can be told from one that
 * was set. The main test walks a table of starts, and the others take starts that depend on more,
 * such as the knock-back, a skill level or the cards in the hand. Created effects pile up in the
 * fixture's list, so the counts add up over several starts until a test clears it.
 */
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "fighters/vantor/vantor_start_fixture.h"

namespace {

// Outside the speeds and gravities the table expects, so the exact == comparison can't mistake a
// real value for the marker.
constexpr float kSame = -1000.0f;  // the field keeps the value it had
// The same marker for the whole-number columns. A row therefore can't ask for a real -1, and none
// of these starts needs one.
constexpr int kKept = -1;

// The fighter enters each action moving (vx 6, vy 4, gravity 0.7), sliding when the case says,
// with every scratch counter at 9, the flag 0 and hitResult 3.
struct StartCase {
    int16_t action;
    bool sliding;
    float vx, vy, gravity;
    // hitResult has no marker of its own: a 3 here is the value put in before the start, so 3
    // means untouched, as in actions 4, 5 and 798. For slidingAfter, kKept means the sliding the
    // row began with.
    int hitResult, hitCounter, slidingAfter, counted, skillIndex, actionFlag;
    int counters[5];  // kKept: still 9
};

using S = StartCase;
// Short names keep the rows in columns: k_ stands in the speed columns, K in the whole-number
// ones. In the row for action 4, vx becomes 4.5 while k_ expects vy still at 4 and gravity at 0.7.
constexpr float k_ = kSame;
constexpr int K = kKept;

// clang-format off
constexpr StartCase kStartCases[] = {
    // action sliding  vx      vy      gravity hit hits slide counted skill flag counters
    {4,    false, 4.5f,   k_,     k_,     3,  K,  K,  K, K,  K, {K, K, K, K, K}},
    {5,    false, -4.5f,  k_,     k_,     3,  K,  K,  K, K,  K, {K, K, K, K, K}},
    {300,  true,  6.0f,   4.0f,   0.7f,   0,  1,  1,  0, K,  K, {K, K, K, K, K}},
    {300,  false, 0.0f,   0.0f,   0.0f,   0,  1,  0,  0, K,  K, {K, K, K, K, K}},
    {302,  true,  6.0f,   4.0f,   0.7f,   0,  1,  0,  0, K,  1, {K, K, K, K, K}},
    {303,  true,  6.0f,   4.0f,   0.7f,   0,  6,  1,  0, K,  K, {K, K, K, K, K}},
    {304,  true,  0.0f,   0.0f,   0.0f,   0,  1,  0,  0, K,  1, {K, K, K, K, K}},
    {305,  true,  15.0f,  4.0f,   0.7f,   0,  1,  0,  0, K,  K, {K, K, K, K, 0}},
    {310,  false, 15.0f,  4.0f,   0.5f,   0,  3,  K,  0, K,  K, {0, K, K, K, K}},
    {322,  true,  6.0f,   4.0f,   0.7f,   0,  1,  0,  0, K,  K, {K, K, K, K, 0}},
    {402,  false, 0.0f,   0.0f,   0.0f,   0,  K,  K,  1, K,  K, {0, 0, K, 0, 0}},
    {404,  false, 1.2f,   0.8f,   0.0f,   0,  K,  K,  1, K,  1, {0, 0, 0, 0, 0}},
    {408,  true,  14.0f,  0.0f,   0.0f,   0,  1,  0,  0, K,  K, {K, K, K, K, K}},
    {414,  false, 1.5f,   1.0f,   0.7f,   0,  K,  K,  1, K,  1, {0, 0, K, 0, 0}},
    {503,  false, 1.5f,   1.0f,   0.7f,   0,  K,  K,  1, 0,  1, {0, 0, K, 0, K}},
    {525,  false, 0.0f,   0.0f,   0.0f,   0,  K,  K,  1, 5,  K, {0, 0, K, K, 0}},
    {541,  true,  0.0f,   0.0f,   0.0f,   0,  99, 0,  0, 2,  K, {0, K, 0, K, K}},
    {546,  false, 0.0f,   0.0f,   0.0f,   1,  1,  0,  1, 6,  K, {K, K, K, K, K}},
    {551,  false, 0.0f,   0.0f,   0.0f,   0,  0,  0,  1, 10, K, {K, K, K, K, K}},
    {566,  true,  0.0f,   0.0f,   0.0f,   0,  1,  0,  0, 7,  1, {0, 0, 0, K, K}},
    {572,  false, 0.0f,   0.0f,   0.0f,   0,  K,  K,  1, 11, 1, {K, K, K, K, K}},
    {600,  false, 0.0f,   0.0f,   0.0f,   1,  K,  K,  1, K,  K, {0, 0, K, K, K}},
    {612,  true,  0.0f,   0.0f,   0.0f,   0,  5,  0,  1, K,  K, {K, K, K, K, K}},
    {614,  false, 0.0f,   0.0f,   0.0f,   0,  K,  K,  0, K,  K, {0, K, K, K, K}},
    {651,  false, 0.0f,   0.0f,   0.25f,  1,  K,  K,  1, K,  K, {0, 0, K, K, K}},
    {669,  false, 0.0f,   0.0f,   0.0f,   1,  K,  K,  1, K,  K, {0, 0, 0, K, K}},
    {798,  false, 12.0f,  0.0f,   0.5f,   3,  K,  K,  K, K,  K, {0, K, K, K, K}},
};
// clang-format on

}  // namespace

// The two rows for 300 show why sliding is part of a case: entered sliding, it keeps vx 6, vy 4,
// gravity 0.7 and the slide itself; entered without, it zeroes all three. Action 302 also keeps
// the speeds but ends the slide. Others scale what they find: 404 takes 6 and 4 down to 1.2 and
// 0.8, a fifth of each.
TEST_F(VantorStartFixture, EachActionStartsWithItsOwnSpeedsCountersAndAttackState) {
    for (const StartCase& c : kStartCases) {
        // Comes before the values below are written, so whatever it changes in those fields is
        // overwritten before the start is measured.
        Give(c.action, kActionLevel);
        vantor->vx = 6.0f;
        vantor->vy = 4.0f;
        vantor->ay = 0.7f;
        vantor->dashMomentum = c.sliding ? 1 : 0;
        vantor->hitResult = 3;
        // 42, like the 30 and the 7 below, appears nowhere in its column of the table, so finding
        // it afterwards means the start didn't write the field.
        vantor->hitCounter = 42;
        vantor->skillIndex = 30;
        vantor->hitWindowCounted = 7;
        vantor->actionFlags[0] = 0;
        for (int16_t& counter : vantor->actionCounters)
            counter = 9;
        vantor->SetAction(c.action);

        SCOPED_TRACE(::testing::Message() << "action " << c.action << (c.sliding ? " sliding" : ""));
        EXPECT_FLOAT_EQ(vantor->vx, c.vx == kSame ? 6.0f : c.vx);
        EXPECT_FLOAT_EQ(vantor->vy, c.vy == kSame ? 4.0f : c.vy);
        EXPECT_FLOAT_EQ(vantor->ay, c.gravity == kSame ? 0.7f : c.gravity);
        EXPECT_EQ(vantor->hitResult, c.hitResult);
        EXPECT_EQ(vantor->hitCounter, c.hitCounter == kKept ? 42 : c.hitCounter);
        EXPECT_EQ(vantor->dashMomentum, c.slidingAfter == kKept ? (c.sliding ? 1 : 0) : c.slidingAfter);
        EXPECT_EQ(vantor->hitWindowCounted, c.counted == kKept ? 7 : c.counted);
        EXPECT_EQ(vantor->skillIndex, c.skillIndex == kKept ? 30 : c.skillIndex);
        EXPECT_EQ(vantor->actionFlags[0], c.actionFlag == kKept ? 0 : c.actionFlag);
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(vantor->actionCounters[n], c.counters[n] == kKept ? 9 : c.counters[n]) << "counter " << n + 1;
    }
}

// The flight runs against knockbackX: -3 gives vx 3 and 2 gives vx -2. Action 70 also stores the
// sign of that vx in its first counter (1, -1, or 0 for no knock-back), while 71, 88 and 145 put 7
// there and 72 leaves the 9. Action 145 ignores the knock-back and always flies at -10 along and
// 14 up.
TEST_F(VantorStartFixture, KnockBackActionsFlyOnTheHitAndTakeTheSideOfTheirFlight) {
    const struct {
        int16_t action;
        float knockbackX, gravity;
        int counter;
    } cases[] = {
        {70, -3.0f, 0.8f, 1}, {70, 2.0f, 0.8f, -1}, {70, 0.0f, 0.8f, 0},  {71, 5.0f, 0.5f, 7},
        {72, 5.0f, 1.3f, 9},  {88, 5.0f, 0.8f, 7},  {145, 0.0f, 0.5f, 7},
    };
    for (const auto& c : cases) {
        Give(c.action, kActionLevel);
        vantor->knockbackX = c.knockbackX;
        vantor->knockbackY = 6.0f;
        vantor->actionCounters[0] = 9;
        vantor->rotationZ = 30.0f;
        // Both flags start at 0 and the rotation at 30, so the checks prove that the start turns
        // the flags on and straightens him.
        vantor->clampToStage = 0;
        vantor->snapToFloor = 0;
        vantor->SetAction(c.action);
        SCOPED_TRACE(::testing::Message() << "action " << c.action << " knock-back " << c.knockbackX);
        EXPECT_FLOAT_EQ(vantor->vx, c.action == 145 ? -10.0f : -c.knockbackX);
        EXPECT_FLOAT_EQ(vantor->vy, c.action == 145 ? 14.0f : 6.0f);
        EXPECT_FLOAT_EQ(vantor->ay, c.gravity);
        EXPECT_EQ(vantor->actionCounters[0], c.counter);
        EXPECT_EQ(vantor->clampToStage, 1);
        EXPECT_EQ(vantor->snapToFloor, 1);
        EXPECT_FLOAT_EQ(vantor->rotationZ, 0.0f);
    }
}

TEST_F(VantorStartFixture, ImpactsShakeTheCameraAndScatterShardsEachTimeTheyStart) {
    for (int16_t action : {76, 78})
        Give(action, kActionLevel);
    // Zeroed so that the counter shows the number of starts: 1 after the first, 2 after the
    // restart.
    vantor->actionCounters[0] = 0;
    vantor->SetAction(76);
    EXPECT_EQ(vantor->hitStop, 5);
    EXPECT_EQ(effects.Count(201), 5);
    EXPECT_EQ(effects.Count(38), 1);
    EXPECT_EQ(effects.Count(59), 1);
    EXPECT_FLOAT_EQ(effects.created.back().x, 350.0f);  // 50 behind the fighter
    EXPECT_FLOAT_EQ(vantor->pivotOffsetY, 85.0f);
    EXPECT_EQ(vantor->actionCounters[0], 1);
    // A restart of the running action runs its start again.
    vantor->SetAction(76);
    // The list wasn't cleared, so this is five from each of the two starts.
    EXPECT_EQ(effects.Count(201), 10);
    EXPECT_EQ(vantor->actionCounters[0], 2);

    effects.created.clear();
    // Cleared because 76 left it at 5; the 0 checked below then shows that 78 adds no hit stop.
    vantor->hitStop = 0;
    vantor->SetAction(78);
    EXPECT_EQ(vantor->hitStop, 0);
    EXPECT_EQ(effects.Count(201), 5);
    EXPECT_EQ(effects.created.back().id, 59);
    EXPECT_FLOAT_EQ(vantor->vx, 0.0f);
}

// Only the follower is limited. The second start, with the flag already at 1, makes no second 951,
// but the effects come again: 201 goes from 5 to 10 and 58 from 1 to 2.
TEST_F(VantorStartFixture, AHardLandingLeavesOneFollowerAtMost) {
    Give(89, kActionLevel);
    vantor->followerObjectActive = 0;
    vantor->SetAction(89);
    EXPECT_EQ(vantor->followerObjectActive, 1);
    EXPECT_EQ(CountObjects(951), 1);
    vantor->SetAction(89);
    EXPECT_EQ(CountObjects(951), 1);
    EXPECT_EQ(effects.Count(201), 10);
    EXPECT_EQ(effects.Count(58), 2);
    EXPECT_FLOAT_EQ(effects.created.back().y, 0.0f);
}

TEST_F(VantorStartFixture, OnlyTheFullyLearnedRisingSkillStartsInvulnerable) {
    const struct {
        int16_t action;
        int8_t level;
        int16_t invulnerable;
    } cases[] = {{560, 3, 0}, {560, 4, 2}, {561, 4, 0}};
    for (const auto& c : cases) {
        // Needed in each pass: the second case leaves 2 here, which would fail the third, where
        // 561 must give 0 even at level 4.
        vantor->strikeInvulnerable = 0;
        vantor->skillLevels[3] = c.level;
        vantor->SetAction(c.action);
        EXPECT_EQ(vantor->strikeInvulnerable, c.invulnerable) << c.action << " at level " << int{c.level};
    }
}

// The start keeps a tenth of the speed, 10 becoming 1, and makes its single object 816 at once,
// before a frame runs.
TEST_F(VantorStartFixture, TheAirTrapSkillDropsItsSeedBehindTheFighter) {
    vantor->vx = 10.0f;
    vantor->SetAction(527);
    EXPECT_FLOAT_EQ(vantor->vx, 1.0f);
    EXPECT_EQ(CountObjects(816), 1);
}

TEST_F(VantorStartFixture, TheDeclaringSpellCardsSpendTheCardAndFreezeTheOpponent) {
    for (int16_t action : {609, 610}) {
        vantor->hand.push_back(HandCard{209, 1, {}});
        vantor->hand.push_back(HandCard{0, 1, {}});
        // The count is a field apart from the list, so it is set to agree with the two cards just
        // pushed.
        vantor->cardsInHand = 2;
        vantor->opponentFreezeRequest = 0;
        effects.created.clear();
        vantor->SetAction(action);
        SCOPED_TRACE(action);
        // Stops the test if the hand came out empty, since front() needs an element. The card left
        // must be the second one, id 0, which shows that the first was spent.
        ASSERT_EQ(vantor->hand.size(), 1u);
        EXPECT_EQ(vantor->hand.front().id, 0);
        EXPECT_EQ(vantor->opponentFreezeRequest, 40);
        ASSERT_EQ(effects.Count(115), 1);
        EXPECT_FLOAT_EQ(effects.created.back().x, 424.0f);
        EXPECT_FLOAT_EQ(effects.created.back().y, 144.0f);
        // Removes the leftover card, so that 610 starts from the same two cards as 609.
        vantor->hand.clear();
    }
}

TEST_F(VantorStartFixture, SystemCardsCountTowardTheHitWindowAndTheArmingCardClearsIt) {
    vantor->hitWindowCounted = 1;
    vantor->SetAction(695);
    EXPECT_EQ(vantor->hitWindowCounted, 0);

    // Nonzero on purpose: the zeros below can then only come from the start of 619.
    vantor->hitWindowTimer = 300;
    vantor->hitWindowCount = 4;
    vantor->SetAction(619);
    EXPECT_EQ(vantor->hitWindowTimer, 0);
    EXPECT_EQ(vantor->hitWindowCount, 0);
}
