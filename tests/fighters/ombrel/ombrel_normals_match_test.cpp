// Each normal attack hurts the opponent in a match through the battle's own hit resolution and
// the real objects.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/ombrel/ombrel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace ombrel_test {
namespace {

using namespace test_support::pad;
// The buttons by their namespace: the move-starter tables of the other tests name buttons kA..kC
// too.
namespace pad = test_support::pad;
using test_support::Script;

using OmbrelInAMatch = test_support::FighterMatchArena<Ombrel>;

// The rows cover the same actions as the move starter's table, but here each one has to come out
// of pad input in a running match. The scripts of near A, far A and air A are identical, so only
// the row's name, action and numbers tell them apart; the script alone does not choose between
// 300, 301 and 306.
TEST_F(OmbrelInAMatch, EachNormalHurtsTheOpponent) {
    // A row gives its name, the pad script as buttons and frames, the action and a list of
    // numbers: one for a ground move, two for an air move. A direction is held before its button
    // joins it, so the stick is already there at the press. The dash rows tap forward, let go for
    // 2 frames and hold forward for 14, as 305, 408 and 418 start only out of the dash. In the
    // chain rows the 6 empty frames make each A a new press, and 320 needs 300 to have connected,
    // as 321 needs 320.
    ExpectEachHurts({
        {"A", Script({{pad::kA, 2}}), 300, {70.0f}},
        {"far A", Script({{pad::kA, 2}}), 301, {190.0f}},
        {"forward A", Script({{kForward, 2}, {kForward | pad::kA, 2}}), 302, {110.0f}},
        {"forward A held", Script({{kForward, 2}, {kForward | pad::kA, 20}}), 302, {110.0f}},
        {"down A", Script({{kDown, 4}, {kDown | pad::kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | pad::kA, 2}}), 304, {90.0f}},
        {"back A", Script({{kBack, 2}, {kBack | pad::kA, 2}}), 330, {70.0f}},
        {"the chain's second A", Script({{pad::kA, 2}, {0, 6}, {pad::kA, 2}}), 320, {70.0f}},
        {"the chain's third A", Script({{pad::kA, 2}, {0, 6}, {pad::kA, 2}, {0, 6}, {pad::kA, 2}}), 321, {70.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | pad::kA, 2}}), 305, {260.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | pad::kB, 2}}), 408, {260.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | pad::kC, 2}}), 418, {300.0f}},
        {"air A", Script({{pad::kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | pad::kA, 2}}), 307, {90.0f, 70.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | pad::kA, 2}}), 308, {40.0f, 70.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | pad::kA, 2}}), 309, {40.0f, 40.0f}},
        {"B", Script({{pad::kB, 2}}), 400, {260.0f}},
        {"down B", Script({{kDown, 4}, {kDown | pad::kB, 2}}), 402, {120.0f}},
        {"air B", Script({{pad::kB, 2}}), 404, {200.0f, 100.0f}},
        {"air down B", Script({{kDown, 2}, {kDown | pad::kB, 2}}), 406, {200.0f, 100.0f}},
        {"C", Script({{pad::kC, 2}}), 410, {150.0f}},
        {"forward C", Script({{kForward, 2}, {kForward | pad::kC, 2}}), 411, {260.0f}},
        {"down C", Script({{kDown, 4}, {kDown | pad::kC, 2}}), 412, {120.0f}},
        {"air C", Script({{pad::kC, 2}}), 414, {150.0f, 100.0f}},
        {"air forward C", Script({{kForward, 2}, {kForward | pad::kC, 2}}), 415, {260.0f, 100.0f}},
        {"air down C", Script({{kDown, 2}, {kDown | pad::kC, 2}}), 416, {90.0f, 100.0f}},
    });
}

}  // namespace
}  // namespace ombrel_test
