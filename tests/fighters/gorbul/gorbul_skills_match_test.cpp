// Each skill hurts the opponent in a match through the battle's own hit resolution: the motion
// starts it, it spawns its objects and they (or his body) hit.
#include <gtest/gtest.h>

#include "fighters/gorbul/gorbul.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace gorbul_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using GorbulSkillsInAMatch = test_support::FighterMatchArena<Gorbul>;

// The numbers are the last digit of the card ids: 4 stands for card 104, 8 for card 108. The
// object tests index learnedSkillLevels the same way, where 5 sets the level of card 105.
constexpr int8_t kBombCard = 4;
constexpr int8_t kLanceCard = 5;
constexpr int8_t kCoreCard = 6;
constexpr int8_t kSweepCard = 7;
// Shares the 214 motion with kBombCard, so that motion has three sets of actions, while 236, 421
// and 623 have two each.
constexpr int8_t kSowingCard = 8;

// A card shifts the action but keeps the order ground B, ground C, air B, air C: air 214C expects
// 503 with no card, 508 with card 104 (+5) and 513 with card 108 (+10).
TEST_F(GorbulSkillsInAMatch, EachSkillOfTheFirstSlotHurtsTheOpponent) {
    // In the last braces the second number is nonzero only in the air rows, and the fourth names
    // the card.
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

// Here too a card adds 5 to the action, as in 236B going from 520 to 525.
TEST_F(GorbulSkillsInAMatch, EachSkillOfTheOtherSlotsHurtsTheOpponent) {
    // The two card 106 rows spell out their input so that the button stays down for 100 more
    // frames after the motion. The core of 545 launches its missiles while he holds the skill and
    // fades once he lets go, so a plain tap would cut the hold short.
    ExpectEachHurts({
        {"236B: the sweeping beams", Motion236(kB), 520, {250.0f}},
        {"236C: the wider sweep", Motion236(kC), 521, {250.0f}},
        {"air 236B", Motion236(kB), 522, {250.0f, 100.0f}},
        {"air 236C", Motion236(kC), 523, {250.0f, 100.0f}},
        {"236B with card 105: the lance", Motion236(kB), 525, {300.0f, 0.0f, 0.0f, kLanceCard}},
        {"236C with card 105", Motion236(kC), 526, {300.0f, 0.0f, 0.0f, kLanceCard}},
        {"421B: the fixed ring", Motion421(kB), 540, {200.0f}},
        {"421C: the drifting ring", Motion421(kC), 541, {200.0f}},
        {"421B with card 106, held and steered down: the core's missiles",
         Script({{kBack, 2}, {kDown, 2}, {kDown | kBack | kB, 2}, {kDown | kB, 100}}),
         545,
         {200.0f, 0.0f, 0.0f, kCoreCard}},
        {"421C with card 106: the core launched up, its missiles close by",
         Script({{kBack, 2}, {kDown, 2}, {kDown | kBack | kC, 2}, {kDown | kC, 100}}),
         546,
         {80.0f, 0.0f, 0.0f, kCoreCard}},
        {"623B: the rush", Motion623(kB), 560, {300.0f}},
        {"623C: the longer rush", Motion623(kC), 561, {400.0f}},
        {"623B with card 107: the sweep", Motion623(kB), 565, {100.0f, 0.0f, 0.0f, kSweepCard}},
        {"623C with card 107", Motion623(kC), 566, {100.0f, 0.0f, 0.0f, kSweepCard}},
    });
}

}  // namespace
}  // namespace gorbul_test
