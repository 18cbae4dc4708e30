// Each normal attack hurts the opponent in a match through the battle's own hit resolution: the
// blows through their frames' boxes, the throws through their rocks.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/tundrel/tundrel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace tundrel_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using TundrelInAMatch = test_support::FighterMatchArena<Tundrel>;

// One table covers the ground, dash, air and throwing normals. A row gives its label, the input
// script, the action number expected of that input, and the placement, whose first number is the
// gap to the opponent. The guard test below uses the same gaps for the moves it shares, such as 90
// for A and 250 for B.
TEST_F(TundrelInAMatch, EachNormalHurtsTheOpponent) {
    // Placement matters as much as input: the same two-frame press of A is listed as 300 at 90, as
    // 301 at 180 and as 306 in the air, so changing a distance can change which move comes out. A
    // dash row taps forward for 2 frames, lets go for 2 and holds forward for 14 more, so its
    // button arrives after 18 frames.
    ExpectEachHurts({
        {"A", Script({{kA, 2}}), 300, {90.0f}},
        {"far A", Script({{kA, 2}}), 301, {180.0f}},
        {"far A held: the charged blow", Script({{kA, 30}}), 301, {180.0f}},
        {"forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 302, {150.0f}},
        {"forward A held", Script({{kForward, 2}, {kForward | kA, 30}}), 302, {150.0f}},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {100.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {120.0f}},
        {"down-forward A held", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 30}}), 304, {120.0f}},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {90.0f}},
        {"the chain's second A", Script({{kA, 2}, {0, 8}, {kA, 2}}), 320, {90.0f}},
        {"the chain's third A", Script({{kA, 2}, {0, 8}, {kA, 2}, {0, 14}, {kA, 2}}), 321, {90.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kA, 2}}), 305, {320.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, {320.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, {320.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {120.0f, 70.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {120.0f, 100.0f}},
        {"air up A: four hits rising", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {50.0f, 120.0f, 200.0f}},
        {"B: the bouncing rock", Script({{kB, 2}}), 400, {250.0f}},
        {"B held: three more rocks", Script({{kB, 30}}), 400, {250.0f}},
        {"forward B: the aimed rock", Script({{kForward, 2}, {kForward | kB, 2}}), 401, {300.0f}},
        {"down B: the slam", Script({{kDown, 4}, {kDown | kB, 2}}), 402, {200.0f}},
        {"air B", Script({{kB, 2}}), 404, {250.0f, 60.0f}},
        {"air forward B", Script({{kForward, 2}, {kForward | kB, 2}}), 405, {250.0f, 60.0f}},
        {"air down B", Script({{kDown, 2}, {kDown | kB, 2}}), 406, {300.0f, 180.0f}},
        {"C: the bursting rock", Script({{kC, 2}}), 410, {200.0f}},
        {"forward C: the far burst", Script({{kForward, 2}, {kForward | kC, 2}}), 411, {500.0f}},
        {"air C", Script({{kC, 2}}), 414, {200.0f, 60.0f}},
        {"air forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 415, {500.0f, 60.0f}},
    });
}

// Player 2, its back to the wall, holds its guard (away from player 1, and down for a low guard)
// while player 1's normal runs: the low blows' frames do not demand the matching guard, so both
// guards hold them; the rocks guard as projectiles.
TEST_F(TundrelInAMatch, TheNormalsAreGuardedAsTheirFramesSay) {
    struct GuardCase {
        const char* what;
        std::vector<InputWord> input;
        // Written from player 1's side: player 2 stands to the right, so kForward is the direction
        // that leads away from the attacker.
        InputWord guard;
        float distance;
    };
    const GuardCase cases[] = {
        {"A against a standing guard", Script({{kA, 2}}), kForward, 90.0f},
        {"down A against a standing guard", Script({{kDown, 4}, {kDown | kA, 2}}), kForward, 100.0f},
        {"down A against a crouching guard", Script({{kDown, 4}, {kDown | kA, 2}}), kForward | kDown, 100.0f},
        {"down B's slam against a standing guard", Script({{kDown, 4}, {kDown | kB, 2}}), kForward, 200.0f},
        {"down B's slam against a crouching guard", Script({{kDown, 4}, {kDown | kB, 2}}), kForward | kDown, 200.0f},
        {"B's rock against a standing guard", Script({{kB, 2}}), kForward, 250.0f},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        Tundrel& attacker = Side(0);
        Tundrel& target = Side(1);
        // The target is placed first and the attacker measured back from it, so a gap of 90 puts
        // the attacker at 1150.
        target.x = 1240.0f;
        attacker.x = target.x - c.distance;
        attacker.spirit = 1000;
        // Scripts are indexed from the harness's first frame, so the frames already run are padded
        // with neutral input. After 50 frames, the move's first word would sit at index 50 and be
        // read on the next tick.
        std::vector<InputWord> script(harness->FramesRun(), 0);
        script.insert(script.end(), c.input.begin(), c.input.end());
        harness->SetInputScript(0, script);
        // The guard reaches 300 frames past the present, well beyond the 120 ticks below, so it is
        // never let go while the move runs.
        harness->SetInputScript(1, std::vector<InputWord>(harness->FramesRun() + 300, c.guard));
        bool guarded = false;
        bool hurt = false;
        for (int tick = 0; tick < 120; ++tick) {
            harness->Tick();
            // Both flags latch, because a guard or hurt action may be over long before the last
            // tick.
            guarded = guarded || target.IsInGuardAction();
            hurt = hurt || target.IsInHurtAction();
        }
        // Both checks are needed: a move that misses would leave hurt false, and one that is
        // guarded first and then breaks through would still set guarded.
        EXPECT_TRUE(guarded);
        EXPECT_FALSE(hurt);
    }
}

// The down C throws its rock high: its ring bursts above him and catches an opponent in the air (held
// there, 330 up and 120 ahead).
TEST_F(TundrelInAMatch, DownCBurstsAboveHimAndCatchesAnOpponentInTheAir) {
    Begin();
    Tundrel& attacker = Side(0);
    Tundrel& target = Side(1);
    attacker.x = 450.0f;
    target.x = 570.0f;
    attacker.spirit = 1000;
    std::vector<InputWord> script(harness->FramesRun(), 0);
    const std::vector<InputWord> downC = Script({{kDown, 4}, {kDown | kC, 2}});
    script.insert(script.end(), downC.begin(), downC.end());
    harness->SetInputScript(0, script);
    bool thrown = false;
    EXPECT_TRUE(HurtWithin(200, [&] {
        // Latched because the attacker may have left 412 by the time the ring bursts; it ties the
        // hurt to the down C throw.
        thrown = thrown || attacker.action == 412;
        // Height and vertical speed are both reset on each call, so the target neither sinks nor
        // gathers falling speed while the rock rises.
        target.y = 330.0f;
        target.vy = 0.0f;
    }));
    EXPECT_TRUE(thrown);
}

}  // namespace
}  // namespace tundrel_test
