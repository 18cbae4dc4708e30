// Each normal attack hurts the opponent in a match through the battle's own hit resolution and
// the real objects; the down C through the signal to her objects.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/bellweth/bellweth.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace bellweth_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using BellwethInAMatch = test_support::FighterMatchArena<Bellweth>;

TEST_F(BellwethInAMatch, EachNormalHurtsTheOpponent) {
    ExpectEachHurts({
        {"A", Script({{kA, 2}}), 300, {70.0f}},
        {"far A", Script({{kA, 2}}), 301, {190.0f}},
        {"forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 302, {150.0f}},
        {"forward A held", Script({{kForward, 2}, {kForward | kA, 20}}), 302, {150.0f}},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {90.0f}},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {70.0f}},
        {"the chain's second A", Script({{kA, 2}, {0, 6}, {kA, 2}}), 320, {70.0f}},
        {"the chain's third A", Script({{kA, 2}, {0, 10}, {kA, 2}, {0, 12}, {kA, 2}}), 321, {70.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kA, 2}}), 305, {260.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, {260.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, {300.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {90.0f, 70.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {40.0f, 70.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {60.0f, 100.0f}},
        {"B", Script({{kB, 2}}), 400, {260.0f}},
        {"forward B at an opponent in the air",
         Script({{kForward, 2}, {kForward | kB, 2}}),
         401,
         {200.0f, 0.0f, 200.0f}},
        {"down B at an opponent falling from above", Script({{kDown, 4}, {kDown | kB, 2}}), 402, {30.0f, 0.0f, 450.0f}},
        {"air B", Script({{kB, 2}}), 404, {120.0f, 100.0f, 300.0f}},
        {"air forward B", Script({{kForward, 2}, {kForward | kB, 2}}), 405, {120.0f, 100.0f, 300.0f}},
        {"air down B", Script({{kDown, 2}, {kDown | kB, 2}}), 406, {200.0f, 100.0f}},
        {"C", Script({{kC, 2}}), 410, {120.0f, 0.0f, 200.0f}},
        {"forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 411, {260.0f}},
        // The down C hurts through the objects on the field: its signal turns the orb of a C thrown
        // before it (passing over the opponent's head) into a flash that strikes down.
        {"down C's signal turns a thrown orb into a flash",
         Script({{kC, 2}, {0, 30}, {kDown, 4}, {kDown | kC, 2}}),
         412,
         {240.0f}},
        {"air C", Script({{kC, 2}}), 414, {60.0f, 100.0f, 200.0f}},
        {"air forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 415, {260.0f, 100.0f}},
        {"air down C", Script({{kDown, 2}, {kDown | kC, 2}}), 416, {90.0f, 100.0f}},
    });
}

}  // namespace
}  // namespace bellweth_test
