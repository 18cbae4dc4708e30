// Jossary's movement: the dash that the stick keeps running and its guard-escape twin, the high
// jumps' launches, the back hops, the air dash, the flights' turn, cost and ceiling, the landing and
// the wake-ups.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "engine/input/input_types.h"
#include "game/match_settings.h"
#include "jossary_fixture.h"

namespace jossary_test {
namespace {

using JossaryMovement = JossaryFixture;

// The dash runs while forward is held and at least 6 running frames (the guard escape 16); it
// stops after 46 whatever is held.
TEST_F(JossaryMovement, TheDashRunsWhileForwardIsHeldWithinItsBounds) {
    struct Case {
        const char* what;
        int16_t dash;
        int32_t stickX;
        int16_t stopsAfter;  // running frames before the stop 204
    };
    const Case cases[] = {
        {"let go", 200, 0, 6},
        {"held", 200, 1, 46},
        {"escape let go", 223, 0, 16},
        {"escape held", 223, 1, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Jossary& j = Start();
        dummy->x = 1200.0f;
        Play(std::vector<InputWord>(200, c.stickX != 0 ? input_bits::Right : 0));
        j.SetAction(c.dash);
        ASSERT_TRUE(StepUntilSequence(1));
        int frames = 0;
        while (j.action == c.dash && frames < 100) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(j.action, 204);
        EXPECT_EQ(frames + 1, c.stopsAfter);  // the frame that began the run counts
    }
}

// The dash kicks off at 15 with its burst and slows by 0.5 a frame to 13.5; the escape runs at 7.5.
TEST_F(JossaryMovement, TheDashKicksOffAtItsSpeedAndCruises) {
    for (const int16_t dash : {int16_t{200}, int16_t{223}}) {
        SCOPED_TRACE(dash);
        Jossary& j = Start();
        dummy->x = 1200.0f;
        Play(std::vector<InputWord>(200, input_bits::Right));
        j.SetAction(dash);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(j.vx, dash == 200 ? 15.0f : 7.5f);
        EXPECT_EQ(EffectsOf(125), 1u);
        EXPECT_EQ(EffectsOf(126), 1u);
        harness.Step(20);
        EXPECT_EQ(j.action, dash);
        EXPECT_FLOAT_EQ(j.vx, dash == 200 ? 13.5f : 7.5f);
    }
}

// Each jump leaves the floor as its sequence 1 begins with its speeds and gravity, and lands back
// on its feet.
TEST_F(JossaryMovement, TheJumpsLeaveWithTheirSpeeds) {
    struct Case {
        int16_t jump;
        float vx;
        float vy;
        float gravity;
    };
    const Case cases[] = {{6, 0.0f, 17.5f, 0.85f},   {7, 6.0f, 17.5f, 0.85f},    {8, -6.0f, 17.5f, 0.85f},
                          {208, 0.0f, 22.5f, 0.8f},  {220, 0.0f, 22.5f, 0.8f},   {209, 10.0f, 18.0f, 0.8f},
                          {221, 10.0f, 18.0f, 0.8f}, {210, -10.0f, 18.0f, 0.8f}, {222, -10.0f, 18.0f, 0.8f},
                          {211, 3.0f, 22.5f, 0.8f},  {212, 10.0f, 17.5f, 0.85f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jump);
        Jossary& j = Start();
        dummy->x = 1200.0f;
        j.SetAction(c.jump);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(j.vx, c.vx);
        EXPECT_FLOAT_EQ(j.vy, c.vy);
        EXPECT_FLOAT_EQ(j.ay, c.gravity);
        EXPECT_EQ(EffectsOf(63), c.jump >= 200 ? 1u : 0u);
        harness.Step(200);
        EXPECT_TRUE(j.IsGrounded());
        EXPECT_EQ(j.action, kActionStand);
    }
}

// The back dash and the back escape hop back at 15 (rising 5), land into their sequence 3 and
// stand.
TEST_F(JossaryMovement, TheBackHopsLeaveBackwardAndStand) {
    for (const int16_t hop : {int16_t{201}, int16_t{224}}) {
        SCOPED_TRACE(hop);
        Jossary& j = Start();
        dummy->x = 1200.0f;
        j.x = 600.0f;
        j.SetAction(hop);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(j.vx, -15.0f);
        EXPECT_FLOAT_EQ(j.vy, 5.0f);
        EXPECT_FLOAT_EQ(j.ay, 0.5f);
        harness.Step(120);
        EXPECT_EQ(j.action, kActionStand);
        EXPECT_LT(j.x, 600.0f);
    }
}

// The free flight turns 1.5 degrees a frame and pays 5 spirit in calm weather, 0.5 and 10
// otherwise; the homing flight turns 0.75 or 0.25 and pays 10 or 15.
TEST_F(JossaryMovement, TheFlightsTurnAndPayByTheWeather) {
    struct Case {
        int16_t flight;
        int16_t weather;
        float turn;
        int16_t cost;
    };
    const Case cases[] = {{214, 0, 1.5f, 5}, {214, 5, 0.5f, 10}, {217, 0, 0.75f, 10}, {217, 5, 0.25f, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flight << " in weather " << c.weather);
        Jossary& j = Start();
        dummy->x = 1000.0f;
        dummy->y = 600.0f;
        j.y = 300.0f;
        j.spirit = 1000;
        Play(std::vector<InputWord>(200, input_bits::Up | input_bits::Button(4)));
        j.SetAction(c.flight);
        ASSERT_TRUE(StepUntilSequence(1));
        j.weather = c.weather;
        const float angle = j.actionValues[1];
        const int16_t spirit = j.spirit;
        harness.Step();
        EXPECT_FLOAT_EQ(j.actionValues[1] - angle, c.turn);
        EXPECT_EQ(spirit - j.spirit, c.cost);
        // The turn still to make is kept (no wrap: the target lies within 180 of the angle).
        EXPECT_EQ(j.actionCounters[2], j.actionCounters[1] - static_cast<int32_t>(angle));
    }
}

// The landing ends in the crouch whenever the stick is held up or down, else standing.
TEST_F(JossaryMovement, TheLandingCrouchesWithTheStickUpOrDown) {
    struct Case {
        InputWord stick;
        int16_t after;
    };
    for (const Case c :
         {Case{0, kActionStand}, Case{input_bits::Down, kActionCrouching}, Case{input_bits::Up, kActionCrouching}}) {
        SCOPED_TRACE(c.stick);
        Jossary& j = Start();
        dummy->x = 1200.0f;
        Play(std::vector<InputWord>(200, c.stick));
        harness.Step();
        j.SetAction(kActionStandAlt);
        j.stickY = c.stick == 0 ? 0 : (c.stick == input_bits::Down ? 1 : -1);
        int frames = 0;
        while (j.action == kActionStandAlt && frames++ < 60) {
            j.stickY = c.stick == 0 ? 0 : (c.stick == input_bits::Down ? 1 : -1);
            j.Update();
        }
        EXPECT_EQ(j.action, c.after);
    }
}

// The rolls hop off at 14.5 and come down into sequence 3; as a story opponent she then idles in
// 700 untouchable for 3 frames, else she stands.
TEST_F(JossaryMovement, TheRollsHopAndEndInTheStoryIdleForAStoryOpponent) {
    for (const uint8_t control : {uint8_t{0}, uint8_t{kControlStoryComputer}}) {
        SCOPED_TRACE(int{control});
        Jossary& j = Start();
        dummy->x = 1200.0f;
        j.x = 300.0f;
        j.controlMode = control;
        j.SetAction(197);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(j.vx, 14.5f);
        EXPECT_FLOAT_EQ(j.vy, 6.0f);
        ASSERT_TRUE(StepUntilSequence(3));
        int frames = 0;
        while (j.action == 197 && frames++ < 60)
            j.Update();
        if (control == kControlStoryComputer) {
            EXPECT_EQ(j.action, kActionStoryIdle);
            EXPECT_EQ(j.strikeInvulnerable, 3);
            EXPECT_EQ(j.projectileInvulnerable, 3);
        } else {
            EXPECT_EQ(j.action, kActionStand);
        }
    }
}

}  // namespace
}  // namespace jossary_test
