// Each skill of Clovan hurts the opponent in a match through the battle's own hit resolution, from
// its motion command and with the skill card that selects its variant; the two that no command
// starts (the backward hop 547 and the row of shots 599) from their action.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/clovan/clovan.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace clovan_test {
namespace {

using namespace test_support::pad;

using ClovanSkillsInAMatch = test_support::FighterMatchArena<Clovan>;

// In each row the braces hold the opponent's distance, then a height of 40 for the air versions,
// and last the number of the skill card, counted from 100, so 4 stands for card 104. The same
// motion and button lead to another action with another card: 236B is listed with 500 alone and
// with 505 under card 104.
TEST_F(ClovanSkillsInAMatch, EachSkillOfTheFirstTwoSlotsHurtsTheOpponent) {
    ExpectEachHurts({
        {"236B: the lunge", Motion236(kB), 500, {120.0f}},
        {"236C: the long lunge", Motion236(kC), 501, {150.0f}},
        {"236B with card 104: the low claws", Motion236(kB), 505, {150.0f, 0.0f, 0.0f, 4}},
        {"236C with card 104: the high claws", Motion236(kC), 506, {150.0f, 0.0f, 0.0f, 4}},
        {"236B with card 104 held: the held claws", Motion236(kB, 30), 505, {150.0f, 0.0f, 0.0f, 4}},
        {"623B: the discharge", Motion623(kB), 520, {60.0f}},
        {"623C: the discharge", Motion623(kC), 521, {60.0f}},
        {"623B with card 105: the orb", Motion623(kB), 525, {150.0f, 0.0f, 0.0f, 5}},
        {"623C with card 105: the short orb", Motion623(kC), 526, {150.0f, 0.0f, 0.0f, 5}},
        {"air 623B with card 105: the orb from above", Motion623(kB), 527, {150.0f, 40.0f, 0.0f, 5}},
        {"623B with card 109: the grab", Motion623(kB), 530, {90.0f, 0.0f, 0.0f, 9}},
        {"623C with card 109: the grab", Motion623(kC), 531, {90.0f, 0.0f, 0.0f, 9}},
    });
}

TEST_F(ClovanSkillsInAMatch, EachSkillOfTheLastTwoSlotsHurtsTheOpponent) {
    // The two lightning rows need different distances. The strike of the second button falls where
    // the opponent stands, so 320 will do, but that of the third falls where she stands herself,
    // so the opponent has to be close, at 60. The held rows ask only for a hurt; that the orb
    // charges or a fourth volley comes is counted in the tests of the objects.
    ExpectEachHurts({
        {"2N2B: the pillar", Motion22(kB), 540, {110.0f}},
        {"2N2C: the pillar", Motion22(kC), 541, {110.0f}},
        {"2N2B with card 106: the lightning on the opponent", Motion22(kB), 545, {320.0f, 0.0f, 0.0f, 6}},
        {"2N2C with card 106: the lightning on her", Motion22(kC), 546, {60.0f, 0.0f, 0.0f, 6}},
        {"2N2B with card 110: the beam", Motion22(kB), 550, {350.0f, 0.0f, 0.0f, 10}},
        {"2N2C with card 110: the long beam", Motion22(kC), 551, {350.0f, 0.0f, 0.0f, 10}},
        {"214B: the orb", Motion214(kB), 560, {300.0f}},
        {"214C held: the rising orb charges and fires", Motion214(kC, 80), 561, {300.0f}},
        {"air 214C: the orb thrown down", Motion214(kC), 563, {250.0f, 40.0f}},
        {"214B with card 107: the volleys", Motion214(kB), 565, {300.0f, 0.0f, 0.0f, 7}},
        {"214C with card 107 held: four volleys", Motion214(kC, 30), 566, {300.0f, 0.0f, 0.0f, 7}},
        {"air 214B with card 107: the volleys from above", Motion214(kB), 567, {300.0f, 40.0f, 0.0f, 7}},
        {"214B with card 111: the blade", Motion214(kB), 570, {220.0f, 0.0f, 0.0f, 11}},
        {"214C with card 111: the blade", Motion214(kC), 571, {220.0f, 0.0f, 0.0f, 11}},
        {"air 214C with card 111: the blade from above", Motion214(kC), 573, {220.0f, 40.0f, 0.0f, 11}},
    });
}

TEST_F(ClovanSkillsInAMatch, TheHopWithItsBallAndTheRowOfShotsHurtTheOpponent) {
    // The first entry spells out its pair type because the list's element type is deduced from it;
    // the bare braces after it could not supply one.
    for (const auto& [id, distance] : {std::pair<int16_t, float>{547, 90.0f}, {599, 140.0f}}) {
        SCOPED_TRACE(id);
        Begin();
        Clovan& c = Side(0);
        c.x = 450.0f;
        // For 599 this gives 590, which lies inside the row of shots, whose pairs run from 40 to
        // 240 ahead of her.
        Side(1).x = 450.0f + distance;
        // Set before the action starts, as 599 spends 200 of it.
        c.spirit = 1000;
        c.SetAction(id);
        // An expectation and not an assertion, so a miss by 547 still lets 599 run.
        EXPECT_TRUE(HurtWithin(200));
    }
}

}  // namespace
}  // namespace clovan_test
