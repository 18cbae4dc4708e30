// Bellweth's story card attacks hurt the opponent in a match: the charges of 710 strike on the cue
// of 711, the column and stone of 720 and the ring of bullets of 730 close in on it; 732 exchanges
// the two fighters' places.
#include <gtest/gtest.h>

#include "fighters/bellweth/bellweth.h"
#include "support/fighter_match_arena.h"

namespace bellweth_test {
namespace {

using BellwethStoryAttacks = test_support::FighterMatchArena<Bellweth>;

// Player 1 starts the action at x 450 with player 2 `distance` ahead, and the attack runs.
void StartAttack(Bellweth& bellweth, Bellweth& opponent, int16_t action, float distance) {
    bellweth.x = 450.0f;
    opponent.x = 450.0f + distance;
    bellweth.SetAction(action);
}

TEST_F(BellwethStoryAttacks, TheChargesStrikeOnTheCue) {
    Begin();
    Bellweth& bellweth = Side(0);
    StartAttack(bellweth, Side(1), 710, 200.0f);
    for (int tick = 0; tick < 400 && bellweth.action == 710; ++tick)
        harness->Tick();
    ASSERT_EQ(bellweth.action, kActionStoryIdle);
    EXPECT_FALSE(HurtWithin(60)) << "the charges wait for the cue";
    bellweth.SetAction(711);
    EXPECT_TRUE(HurtWithin(400));
}

TEST_F(BellwethStoryAttacks, TheColumnAndStoneAndTheBulletRingHurt) {
    for (const int16_t action : {720, 730}) {
        SCOPED_TRACE(action);
        Begin();
        StartAttack(Side(0), Side(1), action, 200.0f);
        EXPECT_TRUE(HurtWithin(400));
    }
}

TEST_F(BellwethStoryAttacks, TheStoryExchangeSwapsPlaces) {
    Begin();
    Bellweth& bellweth = Side(0);
    Bellweth& opponent = Side(1);
    StartAttack(bellweth, opponent, 732, 200.0f);
    for (int tick = 0; tick < 200 && bellweth.actionCounters[4] == 0; ++tick)
        harness->Tick();
    EXPECT_FLOAT_EQ(bellweth.x, 650.0f);
    EXPECT_FLOAT_EQ(opponent.x, 450.0f);
}

}  // namespace
}  // namespace bellweth_test
