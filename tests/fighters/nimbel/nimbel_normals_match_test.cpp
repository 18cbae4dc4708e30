// Each normal attack hurts the opponent in a match through the battle's own hit resolution and
// the real strikers.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/nimbel/nimbel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace nimbel_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using NimbelInAMatch = test_support::FighterMatchArena<Nimbel>;

// Plays a table of scripted pad inputs as matches, one row for each case of a normal attack. A row
// holds a label for failures, the script, the action number the input must lead to and the floats
// that set up the situation. ExpectEachHurts does the running and the checking.
TEST_F(NimbelInAMatch, EachNormalHurtsTheOpponent) {
    // A script entry is a pad mask and the frames it is held: the chain's second A is two frames
    // of A, six of nothing and two of A again. The floats count as much as the script, since A and
    // far A press the same button, yet 70 goes with action 300 and 170 with 301. Ground rows have
    // one float and air rows two. A held row keeps the number of its short press: C for 2 or for
    // 60 frames is 410.
    ExpectEachHurts({
        {"A", Script({{kA, 2}}), 300, {70.0f}},
        {"far A", Script({{kA, 2}}), 301, {170.0f}},
        {"forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 302, {150.0f}},
        {"forward A held", Script({{kForward, 2}, {kForward | kA, 20}}), 302, {150.0f}},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {90.0f}},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {70.0f}},
        {"the chain's second A", Script({{kA, 2}, {0, 6}, {kA, 2}}), 320, {70.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kA, 2}}), 305, {260.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, {480.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, {540.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {160.0f, 20.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {40.0f, 120.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {40.0f, 40.0f}},
        {"B", Script({{kB, 2}}), 400, {200.0f}},
        {"forward B", Script({{kForward, 2}, {kForward | kB, 2}}), 401, {260.0f}},
        {"down B", Script({{kDown, 4}, {kDown | kB, 2}}), 402, {240.0f}},
        {"air B", Script({{kB, 2}}), 404, {200.0f, 20.0f}},
        {"air down B", Script({{kDown, 2}, {kDown | kB, 2}}), 406, {200.0f, 20.0f}},
        {"C", Script({{kC, 2}}), 410, {300.0f}},
        {"C held into the beam", Script({{kC, 60}}), 410, {400.0f}},
        {"forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 411, {480.0f}},
        {"back C", Script({{kBack, 2}, {kBack | kC, 2}}), 419, {250.0f}},
        {"down C", Script({{kDown, 4}, {kDown | kC, 2}}), 412, {200.0f}},
        {"air C", Script({{kC, 2}}), 414, {360.0f, 150.0f}},
        {"air forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 415, {480.0f, 100.0f}},
        {"air down C", Script({{kDown, 2}, {kDown | kC, 2}}), 416, {150.0f, 150.0f}},
    });
}

}  // namespace
}  // namespace nimbel_test
