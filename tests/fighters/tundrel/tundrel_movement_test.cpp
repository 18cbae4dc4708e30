// Tundrel's movement: the runs that the stick keeps going (the dash, the back run and their guard
// escape twins), the back run's stop, the high jumps' launches, the air dash that glides 16 frames,
// the striding wake-ups and the flight that spirit keeps up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/input_types.h"
#include "tundrel_fixture.h"

namespace tundrel_test {
namespace {

using TundrelMovement = TundrelFixture;

// The dash stops on its first running frame without forward held, the guard escape and the back
// runs once they ran 10 frames without their stick; every run stops at 61 whatever is held.
TEST_F(TundrelMovement, TheRunsGoOnWhileTheirStickIsHeldWithinTheirBounds) {
    struct Case {
        const char* what;
        int16_t run;
        InputWord held;
        int16_t stop;
        int frames;  // running frames before the stop
    };
    const Case cases[] = {
        {"dash let go", 200, 0, 204, 1},           {"dash held", 200, input_bits::Right, 204, 61},
        {"escape let go", 223, 0, 204, 10},        {"escape held", 223, input_bits::Right, 204, 61},
        {"back run let go", 201, 0, 205, 10},      {"back run held", 201, input_bits::Left, 205, 61},
        {"escape back let go", 224, 0, 205, 10},   {"escape back held", 224, input_bits::Left, 205, 61},
        {"back run held forward", 201, input_bits::Right, 205, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tundrel& t = Start();
        t.x = 640.0f;
        dummy->x = 1200.0f;
        harness.SetInputScript(0, std::vector<InputWord>(200, c.held));
        t.SetAction(c.run);
        // The run's count before the frame that stops it, which counts once more.
        int counted = 0;
        for (int i = 0; i < 200 && t.action == c.run; ++i) {
            counted = t.actionCounters[0];
            harness.Step();
        }
        EXPECT_EQ(t.action, c.stop);
        EXPECT_EQ(counted + 1, c.frames);
    }
}

// The back run leaves at -10 with its burst behind, and its stop brakes by 0.5 a frame to 0.
TEST_F(TundrelMovement, TheBackRunLeavesAtTenAndItsStopBrakesToZero) {
    Tundrel& t = Start();
    t.x = 640.0f;
    t.SetAction(201);
    for (int i = 0; i < 30 && !(t.sequenceIndex == 0 && t.frameIndex == 3); ++i)
        harness.Step();
    EXPECT_FLOAT_EQ(t.vx, -10.0f);
    EXPECT_EQ(EffectsOf(125), 1u);
    EXPECT_EQ(EffectsOf(126), 1u);
    t.SetAction(205);
    t.vx = -1.2f;
    t.dashMomentum = 1;
    harness.Step();
    EXPECT_FLOAT_EQ(t.vx, -0.7f);
    harness.Step(2);
    EXPECT_FLOAT_EQ(t.vx, 0.0f);
    EXPECT_EQ(t.dashMomentum, 0);
    harness.Step(30);
    EXPECT_EQ(t.action, kActionStand);
}

// His high jumps fall as fast as their gravity takes them: the straight ones (21 up) come down
// faster than 20 a frame.
TEST_F(TundrelMovement, TheHighJumpsLeaveWithTheirSpeeds) {
    struct Case {
        int16_t jump;
        float vx, vy, gravity;
    };
    const Case cases[] = {{208, 0.0f, 21.0f, 0.75f}, {209, 10.0f, 16.0f, 0.7f},  {210, -10.0f, 16.0f, 0.7f},
                          {211, 3.0f, 19.0f, 0.75f}, {212, 10.0f, 16.0f, 0.7f},  {220, 0.0f, 21.0f, 0.75f},
                          {221, 10.0f, 16.0f, 0.7f}, {222, -10.0f, 16.0f, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jump);
        Tundrel& t = Start();
        t.SetAction(c.jump);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(t.vx, c.vx);
        EXPECT_FLOAT_EQ(t.vy, c.vy);
        EXPECT_FLOAT_EQ(t.ay, c.gravity);
        float fastestFall = 0.0f;
        for (int i = 0; i < 200 && t.action == c.jump; ++i) {
            const float before = t.vy;
            harness.Step();
            if (t.action == c.jump) {
                EXPECT_FLOAT_EQ(t.vy, before - c.gravity);
                fastestFall = std::min(fastestFall, t.vy);
            }
        }
        if (c.vy > 20.0f)
            EXPECT_LT(fastestFall, -20.0f);
        harness.Step(200);
        EXPECT_EQ(t.y, 0.0f);
        EXPECT_EQ(t.action, kActionStand);
    }
}

// The air dashes launch at 11 (4 up) and leave their sequence 1 after 16 frames, turned toward
// the opponent; 202 passing the opponent faces back.
TEST_F(TundrelMovement, TheAirDashGlidesSixteenFramesAndTurnsTowardTheOpponent) {
    Tundrel& t = Start();
    t.x = 300.0f;
    t.y = 300.0f;
    dummy->x = 420.0f;
    t.SetAction(202);
    for (int i = 0; i < 20 && !(t.sequenceIndex == 0 && t.frameIndex == 2); ++i)
        harness.Step();
    EXPECT_FLOAT_EQ(t.vx, 11.0f);
    EXPECT_FLOAT_EQ(t.vy, 4.0f);
    ASSERT_TRUE(StepUntilSequence(1));
    // The frame that entered sequence 1 has elapsed 0; the one that finds 16 leaves it.
    int frames = 0;
    while (t.sequenceIndex == 1 && frames < 40) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 17);
    EXPECT_EQ(t.sequenceIndex, 2);
    EXPECT_EQ(t.direction, -1);
    EXPECT_FLOAT_EQ(t.vx, -11.0f);
}

// 197 strides at 15 through its sequence 1, stops as 2 begins and turns to the opponent (behind
// him) at frame 5 of 2; 199 turns at frame 11; both end standing.
TEST_F(TundrelMovement, TheWakeUpsStrideStopAndTurnToTheOpponent) {
    Tundrel& t = Start();
    dummy->x = 200.0f;
    t.SetAction(197);
    ASSERT_TRUE(StepUntilSequence(1));
    EXPECT_FLOAT_EQ(t.vx, 15.0f);
    ASSERT_TRUE(StepUntilSequence(2));
    EXPECT_FLOAT_EQ(t.vx, 0.0f);
    EXPECT_EQ(t.direction, 1);
    harness.Step(40);
    EXPECT_EQ(t.direction, -1);
    EXPECT_EQ(t.action, kActionStand);

    Tundrel& u = Start();
    dummy->x = 200.0f;
    u.SetAction(199);
    for (int i = 0; i < 40 && u.frameIndex < 11; ++i)
        harness.Step();
    EXPECT_EQ(u.frameIndex, 11);
    EXPECT_EQ(u.direction, -1);
}

// A flight ends at once when the spirit is gone, whatever button D does.
TEST_F(TundrelMovement, AFlightEndsWhenItsSpiritIsGone) {
    Tundrel& t = Start();
    t.y = 300.0f;
    t.spirit = 1000;
    harness.SetInputScript(0, std::vector<InputWord>(400, input_bits::Button(4)));
    t.SetAction(214);
    ASSERT_TRUE(StepUntilSequence(1));
    harness.Step(30);
    ASSERT_EQ(t.action, 214);
    EXPECT_LT(t.sequenceIndex, 5);
    t.spirit = 0;
    harness.Step();
    EXPECT_GE(t.sequenceIndex, 5);
}

// Both flights land on the floor into the flight landing 215; the steered flight keeps its
// gravity there, the homing flight lands with it at 0.
TEST_F(TundrelMovement, AFlightThatLandsKeepsItsGravityUnlessItHomes) {
    struct Case {
        int16_t flight;
        float gravity;
    };
    for (const Case c : {Case{214, 0.6f}, Case{217, 0.0f}}) {
        SCOPED_TRACE(c.flight);
        Tundrel& t = Start();
        t.y = 30.0f;
        t.spirit = 1000;
        dummy->x = 1000.0f;
        t.SetAction(c.flight);
        // Diving straight down: it lands before letting go of D could end the flight.
        t.actionValues[1] = -90.0f;
        t.actionCounters[1] = -90;
        for (int i = 0; i < 60 && t.action == c.flight; ++i)
            harness.Step();
        ASSERT_EQ(t.action, 215);
        EXPECT_EQ(t.y, 0.0f);
        EXPECT_FLOAT_EQ(t.vy, 0.0f);
        EXPECT_FLOAT_EQ(t.ay, c.gravity);
    }
}

// A ground move that finds no floor under him falls, and the rest of that frame's code runs in the
// fall: its animation has stepped once by the frame's end. (The skills, cards, grabs and the guard
// step.)
TEST_F(TundrelMovement, AMoveThatLosesTheFloorFallsAndStepsTheFallAtOnce) {
    const int16_t moves[] = {500, 505, 525, 530, 540, 550, 560, 565, 600, 601, 603, 607, 608, 612, 696};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Tundrel& t = Start();
        t.SetAction(move);
        t.y = 200.0f;
        harness.Step();
        ASSERT_EQ(t.action, kActionFall);
        EXPECT_EQ(t.sequenceElapsed, 1u);
    }
}

}  // namespace
}  // namespace tundrel_test
