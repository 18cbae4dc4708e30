// Gessamy's movement: the dash that the stick keeps running, its guard-escape twin, the high jumps'
// launches, and the relocations that vanish into gates and slide.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "gessamy_fixture.h"

namespace gessamy_test {
namespace {

using GessamyMovement = GessamyFixture;

// The dash runs while forward is held and for at least 6 running frames (the guard escape 14);
// it stops at 61 whatever is held; up turns it into a dash jump (212 with forward held).
TEST_F(GessamyMovement, TheDashRunsWhileForwardIsHeldWithinItsBounds) {
    struct Case {
        const char* what;
        int16_t dash;
        int32_t stickX;
        int16_t stopsAfter;  // running frames before the stop 204
    };
    const Case cases[] = {
        {"let go", 200, 0, 6},
        {"held", 200, 1, 61},
        {"escape let go", 223, 0, 14},
        {"escape held", 223, 1, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gessamy& g = Start();
        dummy->x = 1200.0f;
        harness.SetInputScript(0, std::vector<InputWord>(200, c.stickX != 0 ? input_bits::Right : 0));
        g.SetAction(c.dash);
        ASSERT_TRUE(StepUntilSequence(1));
        int frames = 0;
        while (g.action == c.dash && frames < 100) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(g.action, 204);
        EXPECT_EQ(frames + 1, c.stopsAfter);  // the frame that began the run counts
    }
}

TEST_F(GessamyMovement, TheDashKicksOffAtItsSpeedAndSlowsToEight) {
    Gessamy& g = Start();
    dummy->x = 1200.0f;
    harness.SetInputScript(0, std::vector<InputWord>(200, input_bits::Right));
    g.SetAction(200);
    for (int i = 0; i < 60 && !(g.sequenceIndex == 0 && g.frameIndex == 3); ++i)
        harness.Step();
    ASSERT_EQ(g.frameIndex, 3);
    EXPECT_FLOAT_EQ(g.vx, 11.0f);
    EXPECT_EQ(EffectsOf(125), 1u);
    EXPECT_EQ(EffectsOf(126), 1u);
    harness.Step(30);
    EXPECT_EQ(g.action, 200);
    EXPECT_FLOAT_EQ(g.vx, 8.0f);
}

TEST_F(GessamyMovement, UpInTheRunTurnsTheDashIntoADashJump) {
    for (const int32_t stickX : {0, 1}) {
        SCOPED_TRACE(stickX);
        Gessamy& g = Start();
        dummy->x = 1200.0f;
        harness.SetInputScript(0, std::vector<InputWord>(400, input_bits::Right));
        g.SetAction(200);
        ASSERT_TRUE(StepUntilSequence(1));
        harness.SetInputScript(0, std::vector<InputWord>(400, input_bits::Up | (stickX != 0 ? input_bits::Right : 0)));
        harness.Step();
        EXPECT_EQ(g.action, stickX != 0 ? 212 : 211);
    }
}

// Each high jump leaves the floor as sequence 1 begins with its speeds and gravity 0.65, and lands
// back on its feet.
TEST_F(GessamyMovement, TheHighJumpsLeaveWithTheirSpeeds) {
    struct Case {
        int16_t jump;
        float vx;
        float vy;
    };
    const Case cases[] = {{208, 0.0f, 20.0f},  {220, 0.0f, 20.0f}, {209, 9.0f, 15.0f}, {210, -9.0f, 15.0f},
                          {222, -9.0f, 15.0f}, {211, 1.0f, 18.5f}, {212, 10.0f, 15.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jump);
        Gessamy& g = Start();
        dummy->x = 1200.0f;
        g.SetAction(c.jump);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(g.vx, c.vx);
        EXPECT_FLOAT_EQ(g.vy, c.vy);
        EXPECT_FLOAT_EQ(g.ay, 0.65f);
        EXPECT_EQ(EffectsOf(63), 1u);
        harness.Step(200);
        EXPECT_TRUE(g.IsGrounded());
        EXPECT_EQ(g.action, kActionStand);
    }
}

// The relocations open two gates (sequences 0 and 6) on their first frame; 197 and 198 slide 30 a
// tick through frame 9 (two ticks in the stand-in data), and at frame 10 the third gate opens (sequence 3) where she
// comes out; she faces the opponent at frame 23 and stands at the end.
TEST_F(GessamyMovement, TheRelocationsSlideBetweenTheirGates) {
    struct Case {
        int16_t action;
        float moved;
    };
    for (const Case c : {Case{197, 60.0f}, Case{198, -60.0f}, Case{199, 0.0f}}) {
        SCOPED_TRACE(c.action);
        Gessamy& g = Start();
        dummy->x = 700.0f;
        g.SetAction(c.action);
        harness.Step();
        std::vector<GessamyObject*> gates = Objects(981);
        ASSERT_EQ(gates.size(), 2u);
        EXPECT_FLOAT_EQ(gates[0]->P(2), 0.0f);
        EXPECT_FLOAT_EQ(gates[1]->P(2), 6.0f);
        const float startX = g.x;
        while (g.frameIndex < 11 && g.action == c.action)
            harness.Step();
        gates = Objects(981);
        ASSERT_EQ(gates.size(), 3u);
        EXPECT_FLOAT_EQ(gates[2]->P(2), 3.0f);
        EXPECT_FLOAT_EQ(g.vx, 0.0f);
        EXPECT_FLOAT_EQ(g.x - startX, c.moved);
        g.direction = -1;
        harness.Step(120);
        EXPECT_EQ(g.action, kActionStand);
        EXPECT_EQ(g.direction, 1);
    }
}

// The air back escape raises its dust behind her on every fifth frame before its frame 8, in
// whichever sequence.
TEST_F(GessamyMovement, TheAirBackEscapeRaisesDustBeforeItsFrame8InAnySequence) {
    Gessamy& g = Start();
    dummy->x = 1200.0f;
    g.y = 400.0f;
    g.SetAction(225);
    size_t laterDust = 0;
    for (int i = 0; i < 60 && g.action == 225; ++i) {
        const size_t before = EffectsOf(124);
        const int16_t sequence = g.sequenceIndex;
        const int16_t frame = g.frameIndex;
        harness.Step();
        if (EffectsOf(124) > before) {
            EXPECT_LT(frame, 8);
            laterDust += sequence > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(laterDust, 0u) << "dust after its first sequence";
}

// The steered flight keeps its turn toward the target angle in its third counter, and a flight
// that lands goes into its landing with no y speed, its gravity left as it was.
TEST_F(GessamyMovement, TheFlightKeepsItsTurnAndLandsWithItsGravity) {
    Gessamy& g = Start();
    g.spirit = 1000;
    g.y = 300.0f;
    g.SetAction(214);
    g.SetSequence(1);
    g.actionCounters[1] = 90;
    g.Update();
    EXPECT_EQ(g.actionCounters[2], 90);

    g.SetAction(214);
    g.SetSequence(1);
    g.y = 0.0f;
    g.actionCounters[1] = -90;
    g.actionValues[1] = -90.0f;
    const float gravity = g.ay;
    g.Update();
    EXPECT_EQ(g.action, 215);
    EXPECT_EQ(g.vy, 0.0f);
    EXPECT_EQ(g.ay, gravity);
    EXPECT_GT(gravity, 0.0f);
}

// A backward slide in the stand or the crouch gains 0.5 a frame up to 0; as it gets there, at 0
// itself or by stopping short of passing it, the motion stops and the dash's momentum stays (a
// forward slide ends the momentum once it would pass 0).
TEST_F(GessamyMovement, ABackwardSlideStopsAtZeroKeepingTheMomentum) {
    struct Case {
        const char* what;
        int16_t action;
        float vx;
        float vxAfter;
        bool motionCleared;  // the gravity left over is cleared with the motion
        uint8_t momentumAfter;
    };
    const Case cases[] = {
        {"stand, slide still running", 0, -1.0f, -0.5f, false, 1},
        {"stand, slide reaching 0 exactly", 0, -0.5f, 0.0f, true, 1},
        {"stand, slide stopping short of 0", 0, -0.3f, 0.0f, true, 1},
        {"crouch, slide reaching 0 exactly", 2, -0.5f, 0.0f, true, 1},
        {"crouch, slide stopping short of 0", 2, -0.3f, 0.0f, true, 1},
        {"stand, forward slide passing 0", 0, 0.3f, 0.0f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gessamy& g = Start();
        harness.SetInputScript(0, std::vector<InputWord>(10, c.action == 2 ? input_bits::Down : 0));
        g.SetAction(c.action);
        g.dashMomentum = 1;
        g.vx = c.vx;
        g.ay = 0.5f;
        g.Update();
        EXPECT_FLOAT_EQ(g.vx, c.vxAfter);
        EXPECT_FLOAT_EQ(g.ay, c.motionCleared ? 0.0f : 0.5f);
        EXPECT_EQ(g.dashMomentum, c.momentumAfter);
    }
}

// Her landing rule ends nothing: a jump, the fall, the air back escape and the air A attacks (the
// jump and the attacks from the hand) take the first animation step of the landing 10 in the frame
// they land.
TEST_F(GessamyMovement, ALandingGoesOnToTheLandingsFirstStep) {
    namespace pad = test_support::pad;
    struct Case {
        const char* what;
        int16_t from;    // set before the script plays (-1: none, she stands)
        float height;
        float fallSpeed;  // set after the start (0: as the start leaves it)
        std::vector<InputWord> script;
        int16_t lands;   // the action the landing ends
    };
    const Case cases[] = {
        {"jump up", -1, 0.0f, 0.0f, test_support::Script({{pad::kUp, 2}}), 6},
        {"jump forward", -1, 0.0f, 0.0f, test_support::Script({{pad::kUp | pad::kForward, 2}}), 7},
        {"fall", kActionFall, 100.0f, 0.0f, {}, kActionFall},
        {"air back escape", 225, 20.0f, -30.0f, {}, 225},
        {"air A", kActionFall, 70.0f, 0.0f, test_support::Script({{pad::kA, 2}}), 306},
        {"air up A", kActionFall, 40.0f, 0.0f, test_support::Script({{pad::kUp, 2}, {pad::kUp | pad::kA, 2}}), 309},
        {"air forward A", kActionFall, 10.0f, 0.0f, test_support::Script({{pad::kForward, 2}, {pad::kForward | pad::kA, 2}}),
         307},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gessamy& g = Start();
        dummy->x = 1200.0f;
        if (c.from >= 0) {
            g.y = c.height;
            g.SetAction(c.from);
            if (c.fallSpeed != 0.0f)
                g.vy = c.fallSpeed;
        }
        Play(c.script);
        int16_t landed = -1;
        for (int frame = 0; frame < 200 && g.action != kActionStandAlt; ++frame) {
            landed = g.action;
            harness.Step();
        }
        ASSERT_EQ(g.action, kActionStandAlt);
        ASSERT_EQ(landed, c.lands) << "the landing ended this action";
        EXPECT_EQ(g.sequenceElapsed, 1) << "the landing's first step in the landing frame";
    }
}

}  // namespace
}  // namespace gessamy_test
