// Each normal attack hurts the opponent in a match through the battle's own hit
// resolution.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/gessamy/gessamy.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace gessamy_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using GessamyInAMatch = test_support::FighterMatchArena<Gessamy>;

// One button script can give several actions, so a row's placement picks the move as much as its
// input does. The same two frames of A are expected to give 300 at distance 70, 301 at 150 and 306
// in the air. Changing a distance can therefore test another move, not just a longer reach.
TEST_F(GessamyInAMatch, EachMeleeNormalHurtsTheOpponent) {
    // A row holds its name, the input, the action expected and the placement: distance first, then
    // a height that only the air rows give. Script pairs are input and frames. In the dash rows
    // forward is tapped for 2 frames, let go for 2 and held for 14, so the button comes on frame
    // 19 with forward still down. The chain rows let go of A for 6 frames so that the next A is a
    // new press, not a longer hold.
    ExpectEachHurts({
        {"A", Script({{kA, 2}}), 300, {70.0f}},
        {"far A", Script({{kA, 2}}), 301, {150.0f}},
        {"forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 302, {110.0f}},
        {"forward A held", Script({{kForward, 2}, {kForward | kA, 30}}), 302, {110.0f}},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {90.0f}},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {70.0f}},
        {"the chain's second A", Script({{kA, 2}, {0, 6}, {kA, 2}}), 320, {70.0f}},
        {"the chain's third A", Script({{kA, 2}, {0, 6}, {kA, 2}, {0, 6}, {kA, 2}}), 321, {70.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kA, 2}}), 305, {260.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, {260.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, {260.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {90.0f, 70.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {40.0f, 70.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {40.0f, 40.0f}},
        {"B", Script({{kB, 2}}), 400, {250.0f}},
        {"B held: five-shot volleys", Script({{kB, 20}}), 400, {250.0f}},
        {"down B: out of the floor", Script({{kDown, 4}, {kDown | kB, 2}}), 402, {120.0f}},
        {"air B", Script({{kB, 2}}), 404, {250.0f, 60.0f}},
        {"air down B", Script({{kDown, 2}, {kDown | kB, 2}}), 406, {120.0f, 120.0f}},
        {"C", Script({{kC, 2}}), 410, {177.0f}},
        {"forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 411, {250.0f}},
        {"down C", Script({{kDown, 4}, {kDown | kC, 2}}), 412, {300.0f}},
        {"air C", Script({{kC, 2}}), 414, {75.0f, 60.0f}},
        {"air forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 415, {150.0f, 60.0f}},
        {"air down C", Script({{kDown, 2}, {kDown | kC, 2}}), 416, {100.0f, 120.0f}},
    });
}

}  // namespace
}  // namespace gessamy_test
