// Each melee normal hurts the opponent in a match through the battle's own hit resolution.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/hollen/hollen.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace hollen_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using HollenInAMatch = test_support::FighterMatchArena<Hollen>;

TEST_F(HollenInAMatch, EachMeleeNormalHurtsTheOpponent) {
    ExpectEachHurts({
        {"A", Script({{kA, 2}}), 300, {70.0f}},
        {"far A", Script({{kA, 2}}), 301, {150.0f}},
        {"forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 302, {110.0f}},
        {"forward A held", Script({{kForward, 2}, {kForward | kA, 30}}), 302, {110.0f}},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {90.0f}},
        {"down-forward A held", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 30}}), 304, {90.0f}},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {70.0f}},
        {"the chain's second A", Script({{kA, 2}, {0, 6}, {kA, 2}}), 320, {70.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kA, 2}}), 305, {260.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, {260.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, {260.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {90.0f, 70.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {40.0f, 70.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {40.0f, 100.0f, 100.0f}},
    });
}

}  // namespace
}  // namespace hollen_test
