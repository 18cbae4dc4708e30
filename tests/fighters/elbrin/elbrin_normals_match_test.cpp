// Each of Elbrin's strikes hurts the opponent in a match, started by its buttons, through the
// battle's own hit resolution; the air strikes from a jump, the chain on connecting presses, the
// dash forms out of a running dash.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/elbrin/elbrin.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace elbrin_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using ElbrinInAMatch = test_support::FighterMatchArena<Elbrin>;

// A tapped every 8 frames, twice for each link of the near A's chain: each tap that finds the
// running strike connected goes on to the next link.
std::vector<InputWord> Chain(int strikes) {
    std::vector<InputWord> words;
    for (int i = 0; i < 2 * strikes; ++i) {
        words.insert(words.end(), 2, kA);
        words.insert(words.end(), 6, 0);
    }
    return words;
}

TEST_F(ElbrinInAMatch, EachStrikeHurtsTheOpponent) {
    ExpectEachHurts({
        {"near A", Script({{kA, 2}}), 300, {55.0f}},
        {"far A", Script({{kA, 2}}), 301, {110.0f}},
        {"forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 302, {120.0f}},
        {"forward A held", Script({{kForward, 2}, {kForward | kA, 30}}), 302, {130.0f}},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {110.0f}},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {55.0f}},
        {"the chain's second A", Chain(2), 320, {55.0f}},
        {"the chain's third A", Chain(3), 321, {55.0f}},
        {"the chain's last A", Chain(4), 322, {55.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 10}, {kForward | kA, 2}}), 305, {300.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 10}, {kForward | kB, 2}}), 408, {300.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 10}, {kForward | kC, 2}}), 418, {300.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {100.0f, 60.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {40.0f, 70.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {40.0f, 40.0f}},
    });
}

}  // namespace
}  // namespace elbrin_test
