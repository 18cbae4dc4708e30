// Each normal attack hurts the opponent in a match through the battle's own hit resolution, her
// bullets, bolts and close blast included. Her shots leave her muzzles well above the stand-in
// figures' heads, so the aimed ones are tried at an opponent in the air.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/ferrow/ferrow.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace ferrow_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using FerrowInAMatch = test_support::FighterMatchArena<Ferrow>;

TEST_F(FerrowInAMatch, EachNormalHurtsTheOpponent) {
    ExpectEachHurts({
        {"A", Script({{kA, 2}}), 300, {70.0f}},
        {"far A", Script({{kA, 2}}), 301, {150.0f}},
        {"forward A: the vanishing dash comes back and strikes", Script({{kForward, 2}, {kForward | kA, 2}}), 302,
         {110.0f}},
        {"forward A held: the lunge", Script({{kForward, 2}, {kForward | kA, 30}}), 302, {110.0f}},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {90.0f}},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {70.0f}},
        {"the chain's second A", Script({{kA, 2}, {0, 6}, {kA, 2}}), 320, {70.0f}},
        {"the chain's third A", Script({{kA, 2}, {0, 6}, {kA, 2}, {0, 6}, {kA, 2}}), 321, {70.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kA, 2}}), 305, {260.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, {260.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, {260.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {90.0f, 70.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {40.0f, 70.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {60.0f, 80.0f}},
        {"B: the volley", Script({{kB, 2}}), 400, {250.0f}},
        {"B held: five volleys", Script({{kB, 20}}), 400, {250.0f}},
        {"forward B: aimed up", Script({{kForward, 2}, {kForward | kB, 2}}), 401, {100.0f, 0.0f, 100.0f}},
        {"down B", Script({{kDown, 4}, {kDown | kB, 2}}), 402, {200.0f}},
        {"air B", Script({{kB, 2}}), 404, {60.0f, 40.0f, 100.0f}},
        {"air down B: aimed down", Script({{kDown, 2}, {kDown | kB, 2}}), 406, {60.0f, 40.0f, 100.0f}},
        {"C: the bolts", Script({{kC, 2}}), 410, {250.0f}},
        {"C held: the fan", Script({{kC, 20}}), 410, {250.0f}},
        {"forward C: aimed up", Script({{kForward, 2}, {kForward | kC, 2}}), 411, {60.0f, 0.0f, 100.0f}},
        {"down C: the close blast", Script({{kDown, 4}, {kDown | kC, 2}}), 412, {90.0f}},
        {"air C", Script({{kC, 2}}), 414, {60.0f, 40.0f, 200.0f}},
        {"air down C", Script({{kDown, 2}, {kDown | kC, 2}}), 416, {60.0f, 40.0f, 100.0f}},
    });
}

// The air A attacks land into the landing 10 (306, 307, 309, and the follow-up 409, which no input
// of hers starts) and go on in that frame: the landing frame takes the landing's first animation
// step.
TEST_F(FerrowInAMatch, AnAirAttackThatLandsStepsTheLandingOnTheLandingFrame) {
    struct LandingCase {
        const char* what;
        std::vector<InputWord> input;  // empty: the action is set as she falls
        int16_t action;
        float height;  // she starts falling from there
    };
    const LandingCase cases[] = {
        {"air A 306", Script({{kA, 2}}), 306, 30.0f},
        {"air forward A 307", Script({{kForward, 2}, {kForward | kA, 2}}), 307, 5.0f},
        {"air up A 309", Script({{kUp, 2}, {kUp | kA, 2}}), 309, 30.0f},
        {"the follow-up 409", {}, 409, 30.0f},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        Ferrow& f = Side(0);
        f.x = 450.0f;
        Side(1).x = 900.0f;
        f.y = c.height;
        f.SetAction(c.input.empty() ? c.action : kActionFall);
        Enter(c.input);
        ASSERT_TRUE(TickUntilAction(c.action, 10));
        ASSERT_TRUE(TickIntoLanding(c.action, kIntoTheLanding)) << "she lands straight out of the attack";
        EXPECT_FLOAT_EQ(f.y, f.GetFloorHeight());
        EXPECT_EQ(f.sequenceElapsed, 1) << "the landing frame took the landing's first step";
    }
}

}  // namespace
}  // namespace ferrow_test
