// Clovan's movement: the dash that the stick keeps running, her posed flight (its take-off poses,
// its turn and cost by the weather, its shortest flight), the evasion of spell card 607 on her
// movement frames, the walk's first step and the landing into a crouch.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "clovan_fixture.h"
#include "engine/input/input_types.h"

namespace clovan_test {
namespace {

using ClovanMovement = ClovanFixture;

// Let go, the dash stops on its second running frame (the guard escape on its 12th); held, on its
// 46th.
TEST_F(ClovanMovement, TheDashRunsWhileForwardIsHeldWithinItsBounds) {
    struct Case {
        const char* what;
        int16_t dash;
        bool held;
        int stopsAfter;  // running frames before the stop 204
    };
    const Case cases[] = {
        {"let go", 200, false, 2},
        {"held", 200, true, 46},
        {"escape let go", 223, false, 12},
        {"escape held", 223, true, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clovan& f = Start();
        dummy->x = 1200.0f;
        harness.SetInputScript(0, std::vector<InputWord>(200, c.held ? input_bits::Right : 0));
        f.SetAction(c.dash);
        ASSERT_TRUE(StepUntilSequence(1));
        int frames = 1;  // the frame that began the run counts
        while (f.action == c.dash && frames < 100) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(f.action, 204);
        EXPECT_EQ(frames, c.stopsAfter);
    }
}

// The take-off pose follows the launch angle: 135 and -135 fly backward (6), beyond 45 steep (4),
// 45 and -45 level (1).
TEST_F(ClovanMovement, TheFlightTakesOffInThePoseOfItsAngle) {
    struct Case {
        float angle;
        int16_t pose;
    };
    for (const Case c : {Case{135.0f, 6}, Case{-135.0f, 6}, Case{90.0f, 4}, Case{-60.0f, 4}, Case{45.0f, 1},
                         Case{-45.0f, 1}, Case{0.0f, 1}}) {
        SCOPED_TRACE(c.angle);
        Clovan& f = Start();
        dummy->x = 1200.0f;
        f.spirit = 1000;
        f.y = 300.0f;
        f.buttons[3] = 1;
        f.SetAction(214);
        f.actionValues[1] = c.angle;
        for (int i = 0; i < 30 && f.sequenceIndex == 0; ++i)
            f.Update();
        EXPECT_EQ(f.sequenceIndex, c.pose);
    }
}

// Level and forward, the flight turns toward the stick 3 degrees a frame in calm weather (4 spirit
// a frame), 2.5 in any other (8 spirit); D let go at once, it flies 10 frames and ends on the 11th.
TEST_F(ClovanMovement, TheFlightTurnsAndCostsByTheWeatherAndFliesTenFramesAtLeast) {
    for (const bool calm : {true, false}) {
        SCOPED_TRACE(calm);
        Clovan& f = Start();
        dummy->x = 1200.0f;
        f.y = 300.0f;
        f.spirit = 1000;
        BattleStateInstance.weather = calm ? 0 : kWeatherNone;
        harness.SetInputScript(0, std::vector<InputWord>(100, input_bits::Up));
        f.SetAction(214);
        f.actionValues[1] = 0.0f;
        ASSERT_TRUE(StepUntilSequence(1));
        const float angle = f.actionValues[1];
        const int16_t spirit = f.spirit;
        int flown = 1;
        while (f.sequenceIndex >= 1 && f.sequenceIndex <= 8 && flown < 40) {
            harness.Step();
            ++flown;
        }
        EXPECT_EQ(flown, 11);
        EXPECT_GE(f.sequenceIndex, 9);
        EXPECT_FLOAT_EQ(f.actionValues[1] - angle, (calm ? 3.0f : 2.5f) * 10.0f);
        EXPECT_LE(f.spirit, spirit - (calm ? 4 : 8) * 9);
    }
}

// While the evasion runs, her movement frames keep strikes off her (the timer re-armed at 2 each
// frame); standing does not, and without the evasion nothing does.
TEST_F(ClovanMovement, TheEvasionKeepsHerMovementOutOfReachOfStrikes) {
    struct Case {
        int16_t action;
        float height;
        bool protectedWithEvasion;
    };
    const Case cases[] = {{200, 0.0f, true},   {201, 0.0f, true},   {202, 300.0f, true}, {203, 300.0f, true},
                          {208, 0.0f, true},   {212, 0.0f, true},   {214, 300.0f, true}, {223, 0.0f, true},
                          {225, 300.0f, true}, {226, 300.0f, true}, {0, 0.0f, false}};
    for (const Case& c : cases)
        for (const bool evading : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.action << (evading ? " evading" : ""));
            Clovan& f = Start();
            dummy->x = 1200.0f;
            f.spirit = 1000;
            f.y = c.height;
            harness.SetInputScript(0, std::vector<InputWord>(100, input_bits::Button(4)));
            f.SetAction(c.action);
            f.evasionFrames = evading ? 100 : 0;
            int protectedFrames = 0;
            for (int i = 0; i < 6; ++i) {
                f.strikeInvulnerable = 0;
                f.Update();
                protectedFrames += f.strikeInvulnerable == 2 ? 1 : 0;
            }
            EXPECT_EQ(protectedFrames > 0, evading && c.protectedWithEvasion);
        }
}

// The walk's first frame moves her by its start speed (6.0 forward), later ones by 2.5; the
// landing with the stick held up ends crouching.
TEST_F(ClovanMovement, TheWalkStepsOutLongAndTheLandingHeldUpCrouches) {
    Clovan& f = Start();
    dummy->x = 1200.0f;
    harness.SetInputScript(0, std::vector<InputWord>(10, input_bits::Right));
    const float x0 = f.x;
    harness.Step();
    ASSERT_EQ(f.action, kActionWalkForward);
    EXPECT_FLOAT_EQ(f.x - x0, 6.0f);
    const float x1 = f.x;
    harness.Step();
    EXPECT_FLOAT_EQ(f.x - x1, 2.5f);

    Clovan& g = Start();
    dummy->x = 1200.0f;
    g.SetAction(kActionStandAlt);
    g.stickY = -1;
    for (int i = 0; i < 30 && g.action == kActionStandAlt; ++i)
        g.Update();
    EXPECT_EQ(g.action, kActionCrouching);
}

}  // namespace
}  // namespace clovan_test
