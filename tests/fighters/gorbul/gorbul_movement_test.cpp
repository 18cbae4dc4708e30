// Gorbul's movement and hurt actions: the jump straight up with and without the story's jump
// values, the high jumps' launches, the dash that the stick keeps running, the flight's turn and
// spirit by weather, and the heavy landings of the hurt actions with their debris ring, the bounce,
// lying down and getting up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "engine/util/math.h"
#include "fighter/movement_actions.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "gorbul_fixture.h"

namespace gorbul_test {
namespace {

using GorbulMovement = GorbulFixture;

// The jump straight up takes the story control's values when it gave them; started by anyone else
// it jumps as high as his forward jump and lands.
TEST_F(GorbulMovement, TheJumpStraightUpLandsWithOrWithoutTheStorysValues) {
    struct Case {
        const char* what;
        float story[3];
        float vx, vy, ay;
    };
    const Case cases[] = {
        {"no story values", {0.0f, 0.0f, 0.0f}, 0.0f, 12.0f, 0.4f},
        {"the story's values", {3.0f, 15.0f, 0.5f}, 3.0f, 15.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gorbul& g = Start();
        dummy->x = 1000.0f;
        for (int i = 0; i < 3; ++i)
            g.storyJump[i] = c.story[i];
        g.SetAction(kActionJumpUp);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(g.vx, c.vx);
        EXPECT_FLOAT_EQ(g.vy, c.vy);
        EXPECT_FLOAT_EQ(g.ay, c.ay);
        StepUntilAction(kActionStand, 300);
        ASSERT_EQ(gorbul->action, kActionStand) << "the jump never landed";
        EXPECT_EQ(g.y, 0.0f);
    }
}

// A dash's slide that comes to exactly 0 in the crouch ends there, flag and all; the landing runs
// out into standing with the stick down; the jump straight up keeps a slide's flag where the jump
// forward drops it; and a high jump grazes at the very top of its rise, not once it falls.
TEST_F(GorbulMovement, SlidesLandingsJumpsAndTheTopOfAHighJumpAsHisMovesHaveThem) {
    Gorbul& g = Start();
    g.SetAction(kActionCrouching);
    g.dashMomentum = 1;
    g.vx = 1.0f;
    g.Update();
    EXPECT_EQ(g.dashMomentum, 1);
    g.Update();
    EXPECT_EQ(g.vx, 0.0f);
    EXPECT_EQ(g.dashMomentum, 0) << "a slide reaching 0 ends";

    g.SetAction(kActionStandAlt);
    g.stickY = 1;
    for (int i = 0; i < 120 && g.action == kActionStandAlt; ++i)
        g.Update();
    EXPECT_EQ(g.action, kActionStand);

    for (const int16_t jump : {kActionJumpUp, kActionJumpForward}) {
        SCOPED_TRACE(jump);
        g.SetAction(jump);
        g.dashMomentum = 1;
        for (int i = 0; i < 120 && g.sequenceIndex == 0; ++i)
            g.Update();
        ASSERT_EQ(g.sequenceIndex, 1);
        EXPECT_EQ(g.dashMomentum, jump == kActionJumpUp ? 1 : 0);
    }

    g.SetAction(movement_action::kHighJumpForward);
    g.SetSequence(1);
    g.y = 200.0f;
    for (const float entering : {0.5f, 0.0f, -0.5f}) {
        SCOPED_TRACE(entering);
        g.vy = entering;
        g.grazeTimer = 0;
        g.Update();
        EXPECT_EQ(g.grazeTimer, entering >= 0.0f ? 2 : 0);
    }
}

// Each high jump and guard-escape jump leaves as sequence 1 begins with its speeds and gravity.
TEST_F(GorbulMovement, TheHighJumpsLeaveWithTheirSpeeds) {
    struct Case {
        int16_t jump;
        float vx, vy, ay;
    };
    const Case cases[] = {
        {208, 0.0f, 18.5f, 0.55f}, {220, 0.0f, 18.5f, 0.55f}, {211, 2.0f, 18.5f, 0.55f},  {209, 10.0f, 13.5f, 0.5f},
        {212, 10.0f, 13.5f, 0.5f}, {221, 10.0f, 13.5f, 0.5f}, {210, -10.0f, 13.5f, 0.5f}, {222, -10.0f, 13.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jump);
        Gorbul& g = Start();
        dummy->x = 1000.0f;
        g.SetAction(c.jump);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(g.vx, c.vx);
        EXPECT_FLOAT_EQ(g.vy, c.vy);
        EXPECT_FLOAT_EQ(g.ay, c.ay);
        StepUntilAction(kActionStand, 300);
        ASSERT_EQ(gorbul->action, kActionStand);
    }
}

// The dash runs at 15, settles at 6 and stops in the 6th frame without the stick forward (the
// guard-escape dash, launched at 7.5 and settling at 6 too, in the 16th), or after 60 frames held.
TEST_F(GorbulMovement, TheDashRunsWhileForwardIsHeldWithinItsBounds) {
    struct Case {
        const char* what;
        int16_t dash;
        bool held;
        int stopsAfter;
        float launch;
    };
    const Case cases[] = {
        {"let go", 200, false, 6, 15.0f},
        {"held", 200, true, 61, 15.0f},
        {"escape let go", 223, false, 16, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gorbul& g = Start();
        g.x = 100.0f;
        dummy->x = 1200.0f;
        Play(std::vector<InputWord>(200, c.held ? input_bits::Right : 0));
        g.SetAction(c.dash);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(g.vx, c.launch);
        int frames = 0;
        while (g.action == c.dash && frames < 100) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(g.action, 204);
        EXPECT_EQ(frames + 1, c.stopsAfter) << "the frame of sequence 1 it stops in";
        if (c.held || c.dash == 223)
            EXPECT_FLOAT_EQ(g.vx, 6.0f) << "slowed from above 6 to 6";
    }
}

// The flight turns 6 degrees a frame for 4 spirit in calm weather, 5 for 8 otherwise.
TEST_F(GorbulMovement, TheFlightTurnsAndPaysByTheWeather) {
    struct Case {
        int32_t weather;
        float turn;
        int16_t cost;
    };
    for (const Case c : {Case{0, 6.0f, 4}, Case{5, 5.0f, 8}}) {
        SCOPED_TRACE(c.weather);
        Gorbul& g = Start();
        g.y = 300.0f;
        g.SetAction(214);
        g.SetSequence(2);
        g.actionValues[1] = 0.0f;
        g.actionCounters[1] = 90;
        g.spirit = 1000;
        g.buttons[3] = 1;
        g.weather = c.weather;
        g.Update();
        EXPECT_FLOAT_EQ(g.actionValues[1], c.turn);
        EXPECT_EQ(g.spirit, 1000 - c.cost);
        EXPECT_EQ(g.actionCounters[2], 90);
    }
}

// A hurt slide lands heavily: the landing 10, and fifteen pieces of debris in a ring whose half
// behind him is drawn behind him.
TEST_F(GorbulMovement, AHurtSlideLandsHeavilyWithARingOfDebris) {
    Gorbul& g = Start();
    dummy->x = 1000.0f;
    g.SetAction(55);
    EXPECT_FLOAT_EQ(g.vx, -6.0f);
    EXPECT_FLOAT_EQ(g.vy, 6.0f);
    StepUntilAction(kActionStandAlt, 120);
    ASSERT_EQ(gorbul->action, kActionStandAlt);
    EXPECT_EQ(g.y, 0.0f);
    const std::vector<GorbulObject*> debris = Objects(971);
    ASSERT_EQ(debris.size(), 15u);
    for (size_t i = 0; i < debris.size(); ++i) {
        SCOPED_TRACE(i);
        const float place = debris[i]->P(0);
        EXPECT_GE(place, 24.0f * static_cast<float>(i));
        EXPECT_LT(place, 24.0f * static_cast<float>(i) + 10.0f);
        EXPECT_EQ(debris[i]->layer, SinDeg(-place) > 0.0f ? gorbul_ids::kLayerBehind : 1);
    }
    harness.Step(80);
    EXPECT_TRUE(Objects(971).empty()) << "the debris fades out";
}

// An air hurt lands into the bounce, the bounce onto his back (99), and he gets up in place (199)
// and stands; a fighter out of the round stays down.
TEST_F(GorbulMovement, AnAirHurtBouncesLiesDownAndGetsUpUnlessTheRoundIsLost) {
    for (const uint8_t defeated : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int{defeated});
        Gorbul& g = Start();
        dummy->x = 1000.0f;
        g.knockbackX = 4.0f;
        g.knockbackY = 12.0f;
        g.y = 50.0f;
        g.SetAction(71);
        StepUntilAction(96, 200);
        ASSERT_EQ(gorbul->action, 96);
        StepUntilAction(99, 200);
        ASSERT_EQ(gorbul->action, 99);
        g.defeated = defeated;
        if (defeated != 0) {
            harness.Step(200);
            EXPECT_EQ(g.action, 99);
            continue;
        }
        StepUntilAction(199, 200);
        ASSERT_EQ(gorbul->action, 199);
        StepUntilAction(kActionStand, 200);
        ASSERT_EQ(gorbul->action, kActionStand);
        EXPECT_EQ(g.y, 0.0f);
    }
}

}  // namespace
}  // namespace gorbul_test
