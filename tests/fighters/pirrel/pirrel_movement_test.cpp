// Pirrel's movement: the dash that the stick keeps running and its guard-escape twin, the dash
// jumps, the high jumps' launches, the back hop, the air dashes, the flights (their turn, their
// ceiling, their end) and the wake-ups with their dust.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "engine/input/input_types.h"
#include "pirrel_fixture.h"

namespace pirrel_test {
namespace {

using PirrelMovement = PirrelFixture;

// The dash runs while forward is held and at least 6 running frames (the guard escape 16); it
// stops after 46 whatever is held.
TEST_F(PirrelMovement, TheDashRunsWhileForwardIsHeldWithinItsBounds) {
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
        Pirrel& p = Start();
        dummy->x = 1200.0f;
        Play(std::vector<InputWord>(200, c.stickX != 0 ? input_bits::Right : 0));
        p.SetAction(c.dash);
        ASSERT_TRUE(StepUntilSequence(1));
        int frames = 0;
        while (p.action == c.dash && frames < 100) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(p.action, 204);
        EXPECT_EQ(frames + 1, c.stopsAfter);  // the frame that began the run counts
    }
}

// The dash kicks off at 18.5 with its burst and slows by 0.5 a frame to 10; the escape runs at 7.
TEST_F(PirrelMovement, TheDashKicksOffAtItsSpeedAndSlowsToTen) {
    for (const int16_t dash : {int16_t{200}, int16_t{223}}) {
        SCOPED_TRACE(dash);
        Pirrel& p = Start();
        dummy->x = 1200.0f;
        Play(std::vector<InputWord>(200, input_bits::Right));
        p.SetAction(dash);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(p.vx, dash == 200 ? 18.5f : 7.0f);
        EXPECT_EQ(EffectsOf(125), 1u);
        EXPECT_EQ(EffectsOf(126), 1u);
        harness.Step(30);
        EXPECT_EQ(p.action, dash);
        EXPECT_FLOAT_EQ(p.vx, dash == 200 ? 10.0f : 7.0f);
    }
}

TEST_F(PirrelMovement, UpInTheRunTurnsTheDashIntoADashJump) {
    for (const int32_t stickX : {0, 1}) {
        SCOPED_TRACE(stickX);
        Pirrel& p = Start();
        dummy->x = 1200.0f;
        Play(std::vector<InputWord>(400, input_bits::Right));
        p.SetAction(200);
        ASSERT_TRUE(StepUntilSequence(1));
        Play(std::vector<InputWord>(400, input_bits::Up | (stickX != 0 ? input_bits::Right : 0)));
        harness.Step();
        EXPECT_EQ(p.action, stickX != 0 ? 212 : 211);
    }
}

// Each high jump leaves the floor as sequence 1 begins with its speeds and gravity 0.85, grazes
// while rising, and lands back on its feet.
TEST_F(PirrelMovement, TheHighJumpsLeaveWithTheirSpeeds) {
    struct Case {
        int16_t jump;
        float vx;
        float vy;
    };
    const Case cases[] = {{208, 0.0f, 22.5f},   {220, 0.0f, 22.5f},  {209, 10.0f, 18.0f}, {221, 10.0f, 18.0f},
                          {210, -10.0f, 18.0f}, {222, -10.0f, 18.0f}, {211, 3.0f, 22.5f},  {212, 12.0f, 18.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jump);
        Pirrel& p = Start();
        dummy->x = 1200.0f;
        p.SetAction(c.jump);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(p.vx, c.vx);
        EXPECT_FLOAT_EQ(p.vy, c.vy);
        EXPECT_FLOAT_EQ(p.ay, 0.85f);
        EXPECT_EQ(EffectsOf(63), 1u);
        harness.Step();
        EXPECT_GT(p.grazeTimer, 0);  // 2, less the status count-down after the frame
        harness.Step(200);
        EXPECT_TRUE(p.IsGrounded());
        EXPECT_EQ(p.action, kActionStand);
    }
}

// The back dash and the back escape hop back at 17 (rising 3.5 and 4), land into their sequence 3
// and stand.
TEST_F(PirrelMovement, TheBackHopsLeaveBackwardAndStand) {
    for (const int16_t hop : {int16_t{201}, int16_t{224}}) {
        SCOPED_TRACE(hop);
        Pirrel& p = Start();
        dummy->x = 1200.0f;
        p.x = 600.0f;
        p.SetAction(hop);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(p.vx, -17.0f);
        EXPECT_FLOAT_EQ(p.vy, hop == 201 ? 3.5f : 4.0f);
        EXPECT_FLOAT_EQ(p.ay, 0.75f);
        ASSERT_TRUE(StepUntilSequence(3));
        EXPECT_TRUE(p.IsGrounded());
        EXPECT_FLOAT_EQ(p.vy, 0.0f);
        EXPECT_FLOAT_EQ(p.ay, 0.75f);  // the landing keeps the hop's gravity
        harness.Step(60);
        EXPECT_EQ(p.action, kActionStand);
        EXPECT_LT(p.x, 600.0f);
    }
}

// The air dashes launch at frame 2 (forward) or 3 (back) of their first sequence at 12 and 4,
// turn toward the opponent as sequence 2 begins and land into 10; the air escapes launch as
// sequence 1 begins.
TEST_F(PirrelMovement, TheAirDashesLaunchAtTheirFrameAndLand) {
    struct Case {
        int16_t dash;
        int16_t sequence;
        int16_t frame;
        float vx;
    };
    for (const Case c : {Case{202, 0, 2, 12.0f}, Case{203, 0, 3, -12.0f}, Case{226, 1, 0, 12.0f},
                         Case{225, 1, 0, -12.0f}}) {
        SCOPED_TRACE(c.dash);
        Pirrel& p = Start();
        p.x = 600.0f;
        p.y = 300.0f;
        dummy->x = 1200.0f;
        p.SetAction(c.dash);
        for (int i = 0; i < 30 && !(p.sequenceIndex == c.sequence && p.frameIndex == c.frame); ++i)
            harness.Step();
        ASSERT_EQ(p.frameIndex, c.frame);
        EXPECT_FLOAT_EQ(p.vx, c.vx);
        EXPECT_FLOAT_EQ(p.vy, 4.0f);
        EXPECT_FLOAT_EQ(p.ay, 0.45f);
        for (int i = 0; i < 300 && !p.IsGrounded(); ++i)
            harness.Step();
        harness.Step();  // the frame that finds her on the floor
        EXPECT_TRUE(p.action == kActionStandAlt || p.action == kActionStand) << p.action;
    }
}

// The flight: at 12 along its angle, turning 2 degrees a frame toward the stick (1 in any other
// weather than calm), never rising above 680, paying 5 spirit a frame; let go of D it ends after
// more than 10 frames, out of spirit at once.
TEST_F(PirrelMovement, TheFlightTurnsTowardTheStickAtItsRate) {
    struct Case {
        const char* what;
        int32_t weather;
        float turn;
    };
    for (const Case c : {Case{"calm", 0, 2.0f}, Case{"other weather", 5, 1.0f}}) {
        SCOPED_TRACE(c.what);
        Pirrel& p = Start();
        p.x = 600.0f;
        p.y = 300.0f;
        dummy->x = 1200.0f;
        p.spirit = 1000;
        Play(std::vector<InputWord>(200, input_bits::Up | input_bits::Button(4)));
        BattleStateInstance.weather = c.weather;
        p.SetAction(214);
        ASSERT_TRUE(StepUntilSequence(1));
        const float angle = p.actionValues[1];
        const int32_t spirit = p.spirit;
        harness.Step();
        BattleStateInstance.weather = kWeatherNone;
        EXPECT_FLOAT_EQ(p.actionValues[1], angle + c.turn);
        EXPECT_FLOAT_EQ(p.actionValues[0], 12.0f);
        EXPECT_EQ(spirit - p.spirit, c.weather == 0 ? 5 : 10);
    }
}

TEST_F(PirrelMovement, TheFlightCannotRiseAbove680) {
    Pirrel& p = Start();
    p.x = 600.0f;
    p.y = 700.0f;
    dummy->x = 1200.0f;
    p.spirit = 1000;
    Play(std::vector<InputWord>(200, input_bits::Up | input_bits::Button(4)));
    p.SetAction(214);
    ASSERT_TRUE(StepUntilSequence(1));
    p.actionValues[1] = 90.0f;
    harness.Step();
    EXPECT_FLOAT_EQ(p.vy, 0.0f);
}

TEST_F(PirrelMovement, TheFlightEndsOnReleaseAfterTenFramesOrAtOnceWithoutSpirit) {
    struct Case {
        const char* what;
        bool held;
        int16_t spirit;
        int16_t flownAtEnd;
    };
    for (const Case c : {Case{"let go", false, 1000, 11}, Case{"held, out of spirit", true, 0, 2}}) {
        SCOPED_TRACE(c.what);
        Pirrel& p = Start();
        p.x = 300.0f;
        p.y = 300.0f;
        dummy->x = 1200.0f;
        p.spirit = 1000;
        Play(std::vector<InputWord>(400, c.held ? input_bits::Button(4) : 0));
        p.SetAction(214);
        ASSERT_TRUE(StepUntilSequence(1));
        p.spirit = c.spirit;
        int steps = 0;
        while (p.sequenceIndex >= 1 && p.sequenceIndex <= 4 && steps < 100) {
            harness.Step();
            ++steps;
        }
        EXPECT_EQ(p.actionCounters[3], c.flownAtEnd);
        EXPECT_TRUE(p.sequenceIndex == 5 || p.sequenceIndex == 6);
        EXPECT_FLOAT_EQ(p.rotationZ, 0.0f);
    }
}

// A target exactly behind (a difference of 180) turns up, by 1 degree a frame out of the calm.
TEST_F(PirrelMovement, AFlightTurnsUpTowardATargetExactlyBehind) {
    Pirrel& p = Start();
    p.x = 600.0f;
    p.y = 300.0f;
    dummy->x = 1200.0f;
    p.spirit = 1000;
    Play(std::vector<InputWord>(200, input_bits::Left | input_bits::Button(4)));
    p.SetAction(214);
    ASSERT_TRUE(StepUntilSequence(1));
    p.actionValues[1] = 0.0f;
    harness.Step();
    EXPECT_EQ(p.actionCounters[1], 180);
    EXPECT_FLOAT_EQ(p.actionValues[1], 1.0f);
}

// The homing flight steers toward the point 100 above the opponent, turning half a degree a frame
// out of the calm.
TEST_F(PirrelMovement, TheHomingFlightSteersTowardAboveTheOpponent) {
    Pirrel& p = Start();
    p.x = 400.0f;
    p.y = 100.0f;
    dummy->x = 700.0f;
    p.spirit = 1000;
    Play(std::vector<InputWord>(200, input_bits::Button(4)));
    p.SetAction(217);
    ASSERT_TRUE(StepUntilSequence(1));
    p.actionValues[1] = 0.0f;
    harness.Step();
    EXPECT_EQ(p.actionCounters[1], 0);  // level with the point 100 above the opponent's feet
    EXPECT_FLOAT_EQ(p.actionValues[1], 0.0f);
    p.y = 0.0f;
    harness.Step();
    EXPECT_GT(p.actionCounters[1], 0);
    EXPECT_FLOAT_EQ(p.actionValues[1], 0.5f);
}

// The rolls raise their dust at frame 5 and leave the floor at 15 (4.8 up, gravity 0.4); getting
// up in place raises it too and turns toward the opponent at frame 17. All end standing.
TEST_F(PirrelMovement, TheWakeUpsRaiseTheirDustAndLeaveAtFrameFive) {
    struct Case {
        int16_t action;
        float vx;
    };
    for (const Case c : {Case{197, 15.0f}, Case{198, -15.0f}, Case{199, 0.0f}}) {
        SCOPED_TRACE(c.action);
        Pirrel& p = Start();
        p.x = 600.0f;
        dummy->x = 100.0f;  // behind her, beyond where the back roll takes her
        p.SetAction(c.action);
        while (!(p.frameIndex == 5 && p.frameTimer == 0) && p.action == c.action)
            harness.Step();
        ASSERT_EQ(p.action, c.action);
        if (c.action != 199) {
            EXPECT_FLOAT_EQ(p.vx, c.vx);
            EXPECT_FLOAT_EQ(p.vy, 4.8f);
            EXPECT_FLOAT_EQ(p.ay, 0.4f);
        }
        EXPECT_TRUE(Objects(990).empty());
        harness.Step();
        EXPECT_EQ(Objects(990).size(), 1u);
        harness.Step(120);
        EXPECT_EQ(p.action, kActionStand);
        EXPECT_EQ(p.direction, -1);
    }
}

// Getting up in place above the floor drops her into the fall in its ground check, and the rest
// of that frame runs on the fall's state without reading outside the wake-ups' table.
TEST_F(PirrelMovement, AGetUpThatLosesTheFloorFallsAndLands) {
    Pirrel& p = Start();
    p.x = 600.0f;
    p.SetAction(199);
    p.y = 200.0f;
    harness.Step();
    EXPECT_EQ(p.action, kActionFall);
    for (int i = 0; i < 120 && p.action == kActionFall; ++i)
        harness.Step();
    EXPECT_EQ(p.y, 0.0f);
}

// A stand that loses the floor becomes the fall in its ground check and still runs the rest of
// the stand's frame: a still stand lets go of a dash's momentum and stops, so the fall starts
// with no gravity and takes its own 0.6 on the next frame.
TEST_F(PirrelMovement, AStandThatLosesTheFloorStopsItsMomentumAndFallsNextFrame) {
    Pirrel& p = Start();
    p.x = 600.0f;
    p.SetAction(kActionStand);
    p.y = 200.0f;
    p.vx = 0.0f;
    p.dashMomentum = 1;
    harness.Step();
    EXPECT_EQ(p.action, kActionFall);
    EXPECT_EQ(p.dashMomentum, 0);
    EXPECT_EQ(p.ay, 0.0f);
    harness.Step();
    EXPECT_FLOAT_EQ(p.ay, 0.6f);
}

}  // namespace
}  // namespace pirrel_test
