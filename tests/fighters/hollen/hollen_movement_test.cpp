// Hollen's movement: the drift glide that writes the drift (its speed-up, its cost and its factor
// by the weather, its shortest glide, its end when the spirit runs out, the drift running on after
// it), the back dash that turns a running drift backward, the homing flight's turn toward the
// opponent, and the dash that the stick keeps running.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/battle_state.h"
#include "engine/input/input_types.h"
#include "hollen_fixture.h"

namespace hollen_test {
namespace {

using HollenMovement = HollenFixture;

// In sequence 1 each frame the glide speeds up by 0.75 from 3 (to 12.5 at most), pays 5 spirit in
// calm weather and 10 in any other, and sets the drift: its speed (x 1.3 in calm weather), the angle
// TryFlight chose and her facing. D let go, it glides 10 frames and ends on the 11th.
TEST_F(HollenMovement, TheGlideSetsTheDriftByTheWeatherAndGlidesTenFramesAtLeast) {
    for (const bool calm : {true, false}) {
        SCOPED_TRACE(calm);
        Hollen& h = Start();
        dummy->x = 1200.0f;
        h.y = 300.0f;
        h.spirit = 1000;
        h.weather = calm ? 0 : kWeatherNone;
        h.SetAction(214);
        h.actionValues[1] = 45.0f;
        for (int i = 0; i < 30 && h.sequenceIndex == 0; ++i)
            h.Update();
        ASSERT_EQ(h.sequenceIndex, 1);
        EXPECT_EQ(Objects(HollenObject::kDriftOverlay).size(), 1u) << "the streak comes with the glide";
        const int16_t spiritAtStart = h.spirit;
        float speed = 3.75f;
        EXPECT_FLOAT_EQ(h.driftSpeed, speed * (calm ? 1.3f : 1.0f));
        EXPECT_EQ(h.driftAngle, 45.0f);
        EXPECT_EQ(h.driftDirection, 1);
        int frames = 1;
        while (h.sequenceIndex == 1 && frames < 40) {
            h.Update();
            ++frames;
            if (h.sequenceIndex == 1) {
                speed = std::min(12.5f, speed + 0.75f);
                EXPECT_FLOAT_EQ(h.actionValues[0], speed);
            }
        }
        EXPECT_EQ(frames, 11);
        EXPECT_EQ(h.sequenceIndex, 2);
        EXPECT_EQ(spiritAtStart - h.spirit, (calm ? 5 : 10) * 10);
        // The drift goes on after the glide, losing 0.2 a frame.
        const float drift = h.driftSpeed;
        const float x = h.x;
        h.Update();
        EXPECT_FLOAT_EQ(h.driftSpeed, drift - 0.2f);
        EXPECT_GT(h.x, x);
    }
}

// Out of spirit the glide ends at once, D held or not.
TEST_F(HollenMovement, TheGlideEndsAtOnceWithoutSpirit) {
    Hollen& h = Start();
    h.y = 300.0f;
    h.spirit = 5;
    h.weather = kWeatherNone;
    h.buttons[3] = 10;
    h.SetAction(214);
    for (int i = 0; i < 30 && h.sequenceIndex == 0; ++i)
        h.Update();
    EXPECT_EQ(h.sequenceIndex, 2);
    EXPECT_EQ(h.spirit, 0);
}

// The back dash's hop turns a running drift backward at its speed, and puts up the streak.
TEST_F(HollenMovement, TheBackDashTurnsARunningDriftBackward) {
    Hollen& h = Start();
    dummy->x = 1200.0f;
    h.driftSpeed = 8.0f;
    h.driftAngle = 30.0f;
    h.driftDirection = 1;
    h.SetAction(201);
    for (int i = 0; i < 20 && h.sequenceIndex == 0; ++i)
        h.Update();
    ASSERT_EQ(h.sequenceIndex, 1);
    EXPECT_EQ(h.driftAngle, 180.0f);
    EXPECT_FLOAT_EQ(h.vx, -10.0f);
    EXPECT_EQ(Objects(HollenObject::kDriftOverlay).size(), 1u);
    const float x = h.x;
    const float speed = h.driftSpeed;
    h.Update();
    EXPECT_FLOAT_EQ(h.x, x - speed) << "the drift carries her back";
}

// The homing flight turns toward the point 100 above the opponent, 0.75 degree a frame in calm
// weather and 0.25 in any other, and pays 10 or 15 spirit a frame.
TEST_F(HollenMovement, TheHomingFlightTurnsTowardTheOpponentByTheWeather) {
    for (const bool calm : {true, false}) {
        SCOPED_TRACE(calm);
        Hollen& h = Start();
        h.y = 100.0f;
        dummy->x = 900.0f;
        dummy->y = 400.0f;
        h.spirit = 1000;
        h.buttons[3] = 10;
        h.weather = calm ? 0 : kWeatherNone;
        h.SetAction(217);
        h.actionValues[1] = 0.0f;
        for (int i = 0; i < 30 && h.sequenceIndex == 0; ++i)
            h.Update();
        ASSERT_EQ(h.sequenceIndex, 1);
        const float angle = h.actionValues[1];
        const int16_t spirit = h.spirit;
        h.Update();
        EXPECT_FLOAT_EQ(h.actionValues[1] - angle, calm ? 0.75f : 0.25f) << "the opponent is above";
        EXPECT_EQ(spirit - h.spirit, calm ? 10 : 15);
        EXPECT_FLOAT_EQ(h.actionValues[0], 12.0f) << "it starts at its top speed";
    }
}

// Let go, the dash stops on its sixth running frame (the guard escape on its 16th); held, on its
// 46th.
TEST_F(HollenMovement, TheDashRunsWhileForwardIsHeldWithinItsBounds) {
    struct Case {
        const char* what;
        int16_t dash;
        bool held;
        int stopsAfter;
    };
    const Case cases[] = {
        {"let go", 200, false, 6},
        {"held", 200, true, 46},
        {"escape let go", 223, false, 16},
        {"escape held", 223, true, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hollen& h = Start();
        dummy->x = 1200.0f;
        harness.SetInputScript(0, std::vector<InputWord>(200, c.held ? input_bits::Right : 0));
        h.SetAction(c.dash);
        ASSERT_TRUE(StepUntilSequence(1));
        int frames = 1;
        while (h.action == c.dash && frames < 100) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(h.action, 204);
        EXPECT_EQ(frames, c.stopsAfter);
    }
}

// The dash stop 204 brakes by 0.5 a frame and ends the dash's momentum on the frame its speed comes
// to exactly 0, not a frame later. (A dash at full speed is still sliding when 204 runs out; a
// slower one, under a lowered move speed, brakes to 0 within it.)
TEST_F(HollenMovement, TheDashStopEndsTheMomentumAsTheSpeedComesToZero) {
    Hollen& h = Start();
    dummy->x = 1200.0f;
    harness.SetInputScript(0, std::vector<InputWord>(200, 0));
    h.SetAction(204);
    h.vx = 2.0f;
    h.dashMomentum = 1;
    for (int i = 0; i < 3; ++i)
        harness.Step();
    ASSERT_EQ(h.action, 204);
    EXPECT_EQ(h.vx, 0.5f);
    EXPECT_EQ(h.dashMomentum, 1);
    harness.Step();
    ASSERT_EQ(h.action, 204);
    EXPECT_EQ(h.vx, 0.0f);
    EXPECT_EQ(h.dashMomentum, 0);
}

// The momentum brake of the blows a dash runs into ends the momentum as the speed comes to exactly 0.
TEST_F(HollenMovement, TheBlowsMomentumBrakeEndsTheMomentumAtZero) {
    struct Case {
        int16_t blow;
        float brake;
    };
    const Case cases[] = {{300, 0.5f}, {301, 0.5f}, {303, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blow);
        Hollen& h = Start();
        h.dashMomentum = 1;
        h.SetAction(c.blow);
        h.vx = c.brake;
        h.Update();
        ASSERT_EQ(h.action, c.blow);
        EXPECT_EQ(h.vx, 0.0f);
        EXPECT_EQ(h.dashMomentum, 0);
    }
}

}  // namespace
}  // namespace hollen_test
