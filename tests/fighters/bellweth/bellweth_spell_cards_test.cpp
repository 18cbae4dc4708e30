// Bellweth's moves that hold or move the opponent: the seizing blow 601 (held until it is thrown),
// the soul exchange 604 (the two lives change places), a hold of either broken off by a hit (the
// opponent falls free), and the exchange of places 540 (not with an opponent in a spell card).
#include <gtest/gtest.h>

#include "bellweth_fixture.h"

namespace bellweth_test {
namespace {

using BellwethHolds = BellwethFixture;

constexpr int16_t kHeld = 102;

// She starts the card as if its reach had just caught the opponent.
void Seize(Bellweth& b, int16_t card) {
    b.SetAction(card);
    b.hitResult = 1;
    b.Update();
}

TEST_F(BellwethHolds, TheSeizingBlowHoldsTheOpponentUntilItThrowsIt) {
    Bellweth& b = Start();
    Seize(b, 601);
    ASSERT_EQ(dummy->action, kHeld);
    EXPECT_EQ(b.sequenceIndex, 1);
    EXPECT_EQ(Objects(851, 1).size(), 1u) << "the light gathers over the opponent";
    for (int frame = 0; frame < 200 && dummy->action == kHeld; ++frame)
        harness.Step();
    EXPECT_EQ(dummy->action, 74);
    EXPECT_FLOAT_EQ(dummy->knockbackX, 35.0f);
    EXPECT_EQ(dummy->comboLimit, 100);
    EXPECT_EQ(b.holdingOpponent, 0);
}

TEST_F(BellwethHolds, TheSoulExchangeSwapsTheTwoLivesOnceHerFirstSpiritArrives) {
    Bellweth& b = Start();
    b.life = 3000;
    dummy->life = 9000;
    Seize(b, 604);
    ASSERT_EQ(dummy->action, kHeld);
    int arrived = -1;
    int frame = 0;
    for (; frame < 600 && b.actionCounters[0] != 2 && b.action == 604; ++frame) {
        harness.Step();
        if (arrived < 0 && b.actionCounters[0] == 1)
            arrived = frame;
    }
    ASSERT_EQ(b.actionCounters[0], 2);
    EXPECT_EQ(frame - 1, arrived + 1) << "the frame after her first spirit arrived";
    EXPECT_EQ(b.life, 9000);
    EXPECT_EQ(dummy->life, 3000);
    int held = 0;
    for (; held < 60 && dummy->action == kHeld; ++held)
        harness.Step();
    EXPECT_EQ(dummy->action, 71) << "it is let go into a fall";
    EXPECT_EQ(held, 29) << "let go on the 30th frame counted from the exchange";
    // The release comes after her frame's step: she stands on the first tick of sequence 3.
    EXPECT_EQ(b.sequenceIndex, 3);
    EXPECT_EQ(b.sequenceElapsed, 0);
    EXPECT_EQ(b.frameTimer, 0);
}

// A hit that takes her out of a card while she holds the opponent lets the opponent fall at once,
// free of the hold; nothing is exchanged.
TEST_F(BellwethHolds, AHoldBrokenOffByAHitLeavesBothFree) {
    for (const int16_t card : {601, 604}) {
        SCOPED_TRACE(card);
        Bellweth& b = Start();
        b.life = 3000;
        dummy->life = 9000;
        Seize(b, card);
        ASSERT_EQ(dummy->action, kHeld);
        harness.Step(5);
        b.SetAction(60);
        harness.Step();
        EXPECT_TRUE(dummy->action != kHeld && dummy->IsInHurtAction()) << "it falls: " << dummy->action;
        EXPECT_EQ(b.holdingOpponent, 0);
        harness.Step(120);
        EXPECT_NE(dummy->action, kHeld);
        EXPECT_EQ(b.life, 3000);
        EXPECT_EQ(dummy->life, 9000);
    }
}

// The exchange of places swaps the two fighters' places when the opponent is in no spell card,
// and pays its cost either way.
TEST_F(BellwethHolds, TheExchangeOfPlacesSwapsThemUnlessTheOpponentIsInASpellCard) {
    for (const bool inCard : {false, true}) {
        SCOPED_TRACE(inCard);
        Bellweth& b = Start();
        b.spirit = 1000;
        dummy->x = 700.0f;
        b.SetAction(540);
        for (int frame = 0; frame < 200 && b.actionCounters[4] == 0 && b.action == 540; ++frame) {
            if (inCard)
                dummy->action = 650;
            harness.Step();
        }
        ASSERT_EQ(b.actionCounters[4], 1);
        EXPECT_FLOAT_EQ(b.x, inCard ? 400.0f : 700.0f);
        EXPECT_FLOAT_EQ(dummy->x, inCard ? 700.0f : 400.0f);
        EXPECT_LT(b.spirit, 1000);
    }
}

}  // namespace
}  // namespace bellweth_test
