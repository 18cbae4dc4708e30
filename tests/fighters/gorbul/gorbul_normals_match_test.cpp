// Each normal hurts the opponent in a match through the battle's own hit resolution: the body blows
// with their held versions and the dash attacks, and the shots through their orbs, wave shots and
// mines.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/gorbul/gorbul.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace gorbul_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using GorbulInAMatch = test_support::FighterMatchArena<Gorbul>;

// A and far A send the same two-frame press, so the first number in the braces, the gap to the
// opponent, decides the blow: 70 gives 300, 190 gives 301. The second number, on the air rows
// alone, is the height. A held row expects the same action as its tap, since holding for 30 frames
// lengthens the blow without changing its number. The dash rows start 300 away because 18 frames
// of stick input come before the button, and the run closes the gap.
TEST_F(GorbulInAMatch, EachBodyBlowHurtsTheOpponent) {
    ExpectEachHurts({
        {"A", Script({{kA, 2}}), 300, {70.0f}},
        {"far A", Script({{kA, 2}}), 301, {190.0f}},
        {"forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 302, {110.0f}},
        {"forward A held: the second blow", Script({{kForward, 2}, {kForward | kA, 30}}), 302, {110.0f}},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {90.0f}},
        {"down-forward A held", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 30}}), 304, {90.0f}},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {70.0f}},
        {"the chain's second A", Script({{kA, 2}, {0, 6}, {kA, 2}}), 320, {70.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kA, 2}}), 305, {300.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, {300.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, {300.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {90.0f, 70.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {40.0f, 70.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {40.0f, 40.0f}},
    });
}

// B and air B share one script, as do C and air C, so the height of 60 is all that separates 400
// from 404 and 410 from 414; dropping it would make the air rows fail on the action. The held rows
// keep 400 and 410, because holding changes how many shots are fired and not the action. The burst
// 402 and the ring 412 start at 150, nearer than the other shots at 250.
TEST_F(GorbulInAMatch, EachShotHurtsTheOpponent) {
    ExpectEachHurts({
        {"B: the fan", Script({{kB, 2}}), 400, {250.0f}},
        {"B held: four volleys", Script({{kB, 30}}), 400, {250.0f}},
        {"down B: the rising burst", Script({{kDown, 4}, {kDown | kB, 2}}), 402, {150.0f}},
        {"air B", Script({{kB, 2}}), 404, {250.0f, 60.0f}},
        {"air down B", Script({{kDown, 2}, {kDown | kB, 2}}), 406, {250.0f, 60.0f}},
        {"C: the stream", Script({{kC, 2}}), 410, {250.0f}},
        {"C held: the faster stream", Script({{kC, 30}}), 410, {250.0f}},
        {"forward C: the mine", Script({{kForward, 2}, {kForward | kC, 2}}), 411, {250.0f}},
        {"down C: the ring", Script({{kDown, 4}, {kDown | kC, 2}}), 412, {150.0f}},
        {"air C", Script({{kC, 2}}), 414, {250.0f, 60.0f}},
        {"air forward C: the mine", Script({{kForward, 2}, {kForward | kC, 2}}), 415, {250.0f, 60.0f}},
        {"air down C", Script({{kDown, 2}, {kDown | kC, 2}}), 416, {250.0f, 60.0f}},
    });
}

}  // namespace
}  // namespace gorbul_test
