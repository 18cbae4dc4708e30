// Each normal hurts the opponent in a match through the battle's own hit resolution: the body blows
// with their held versions and the dash attacks, and the shots through their orbs and beams.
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

// Each move is reached through pad input instead of being set directly, so a row also depends on
// the stick and button reading and on the choice of move by distance: the same two-frame A gives
// 300 from 70 away and 301 from 200 away.
TEST_F(DrummelInAMatch, EachBodyBlowHurtsTheOpponent) {
    using test_support::pad::kA;
    using test_support::pad::kB;
    using test_support::pad::kC;
    // A row holds its name, the script as pairs of buttons and frames, the action expected, then
    // the gap to the opponent and, where given, his own height and the opponent's. Scripts run in
    // order: the chain's third A is pressed after 2 + 6 + 2 + 8 = 18 frames. A dash needs forward,
    // a neutral gap and forward again, and starts 300 apart because the run covers ground before
    // the press. Held rows expect the same action as the plain ones, so only the length of the
    // press sets them apart.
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

// The B shots' orbs (800 fanned out of the hand, 801 the ring orb) and the C shots' heavy orb 802
// and beam 803 hurt through the battle's hit resolution.
TEST_F(DrummelInAMatch, EachShotHurtsTheOpponent) {
    using test_support::pad::kB;
    using test_support::pad::kC;
    // Positions have to suit each shot's aim. Down B can only aim 70 to 90 degrees up, and an
    // opponent 80 away and 350 high lies at about 77; air down B aims 30 to 70 degrees down, and
    // 200 away from a height of 150 gives about 37. The 30 frames of held B last past frame 4,
    // where the charge begins, and end before its limit of 60 more.
    ExpectEachHurts({
        {"B: the fan out of the hand", Script({{kB, 2}}), 400, {250.0f}},
        {"B held: the charged fan", Script({{kB, 30}}), 400, {250.0f}},
        {"forward B: the ring orb", Script({{kForward, 2}, {kForward | kB, 2}}), 401, {250.0f}},
        {"down B: the fan up at an opponent above", Script({{kDown, 4}, {kDown | kB, 2}}), 402, {80.0f, 0.0f, 350.0f}},
        {"air B", Script({{kB, 2}}), 404, {250.0f, 60.0f}},
        {"air forward B", Script({{kForward, 2}, {kForward | kB, 2}}), 405, {250.0f, 60.0f}},
        {"air down B", Script({{kDown, 2}, {kDown | kB, 2}}), 406, {200.0f, 150.0f}},
        {"C: the heavy orb", Script({{kC, 2}}), 410, {250.0f}},
        {"C held: two heavy orbs, the second with satellites", Script({{kC, 30}}), 410, {250.0f}},
        {"forward C: the beam", Script({{kForward, 2}, {kForward | kC, 2}}), 411, {200.0f}},
        {"down C: the rising beam", Script({{kDown, 4}, {kDown | kC, 2}}), 412, {200.0f, 0.0f, 200.0f}},
        {"air C", Script({{kC, 2}}), 414, {250.0f, 60.0f}},
        {"air forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 415, {200.0f, 60.0f}},
        {"air down C: the falling beam", Script({{kDown, 2}, {kDown | kC, 2}}), 416, {150.0f, 150.0f}},
    });
}

}  // namespace
}  // namespace drummel_test
