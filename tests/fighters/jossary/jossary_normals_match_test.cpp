// Each normal attack hurts the opponent in a match, started by its buttons, through the battle's
// own hit resolution; the held lunges, the air strike that hits twice and the diving kick's landing
// in the frames of a match.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/jossary/jossary.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace jossary_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using JossaryInAMatch = test_support::FighterMatchArena<Jossary>;

// The script alone does not tell the rows apart: a two-frame A stands for 300, 301 and 306 alike,
// since the starter takes 301 when the opponent is more than 110 away and 306 in the air. The
// action id is what separates them, so a row copied for another situation needs its own id. The B
// and C rows outside the dash also depend on her spirit, as the starter refuses a B at 199, while
// 408 and 418 start even at 0.
TEST_F(JossaryInAMatch, EachNormalHurtsTheOpponent) {
    // Each script entry is a pad word and the frames it lasts. A direction goes in ahead of its
    // button and stays held with it, or the plain normal would start. The dash rows tap forward,
    // let go for 2 frames and hold it for 14, so the button falls in the run; without the dash,
    // forward A is 302 and not 305. A chain press counts only once the strike before it has
    // connected, hence the gaps. The finisher waits 8 frames where the stamp and the sweep wait 6
    // and then lead with the stick for 2, so the last A comes after 26 frames in all three.
    ExpectEachHurts({
        {"A", Script({{kA, 2}}), 300, {70.0f}},
        {"far A", Script({{kA, 2}}), 301, {140.0f}},
        {"forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 302, {150.0f}},
        {"forward A held", Script({{kForward, 2}, {kForward | kA, 30}}), 302, {200.0f}},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {100.0f}},
        {"down-forward A held", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 30}}), 304, {110.0f}},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {70.0f}},
        {"the chain's second A", Script({{kA, 2}, {0, 6}, {kA, 2}}), 320, {70.0f}},
        {"the chain's third A", Script({{kA, 2}, {0, 6}, {kA, 2}, {0, 6}, {kA, 2}}), 321, {70.0f}},
        {"the chain's finisher", Script({{kA, 2}, {0, 6}, {kA, 2}, {0, 6}, {kA, 2}, {0, 8}, {kA, 2}}), 322, {70.0f}},
        {"the chain's stamp",
         Script({{kA, 2}, {0, 6}, {kA, 2}, {0, 6}, {kA, 2}, {0, 6}, {kForward, 2}, {kForward | kA, 2}}),
         323,
         {70.0f}},
        {"the chain's sweep",
         Script({{kA, 2}, {0, 6}, {kA, 2}, {0, 6}, {kA, 2}, {0, 6}, {kDown, 2}, {kDown | kA, 2}}),
         324,
         {70.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kA, 2}}), 305, {350.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {130.0f, 160.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {60.0f, 70.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {50.0f, 40.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, {300.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, {350.0f}},
        {"B", Script({{kB, 2}}), 400, {110.0f}},
        {"B held", Script({{kB, 20}}), 400, {110.0f}},
        {"forward B", Script({{kForward, 2}, {kForward | kB, 2}}), 401, {250.0f}},
        {"down B", Script({{kDown, 4}, {kDown | kB, 2}}), 402, {160.0f}},
        {"C", Script({{kC, 2}}), 410, {200.0f}},
        {"C held", Script({{kC, 20}}), 410, {200.0f}},
        {"forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 411, {300.0f}},
        {"forward C held", Script({{kForward, 2}, {kForward | kC, 30}}), 411, {300.0f}},
        {"down C", Script({{kDown, 4}, {kDown | kC, 2}}), 412, {120.0f}},
        {"air B", Script({{kB, 2}}), 404, {90.0f, 150.0f, 150.0f}},
        {"air forward B", Script({{kForward, 2}, {kForward | kB, 2}}), 405, {250.0f, 200.0f}},
        {"air down B", Script({{kDown, 2}, {kDown | kB, 2}}), 406, {200.0f, 300.0f}},
        {"air C", Script({{kC, 2}}), 414, {150.0f, 150.0f, 150.0f}},
        {"air forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 415, {300.0f, 60.0f}},
    });
}

}  // namespace
}  // namespace jossary_test
