// Each skill of Clovan's first two move slots hurts the opponent in a match through the battle's
// own hit resolution, from its motion command and with the skill card that selects its variant.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/clovan/clovan.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace clovan_test {
namespace {

using namespace test_support::pad;

using ClovanSkillsInAMatch = test_support::FighterMatchArena<Clovan>;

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

}  // namespace
}  // namespace clovan_test
