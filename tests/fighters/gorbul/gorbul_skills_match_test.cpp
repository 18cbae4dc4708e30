// Each skill hurts the opponent in a match through the battle's own hit resolution: the motion
// starts it, it spawns its objects and they (or his body) hit.
#include <gtest/gtest.h>

#include "fighters/gorbul/gorbul.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace gorbul_test {
namespace {

using namespace test_support::pad;

using GorbulSkillsInAMatch = test_support::FighterMatchArena<Gorbul>;

constexpr int8_t kBombCard = 4;
constexpr int8_t kSowingCard = 8;

TEST_F(GorbulSkillsInAMatch, EachSkillOfTheFirstSlotHurtsTheOpponent) {
    ExpectEachHurts({
        {"214B: the launchers' orbs", Motion214(kB), 500, {250.0f}},
        {"214C: the launchers thrown back", Motion214(kC), 501, {250.0f}},
        {"air 214B", Motion214(kB), 502, {250.0f, 200.0f}},
        {"air 214C", Motion214(kC), 503, {250.0f, 200.0f}},
        {"214B with card 104: the tethered bombs", Motion214(kB), 505, {300.0f, 0.0f, 0.0f, kBombCard}},
        {"214C with card 104: the bombs drop farther", Motion214(kC), 506, {400.0f, 0.0f, 0.0f, kBombCard}},
        {"air 214B with card 104", Motion214(kB), 507, {250.0f, 200.0f, 0.0f, kBombCard}},
        {"air 214C with card 104", Motion214(kC), 508, {250.0f, 200.0f, 0.0f, kBombCard}},
        {"214B with card 108: the seeds' explosions", Motion214(kB), 510, {250.0f, 0.0f, 0.0f, kSowingCard}},
        {"214C with card 108", Motion214(kC), 511, {250.0f, 0.0f, 0.0f, kSowingCard}},
        {"air 214B with card 108, low", Motion214(kB), 512, {250.0f, 80.0f, 0.0f, kSowingCard}},
        {"air 214C with card 108, low", Motion214(kC), 513, {250.0f, 80.0f, 0.0f, kSowingCard}},
    });
}

}  // namespace
}  // namespace gorbul_test
