// Each of Jossary's spell cards played from the hand in a match: it is declared once (the opponent
// stopped for 40 frames, the card gone from the hand) and hurts the opponent through the battle's
// own hit resolution; the holding card 609 holds the opponent until its blow of 4500, or lets it
// fall when the hold is broken off; card 210 and a card in the air are never declared.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/jossary/jossary.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace jossary_test {
namespace {

using JossaryCardsInAMatch = test_support::FighterMatchArena<Jossary>;

TEST_F(JossaryCardsInAMatch, EachSpellCardIsDeclaredOnceAndHurts) {
    struct Case {
        int16_t card;
        float distance;
    };
    const Case cases[] = {{200, 100.0f}, {201, 100.0f}, {202, 300.0f}, {203, 300.0f}, {204, 90.0f},
                          {205, 90.0f},  {206, 90.0f},  {207, 150.0f}, {208, 250.0f}, {209, 150.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Begin();
        Jossary& j = Side(0);
        j.spirit = 1000;
        PlayCard(c.card, 400.0f, c.distance);
        EXPECT_EQ(j.action, c.card + 400);
        bool declared = false;
        int frozenFor = 0;
        const auto watch = [&] {
            declared = declared || j.hand.empty();
            frozenFor = std::max<int>(frozenFor, j.opponentFreeze);
        };
        const bool hurt = HurtWithin(400, watch);
        watch();
        EXPECT_TRUE(declared);
        EXPECT_EQ(frozenFor, 40);
        EXPECT_TRUE(hurt);
    }
}

// The power-up card: the strong level 256 with 480 frames, held at 480 while the card runs.
TEST_F(JossaryCardsInAMatch, ThePowerUpCardGivesTheStrongLevel) {
    Begin();
    Jossary& j = Side(0);
    PlayCard(211, 400.0f, 500.0f);
    EXPECT_EQ(j.action, 611);
    for (int i = 0; i < 200 && j.forcedCounterHits == 0; ++i)
        harness->Tick();
    EXPECT_EQ(j.forcedCounterHits, 256);
    EXPECT_EQ(j.powerUpTimer, 480);
    for (int i = 0; i < 200 && j.action == 611; ++i)
        harness->Tick();
    harness->Tick();
    EXPECT_LT(j.powerUpTimer, 480);
    EXPECT_GT(j.powerUpTimer, 300);
}

// Card 210 is never declared, nor any card in the air: it stays in the hand.
TEST_F(JossaryCardsInAMatch, Card210AndAirCardsAreNeverDeclared) {
    for (const float height : {0.0f, 200.0f}) {
        for (const int16_t card : {int16_t{210}, int16_t{200}}) {
            if (height == 0.0f && card == 200)
                continue;
            SCOPED_TRACE(testing::Message() << card << " at height " << height);
            Begin();
            Jossary& j = Side(0);
            PlayCard(card, 400.0f, 300.0f, height);
            EXPECT_LT(j.action, 600);
            EXPECT_EQ(j.hand.size(), 1u);
        }
    }
}

// 609 catches the opponent into the held pose 102 and, 180 frames into the hold, deals 4500 with
// the opponent thrown up (77); a hold broken off by a hit on her lets the opponent fall at once.
TEST_F(JossaryCardsInAMatch, TheHoldingCardHoldsUntilItsBlowOrLetsGoWhenBroken) {
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken);
        Begin();
        Jossary& j = Side(0);
        Jossary& opponent = Side(1);
        PlayCard(209, 400.0f, 150.0f);
        int frames = 0;
        while (opponent.action != 102 && frames++ < 200)
            harness->Tick();
        ASSERT_EQ(opponent.action, 102);
        EXPECT_EQ(j.sequenceIndex, 3);
        if (broken) {
            j.SetAction(60);  // a hit on her
            harness->Tick();
            harness->Tick();
            EXPECT_NE(opponent.action, 102);
            EXPECT_EQ(j.holdingOpponent, 0);
            continue;
        }
        const int32_t before = opponent.life;
        for (int i = 0; i < 200 && opponent.action == 102; ++i)
            harness->Tick();
        EXPECT_EQ(j.sequenceIndex, 4);
        EXPECT_EQ(opponent.action, 77);
        EXPECT_LT(opponent.life, before);
        EXPECT_EQ(j.holdingOpponent, 0);
    }
}

}  // namespace
}  // namespace jossary_test
