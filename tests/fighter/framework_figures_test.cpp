// The figures a player feels from the shared fighter code, one row each: how fast and how high a
// hit, a guard or an air recovery sends a fighter, and how long the framework's holds, boosts and
// status effects last. A figure that moves fails its row.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "fighter/common_action_fixture.h"

namespace {

// The start of a shared hurt, guard or recovery action: its speeds, gravity and first counter
// (the frames of its wall push, or the way it flies), with the last hit's knock-back at (7, 9).
struct StartFigures {
    int16_t action;
    float vx;
    float vy;
    float gravity;
    int16_t counter;
};

constexpr float kKnockX = 7.0f;
constexpr float kKnockY = 9.0f;

constexpr StartFigures kStarts[] = {
    // Along the ground: the slide back of each hit strength, the launch-less hurts.
    {50, -15.0f, 0.0f, 0.0f, 0},
    {51, -20.0f, 0.0f, 0.0f, 0},
    {52, -25.0f, 0.0f, 0.0f, 0},
    {53, -25.0f, 0.0f, 0.0f, 0},
    {54, 0.0f, 0.0f, 0.0f, 0},
    {56, -10.0f, 0.0f, 0.0f, 0},
    {57, -15.0f, 0.0f, 0.0f, 0},
    {60, 0.0f, 0.0f, 0.0f, 0},
    {62, -10.0f, 0.0f, 0.0f, 0},
    {65, -25.0f, 0.0f, 0.0f, 0},
    {67, -20.0f, 0.0f, 0.0f, 0},
    // Launched by the hit's own speeds, with the gravity of each flight.
    {70, -kKnockX, kKnockY, 0.8f, -1},
    {71, -kKnockX, kKnockY, 0.5f, 7},
    {72, -kKnockX, kKnockY, 1.3f, 0},
    {73, -kKnockX, kKnockY, 0.8f, 7},
    {74, -kKnockX, kKnockY, 0.8f, 0},
    {75, -kKnockX, kKnockY, 0.8f, 0},
    {77, -kKnockX, kKnockY, 0.8f, 0},
    {88, -kKnockX, kKnockY, 0.8f, 7},
    // Staggers and the fixed launches.
    {140, -11.0f, 0.0f, 0.0f, 0},
    {143, -12.0f, 0.0f, 0.0f, 0},
    {144, -12.0f, 0.0f, 0.0f, 0},
    {145, -10.0f, 14.0f, 0.5f, 0},
    {149, -3.0f, 17.5f, 0.5f, 0},
    // Guards: the push-back of each strength standing and crouching, and the air guards.
    {150, -6.0f, 0.0f, 0.0f, 0},
    {151, -10.0f, 0.0f, 0.0f, 0},
    {152, -13.0f, 0.0f, 0.0f, 0},
    {153, -14.5f, 0.0f, 0.0f, 0},
    {157, -14.5f, 0.0f, 0.0f, 0},
    {158, -6.0f, 12.0f, 0.75f, 7},
    {159, -6.0f, 0.0f, 0.0f, 0},
    {162, -14.5f, 0.0f, 0.0f, 0},
    {164, -10.0f, 0.0f, 0.0f, 0},
    {167, -6.0f, 8.0f, 0.75f, 7},
    // Air recovery forward and back.
    {180, 8.0f, 12.5f, 0.75f, 0},
    {181, -8.0f, 12.5f, 0.75f, 0},
};

TEST_F(CommonActionFixture, HurtGuardAndRecoveryActionsStartWithTheirFigures) {
    for (const StartFigures& row : kStarts) {
        SCOPED_TRACE(testing::Message() << "action " << row.action);
        Restart();
        p1->y = 200.0f;
        p1->ClearMotion();
        p1->actionCounters[0] = 0;
        p1->knockbackX = kKnockX;
        p1->knockbackY = kKnockY;
        p1->SetAction(row.action);
        EXPECT_FLOAT_EQ(p1->vx, row.vx);
        EXPECT_FLOAT_EQ(p1->vy, row.vy);
        EXPECT_FLOAT_EQ(p1->ay, row.gravity);
        EXPECT_EQ(p1->actionCounters[0], row.counter);
    }
}

// What a system card leaves running when it takes effect, and for how long.
TEST_F(CommonActionFixture, SystemCardsAndStatusEffectsLastTheirFrames) {
    struct Case {
        const char* name;
        int16_t card;
        int16_t CharacterEx::*timer;
        int16_t frames;
        bool atOnce;  // set as the card's action starts, else as its second sequence begins
    };
    const Case cases[] = {
        {"red tint", 17, &CharacterEx::redTintTimer, 240, true},
        {"life regeneration", 15, &CharacterEx::regenTimer, 250, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        p1->hand.clear();
        p1->hand.push_back(HandCard{c.card, 1, {}});
        p1->cardsInHand = 1;
        ASSERT_TRUE(p1->TryUseSystemCard(0));
        if (!c.atOnce)
            ASSERT_TRUE(StepUntil([&] { return p1->*c.timer != 0; }));
        EXPECT_EQ(p1->*c.timer, c.frames);
    }

    // The spirit card: 360 frames of regeneration, 10 spirit a frame.
    Restart();
    p1->hand.clear();
    p1->hand.push_back(HandCard{1, 1, {}});
    p1->cardsInHand = 1;
    ASSERT_TRUE(p1->TryUseSystemCard(0));
    ASSERT_TRUE(StepUntil([&] { return p1->spiritRegenTimer != 0.0f; }));
    EXPECT_FLOAT_EQ(p1->spiritRegenTimer, 360.0f);

    // The third invincibility card: 420 frames.
    Restart();
    p1->invincibleUses = 2;
    p1->hand.clear();
    p1->hand.push_back(HandCard{19, 1, {}});
    p1->cardsInHand = 1;
    ASSERT_TRUE(p1->TryUseSystemCard(0));
    EXPECT_EQ(p1->invincibleTimer, 420);
    EXPECT_EQ(p1->invincibleUses, 3);

    // The time stop: 50 frames once its action ends, the opponent held from the next bookkeeping.
    Restart();
    p1->hand.clear();
    p1->hand.push_back(HandCard{2, 1, {}});
    p1->cardsInHand = 1;
    ASSERT_TRUE(p1->TryUseSystemCard(0));
    ASSERT_TRUE(StepUntil([&] { return p1->timeStopTimer != 0; }));
    EXPECT_EQ(p1->timeStopTimer, 50);
}

// The per-frame factors of a story opponent by difficulty, and of the boost levels at their top.
TEST_F(CommonActionFixture, TheDamageFactorsOfDifficultyAndBoostsHoldTheirFigures) {
    struct Case {
        int32_t difficulty;
        float damage;
    };
    const int32_t difficulty = BattleStateInstance.difficulty;
    for (const Case c : {Case{0, 0.95f}, Case{1, 1.0f}, Case{2, 1.2f}, Case{3, 1.5f}}) {
        SCOPED_TRACE(c.difficulty);
        Restart();
        BattleStateInstance.difficulty = c.difficulty;
        p1->controlMode = kControlStoryComputer;
        p1->PreUpdate();
        EXPECT_FLOAT_EQ(p1->damageFactor, c.damage);
    }
    BattleStateInstance.difficulty = difficulty;
    Restart();
    p1->attackUpLevel = 4.0f;
    p1->defenceUpLevel = 4.0f;
    p1->PreUpdate();
    EXPECT_FLOAT_EQ(p1->damageFactor, 1.4f);
    EXPECT_FLOAT_EQ(p1->defenceFactor, 1.3f * 0.8f);
}

}  // namespace
