// Each body blow hurts the opponent in a match through the battle's own hit resolution, the held
// versions and the dash attacks included.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/drummel/drummel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace drummel_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using DrummelInAMatch = test_support::FighterMatchArena<Drummel>;

TEST_F(DrummelInAMatch, EachBodyBlowHurtsTheOpponent) {
    ExpectEachHurts({
        {"A", Script({{kA, 2}}), 300, {70.0f}},
        {"far A", Script({{kA, 2}}), 301, {200.0f}},
        {"far A held: the lunge", Script({{kA, 30}}), 301, {200.0f}},
        {"forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 302, {110.0f}},
        {"forward A held: the second stamp", Script({{kForward, 2}, {kForward | kA, 30}}), 302, {110.0f}},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {90.0f}},
        {"down-forward A held", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 30}}), 304, {90.0f}},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {70.0f}},
        {"the chain's second A", Script({{kA, 2}, {0, 6}, {kA, 2}}), 320, {70.0f}},
        {"the chain's third A", Script({{kA, 2}, {0, 6}, {kA, 2}, {0, 8}, {kA, 2}}), 321, {70.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kA, 2}}), 305, {300.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, {300.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, {300.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {90.0f, 70.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {40.0f, 70.0f}},
        {"air down A held: the stamp from above", Script({{kDown, 2}, {kDown | kA, 40}}), 308, {40.0f, 70.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {40.0f, 40.0f}},
    });
}

}  // namespace
}  // namespace drummel_test
