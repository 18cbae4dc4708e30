// Each normal attack hurts the opponent in a match through the battle's own hit resolution, the
// shots, the anchors' rings and the dive's landing included.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/morwick/morwick.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace morwick_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using MorwickInAMatch = test_support::FighterMatchArena<Morwick>;

// A held row hurts only from the held form's sequence 1 on.
constexpr int16_t kHeld = 1;

// The script alone does not settle which move comes out, so each row also sets the scene. The same
// two frames of A give 300 from 70 away but 301 from 160, since the far form needs more than 140,
// and the same B gives 400 on the ground and 404 in the air. Changing a row's distance or height
// can therefore start another action than the one it names.
TEST_F(MorwickInAMatch, EachNormalHurtsTheOpponent) {
    // A script lists input words with the frames each is held. The chain rows let go of A for 6
    // frames so that the next press is a new one, and 320 and 321 start only if the A before them
    // connected, so those rows need every earlier hit too. The dash rows tap forward, let go for 2
    // frames and hold it for 14; without the dash, forward with A would give 302 instead of 305.
    // Held rows keep the button down for 30 frames because the let-go and held forms share one
    // action number, and only sequence 1 tells them apart.
    ExpectEachHurts({
        {"A", Script({{kA, 2}}), 300, {70.0f}},
        {"far A", Script({{kA, 2}}), 301, {160.0f}},
        {"far A held: the lunge", Script({{kA, 30}}), 301, {160.0f}, kHeld},
        {"forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 302, {110.0f}},
        {"forward A held: the lunge", Script({{kForward, 2}, {kForward | kA, 30}}), 302, {110.0f}, kHeld},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {90.0f}},
        {"down-forward A held: the long slide", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 30}}), 304, {90.0f}, kHeld},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {70.0f}},
        {"the chain's second A", Script({{kA, 2}, {0, 6}, {kA, 2}}), 320, {70.0f}},
        {"the chain's third A", Script({{kA, 2}, {0, 6}, {kA, 2}, {0, 6}, {kA, 2}}), 321, {70.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kA, 2}}), 305, {260.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, {260.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, {260.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {90.0f, 70.0f}},
        {"air down A: the dive", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {40.0f, 120.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {40.0f, 40.0f}},
        {"B: the shot", Script({{kB, 2}}), 400, {250.0f}},
        {"forward B", Script({{kForward, 2}, {kForward | kB, 2}}), 401, {250.0f}},
        {"forward B held: the large shot", Script({{kForward, 2}, {kForward | kB, 30}}), 401, {250.0f}, kHeld},
        {"down B", Script({{kDown, 4}, {kDown | kB, 2}}), 402, {120.0f, 0.0f, 200.0f}},
        {"air B", Script({{kB, 2}}), 404, {250.0f, 100.0f}},
        {"air forward B held: the large shot", Script({{kForward, 2}, {kForward | kB, 30}}), 405, {250.0f, 40.0f}, kHeld},
        {"C: the anchor and its ring", Script({{kC, 2}}), 410, {200.0f}},
        {"forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 411, {200.0f}},
        {"down C: the ring around her", Script({{kDown, 4}, {kDown | kC, 2}}), 412, {90.0f}},
        {"air C", Script({{kC, 2}}), 414, {200.0f, 40.0f}},
        {"air down C", Script({{kDown, 2}, {kDown | kC, 2}}), 416, {90.0f, 100.0f}},
    });
}

}  // namespace
}  // namespace morwick_test
