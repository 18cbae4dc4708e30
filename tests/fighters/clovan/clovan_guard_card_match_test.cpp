// Clovan's guard card in a match: declared from the hand it spends the card, starts the guard-card
// state and scatters its sparks; while the state runs, a card press in a guard against a real
// attack turns into the counter, spends one card, and the counter hurts the attacker through the
// battle's own hit resolution.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/clovan/clovan.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace clovan_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using ClovanGuardCard = test_support::FighterMatchArena<Clovan>;

TEST_F(ClovanGuardCard, DeclaredFromTheHandItStartsTheStateAndSpendsTheCard) {
    Begin();
    Clovan& c = Side(0);
    PlayCard(208, 450.0f, 300.0f);
    ASSERT_EQ(c.action, 608);
    EXPECT_EQ(c.cardsInHand, 1) << "the card is spent as it is declared, not before";
    for (int i = 0; i < 120 && c.guardCardTimer == 0; ++i)
        harness->Tick();
    EXPECT_EQ(c.cardsInHand, 0);
    EXPECT_GT(c.guardCardTimer, Clovan::kGuardCardFrames - 3);
    EXPECT_EQ(test_support::LiveObjectsOf(c, 815).size(), 12u);
    for (int i = 0; i < 200 && c.action == 608; ++i)
        harness->Tick();
    EXPECT_EQ(c.action, kActionStand);
}

TEST_F(ClovanGuardCard, ACardPressInAGuardCountersTheAttacker) {
    Begin();
    Clovan& c = Side(0);
    Clovan& attacker = Side(1);
    c.x = 450.0f;
    attacker.x = 560.0f;
    c.guardCardTimer = Clovan::kGuardCardFrames;
    // She holds back (a guard when the lunge comes); the other side lunges with forward A.
    harness->SetInputScript(0, std::vector<InputWord>(harness->FramesRun() + 200, kBack));
    std::vector<InputWord> lunge(harness->FramesRun(), 0);
    const std::vector<InputWord> press = Script({{kBack, 2}, {kBack | kA, 2}});  // its forward is her way
    lunge.insert(lunge.end(), press.begin(), press.end());
    harness->SetInputScript(1, lunge);
    for (int i = 0; i < 60 && !c.IsInGuardAction(); ++i)
        harness->Tick();
    ASSERT_TRUE(c.IsInGuardAction());
    const int16_t guard = c.action;
    test_support::PressCardButton(c, {203, 205});
    EXPECT_EQ(c.action, 608);
    EXPECT_EQ(c.sequenceIndex, 3) << "out of guard " << guard;
    EXPECT_EQ(c.cardsInHand, 1);
    EXPECT_TRUE(HurtWithin(60));
}

}  // namespace
}  // namespace clovan_test
