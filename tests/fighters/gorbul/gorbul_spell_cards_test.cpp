// Gorbul's spell cards from the hand: each is spent once, at its declaration, pays no spirit and
// hurts the opponent through the battle's hit resolution and its real objects; a card whose
// declaration he never reaches costs nothing; the system cards play his own frames of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gorbul_fixture.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace gorbul_test {
namespace {

using GorbulSpellCardsInAMatch = test_support::FighterMatchArena<Gorbul>;

TEST_F(GorbulSpellCardsInAMatch, EachSpellCardIsSpentOnceAsItDeclaresAndHurtsTheOpponent) {
    struct Case {
        int16_t card;
        int16_t action;
        float distance;
        float height;
    };
    const Case cases[] = {
        {200, 600, 150.0f, 0.0f}, {201, 601, 250.0f, 0.0f},  {201, 651, 250.0f, 40.0f}, {202, 602, 250.0f, 0.0f},
        {203, 603, 150.0f, 0.0f}, {204, 604, 300.0f, 0.0f},  {205, 605, 250.0f, 0.0f},  {206, 606, 250.0f, 0.0f},
        {207, 607, 250.0f, 0.0f}, {207, 657, 250.0f, 40.0f}, {208, 608, 250.0f, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        Begin();
        Gorbul& g = Side(0);
        PlayCard(k.card, 450.0f, k.distance, k.height);
        g.spirit = 1000;
        // A second card behind it shows that only one is spent.
        g.hand.push_back(HandCard{100, 1, {}});
        g.cardsInHand = 2;
        ASSERT_EQ(g.action, k.action);
        EXPECT_EQ(g.cardsInHand, 2) << "spent only as it is declared";
        EXPECT_TRUE(HurtWithin(500));
        EXPECT_EQ(g.cardsInHand, 1) << "one card spent";
        EXPECT_EQ(g.spirit, 1000) << "no spirit paid";
    }
}

// Hit before his declaration frame he keeps the card; once declared the card is gone whatever
// follows.
TEST_F(GorbulSpellCardsInAMatch, ACardHitBeforeItsDeclarationCostsNothing) {
    Begin();
    Gorbul& g = Side(0);
    PlayCard(200, 450.0f, 250.0f);
    ASSERT_EQ(g.action, 600);
    g.SetAction(71);
    harness->Tick();
    EXPECT_EQ(g.cardsInHand, 1);
    ASSERT_EQ(g.hand.front().id, 200);
}

struct DeclarationCase {
    int16_t card;
    int16_t action;
    int16_t sequence;
    int16_t frame;
};

// The declaration comes at the card's own frame: the card leaves the hand and the flash goes up in
// that frame and no other.
TEST_F(GorbulSpellCardsInAMatch, EachCardDeclaresOnceAtItsOwnFrame) {
    const DeclarationCase cases[] = {{200, 600, 0, 2}, {201, 601, 0, 2}, {202, 602, 0, 2},
                                     {204, 604, 0, 1}, {207, 607, 0, 3}, {208, 608, 0, 4}};
    for (const DeclarationCase& k : cases) {
        SCOPED_TRACE(k.action);
        Begin();
        Gorbul& g = Side(0);
        Side(1).x = 1200.0f;
        g.x = 300.0f;
        test_support::PressCardButton(g, {k.card, 100});
        ASSERT_EQ(g.action, k.action);
        std::vector<std::pair<int16_t, int16_t>> paidAt;
        for (int i = 0; i < 200 && g.action == k.action; ++i) {
            const size_t before = g.hand.size();
            harness->Tick();
            if (g.hand.size() < before)
                paidAt.emplace_back(g.sequenceIndex, g.frameIndex);
        }
        ASSERT_EQ(paidAt.size(), 1u);
        EXPECT_EQ(paidAt.front(), std::make_pair(k.sequence, k.frame));
    }
}

// The air cards land into their last sequence and go on with that frame: the landing sequence
// takes its first step in the frame he lands, so the card ends a frame after its landing
// sequence's length and not one frame later.
TEST_F(GorbulSpellCardsInAMatch, AnAirCardsLandingSequenceStepsInTheFrameHeLands) {
    struct Case {
        int16_t card;
        int16_t action;
        int16_t landing;
    };
    for (const Case& k : {Case{201, 651, 4}, Case{207, 657, 5}}) {
        SCOPED_TRACE(k.action);
        Begin();
        Gorbul& g = Side(0);
        PlayCard(k.card, 450.0f, 600.0f, 40.0f);
        ASSERT_EQ(g.action, k.action);
        bool landed = false;
        for (int i = 0; i < 400 && g.action == k.action && !landed; ++i) {
            const int16_t before = g.sequenceIndex;
            harness->Tick();
            if (g.action == k.action && before != k.landing && g.sequenceIndex == k.landing) {
                landed = true;
                EXPECT_FLOAT_EQ(g.y, g.GetFloorHeight());
                EXPECT_EQ(g.sequenceElapsed, 1) << "the landing sequence stepped in the landing's frame";
            }
        }
        EXPECT_TRUE(landed);
    }
}

// 603 counts its frames from the frame 4 of sequence 0 that starts the count: the waves go out
// 29 and 59 frames after it (counts 30 and 60), and its last sequence ends at the count of 60.
TEST_F(GorbulSpellCardsInAMatch, TheRushingRingsCountFromTheFrameThatBeginsTheCount) {
    Begin();
    Gorbul& g = Side(0);
    PlayCard(203, 450.0f, 600.0f);
    ASSERT_EQ(g.action, 603);
    int begun = -1;
    int leftLast = -1;
    std::vector<int> waves;
    for (int i = 0; i < 400 && g.action == 603; ++i) {
        const size_t orbs = test_support::LiveObjectsOf(g, 853).size();
        const int16_t sequence = g.sequenceIndex;
        harness->Tick();
        if (begun < 0 && g.FrameBegins(0, 4))
            begun = i;
        if (test_support::LiveObjectsOf(g, 853).size() > orbs)
            waves.push_back(i - begun);
        if (sequence == 2 && g.sequenceIndex != 2)
            leftLast = i - begun;
    }
    ASSERT_GE(begun, 0);
    EXPECT_EQ(waves, (std::vector<int>{29, 59}));
    EXPECT_EQ(leftLast, 59);
}

// The ground cards test the floor before they renew the spell background: a card that has lost
// the floor falls without showing it again.
TEST_F(GorbulSpellCardsInAMatch, AGroundCardThatLosesTheFloorDoesNotRenewTheBackground) {
    for (const int16_t card : {200, 202, 204, 206, 208}) {
        SCOPED_TRACE(card);
        Begin();
        Gorbul& g = Side(0);
        PlayCard(card, 450.0f, 600.0f);
        const int16_t action = g.action;
        harness->Tick();
        harness->Tick();
        const int16_t steady = g.spellBackgroundTimer;
        ASSERT_GT(steady, 0);
        g.y = g.GetFloorHeight() + 100.0f;
        harness->Tick();
        ASSERT_NE(g.action, action) << "the card lost the floor";
        EXPECT_LT(g.spellBackgroundTimer, steady);
    }
}

// System card 0 bursts with his frame 6; card 13 (a counter out of the guard) lunges at 10 with
// his flash on him and slows to a stop.
TEST_F(GorbulSpellCardsInAMatch, TheSystemCardsPlayHisOwnFrames) {
    Begin();
    Gorbul& g = Side(0);
    Side(1).x = 1200.0f;
    g.x = 300.0f;
    test_support::PressCardButton(g, {0});
    ASSERT_EQ(g.action, 695);
    int burstFrame = -1;
    for (int i = 0; i < 100 && g.action == 695; ++i) {
        harness->Tick();
        if (burstFrame < 0 && g.FrameBegins(0, 6))
            burstFrame = i;
    }
    EXPECT_GE(burstFrame, 0);
    EXPECT_EQ(g.action, kActionStand);

    g.SetAction(150);
    g.hand.clear();
    g.hand.push_back(HandCard{13, 1, {}});
    g.cardsInHand = 1;
    ASSERT_TRUE(g.TryUseSystemCard(0));
    ASSERT_EQ(g.action, 696);
    float fastest = 0.0f;
    bool flashRode = false;
    for (int i = 0; i < 100 && g.action == 696; ++i) {
        harness->Tick();
        fastest = std::max(fastest, g.vx);
        flashRode = flashRode || !test_support::LiveObjectsOf(g, 848).empty();
    }
    EXPECT_FLOAT_EQ(fastest, 10.0f);
    EXPECT_TRUE(flashRode);
    EXPECT_EQ(g.action, kActionStand);
    EXPECT_FLOAT_EQ(g.vx, 0.0f);
}

}  // namespace
}  // namespace gorbul_test
