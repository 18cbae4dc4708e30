// Each spell card played from the hand works in a match: the attacks hurt the opponent through the
// battle's own hit resolution and the real objects, the poison field drains it, and the cards that
// change Ferrow herself (the power-up, the clones, the invisibility) do.
#include <gtest/gtest.h>

#include "fighters/ferrow/ferrow.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace ferrow_test {
namespace {

using FerrowSpellCardsInAMatch = test_support::FighterMatchArena<Ferrow>;

TEST_F(FerrowSpellCardsInAMatch, EachAttackingSpellCardFromTheHandHurtsTheOpponent) {
    struct Case {
        int16_t card;
        float distance;
        float height;
        int16_t action;
        float targetHeight;  // the hand beam reaches an opponent in the air
    };
    const Case cases[] = {
        {200, 150.0f, 0.0f, 600, 0.0f},  {200, 150.0f, 60.0f, 650, 0.0f}, {202, 150.0f, 0.0f, 602, 0.0f},
        {202, 150.0f, 60.0f, 652, 0.0f}, {203, 150.0f, 0.0f, 603, 0.0f},  {204, 150.0f, 0.0f, 604, 300.0f},
        {205, 30.0f, 0.0f, 605, 0.0f},  {205, 30.0f, 60.0f, 655, 150.0f}, {206, 150.0f, 0.0f, 606, 0.0f},
        {207, 150.0f, 0.0f, 607, 0.0f},  {210, 80.0f, 0.0f, 610, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.height > 0.0f ? " in the air" : ""));
        Begin();
        Ferrow& f = Side(0);
        PlayCard(c.card, 400.0f, c.distance, c.height);
        ASSERT_EQ(f.action, c.action);
        if (c.targetHeight > 0.0f) {
            Side(1).y = c.targetHeight;
            Side(1).SetAction(kActionFall);
        }
        EXPECT_TRUE(HurtWithin(900));
        EXPECT_TRUE(f.hand.empty()) << "the card was used";
    }
}

// The poison field drains the opponent on the ground, 2 a frame, never knocking it out.
TEST_F(FerrowSpellCardsInAMatch, ThePoisonFieldDrainsTheOpponentOnTheGround) {
    Begin();
    Ferrow& f = Side(0);
    Ferrow& target = Side(1);
    PlayCard(208, 400.0f, 300.0f);
    ASSERT_EQ(f.action, 608);
    const int16_t before = target.life;
    for (int tick = 0; tick < 200; ++tick)
        harness->Tick();
    EXPECT_LT(target.life, before - 100);
    target.life = 3;
    for (int tick = 0; tick < 30; ++tick)
        harness->Tick();
    EXPECT_GE(target.life, 1);
}

// 609 raises the power-up a level a use; the fourth use blasts her back and ends it.
TEST_F(FerrowSpellCardsInAMatch, ThePowerUpRisesThreeTimesAndTheFourthUseBlastsHerBack) {
    Begin();
    Ferrow& f = Side(0);
    for (int use = 1; use <= 4; ++use) {
        SCOPED_TRACE(use);
        PlayCard(209, 400.0f, 400.0f);
        ASSERT_EQ(f.action, 609);
        bool blasted = false;
        for (int tick = 0; tick < 300 && f.action == 609; ++tick) {
            harness->Tick();
            blasted = blasted || (f.sequenceIndex == 3 && f.vx < -20.0f);
        }
        EXPECT_EQ(f.powerLevel, use < 4 ? use : 0);
        EXPECT_EQ(blasted, use == 4);
        for (int tick = 0; tick < 120 && f.action != kActionStand; ++tick)
            harness->Tick();
    }
}

// 610's aura gives her clones once it hits; 611 makes her invisible for 420 frames after the card,
// with a ward at the middle of the stage while it lasts.
TEST_F(FerrowSpellCardsInAMatch, TheCloneAndInvisibilityCardsChangeHer) {
    Begin();
    Ferrow& f = Side(0);
    PlayCard(210, 400.0f, 80.0f);
    bool clones = false;
    for (int tick = 0; tick < 200 && !clones; ++tick) {
        harness->Tick();
        clones = f.cloneCount == 2;
    }
    EXPECT_TRUE(clones);
    Begin();
    Ferrow& g = Side(0);
    PlayCard(211, 400.0f, 400.0f);
    ASSERT_EQ(g.action, 611);
    for (int tick = 0; tick < 300 && g.action == 611; ++tick)
        harness->Tick();
    EXPECT_GT(g.cardInvisibleFrames, 400);
    for (int tick = 0; tick < 30; ++tick)
        harness->Tick();
    EXPECT_LT(g.visibility, 0.5f) << g.action << " " << g.cardInvisibleFrames;
    EXPECT_GE(g.projectileInvulnerable, 1);
}

}  // namespace
}  // namespace ferrow_test
