// Drummel's movement: the walks' first step, the dash that the stick keeps running, the high
// jumps' and air dashes' launches, the back hops, the flights (turn, spirit, end) and the get-ups.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/battle_state.h"
#include "drummel_fixture.h"
#include "engine/input/input_types.h"

namespace drummel_test {
namespace {

using DrummelMovement = DrummelFixture;

// A walk covers 6 (forward) or 5 (back) in its first frame and 3 a frame after.
TEST_F(DrummelMovement, AWalkOpensWithALongerStep) {
    struct Case {
        int16_t walk;
        InputWord held;
        float first;
        float then;
    };
    for (const Case c : {Case{4, input_bits::Right, 6.0f, 3.0f}, Case{5, input_bits::Left, -5.0f, -3.0f}}) {
        SCOPED_TRACE(c.walk);
        Drummel& d = Start();
        d.x = 600.0f;
        dummy->x = 1000.0f;
        Play(std::vector<InputWord>(20, c.held));
        d.SetAction(c.walk);
        const float start = d.x;
        d.Update();
        EXPECT_FLOAT_EQ(d.vx, c.then);
        d.SetAction(c.walk);
        EXPECT_FLOAT_EQ(d.vx, c.first);
        harness.Step(5);
        EXPECT_NEAR(d.x - start, c.first + 4.0f * c.then + c.then, 10.0f);
    }
}

// The dash runs while forward is held, at most 45 frames of its run; let go it stops after 20.
// The guard-escape dash stops after 15 without the stick.
TEST_F(DrummelMovement, TheDashRunsWhileForwardIsHeldWithinItsBounds) {
    struct Case {
        const char* what;
        int16_t dash;
        bool held;
        int16_t stopsAfter;
        float launch;
    };
    const Case cases[] = {
        {"let go", 200, false, 21, 18.5f},
        {"held", 200, true, 46, 18.5f},
        {"escape let go", 223, false, 16, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drummel& d = Start();
        d.x = 100.0f;
        dummy->x = 1200.0f;
        Play(std::vector<InputWord>(200, c.held ? input_bits::Right : 0));
        d.SetAction(c.dash);
        effects.created.clear();
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(d.vx, c.launch);
        // The burst: its front flare 110 up out of the dash, 80 out of the guard escape; its back
        // one 80 up.
        float frontY = 0.0f, backY = 0.0f;
        for (const CreatedEffect& e : effects.created) {
            if (e.id == 125)
                frontY = e.y - d.y;
            if (e.id == 126)
                backY = e.y - d.y;
        }
        EXPECT_FLOAT_EQ(frontY, c.dash == 200 ? 110.0f : 80.0f);
        EXPECT_FLOAT_EQ(backY, 80.0f);
        int frames = 0;
        while (d.action == c.dash && frames < 100) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(d.action, 204);
        EXPECT_EQ(frames + 1, c.stopsAfter);
        if (c.dash == 200)
            EXPECT_LE(d.vx, 12.0f) << "the run settles at its cruise of 12";
    }
}

// A dash's momentum ends on the frame the brakes bring its speed to exactly 0: in the dash stop, in
// the stand and in a crouch (his dash runs at 18.5 and 12, which 0.5 a frame brings to 0).
TEST_F(DrummelMovement, BrakingToExactlyZeroEndsTheDashMomentum) {
    for (const int16_t action : {int16_t{204}, int16_t{0}, int16_t{2}}) {
        SCOPED_TRACE(action);
        Drummel& d = Start();
        d.SetAction(action);
        d.vx = 1.0f;
        d.dashMomentum = 1;
        d.Update();
        EXPECT_FLOAT_EQ(d.vx, 0.5f);
        EXPECT_EQ(d.dashMomentum, 1);
        d.Update();
        EXPECT_FLOAT_EQ(d.vx, 0.0f);
        EXPECT_EQ(d.dashMomentum, 0) << "ended as the speed reaches 0";
    }
}

// Each high jump and guard-escape jump leaves as sequence 1 begins with its speeds and gravity.
TEST_F(DrummelMovement, TheHighJumpsLeaveWithTheirSpeeds) {
    struct Case {
        int16_t jump;
        float vx, vy, gravity;
    };
    const Case cases[] = {{208, 0.0f, 17.5f, 0.4f},   {209, 10.0f, 16.0f, 0.5f},  {210, -10.0f, 16.0f, 0.5f},
                          {211, 3.0f, 17.5f, 0.4f},   {212, 10.0f, 16.0f, 0.5f},  {220, 0.0f, 22.5f, 0.85f},
                          {221, 10.0f, 18.0f, 0.85f}, {222, -10.0f, 18.0f, 0.85f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jump);
        Drummel& d = Start();
        d.x = 600.0f;
        dummy->x = 1200.0f;
        d.SetAction(c.jump);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(d.vx, c.vx);
        EXPECT_FLOAT_EQ(d.vy, c.vy);
        EXPECT_FLOAT_EQ(d.ay, c.gravity);
        harness.Step(200);
        EXPECT_TRUE(d.IsGrounded());
        EXPECT_EQ(d.action, kActionStand);
    }
}

// The air dashes launch (202 as sequence 1 begins, 203 at its frame 4, the escapes as sequence 1
// begins) with their speeds and land on their feet; above the cruise of 12 the forward dash slows
// by 0.35 a frame, the back one by 0.5.
TEST_F(DrummelMovement, TheAirDashesLaunchAtTheirFrameSlowToTheCruiseAndLand) {
    struct Case {
        int16_t dash;
        int16_t sequence, frame;
        float vx, vy;
        float slowing;
    };
    for (const Case c : {Case{202, 1, 0, 18.5f, 6.0f, -0.35f}, Case{203, 0, 4, -18.5f, 6.0f, 0.5f},
                         Case{226, 1, 0, 11.0f, 4.0f, 0.0f}, Case{225, 1, 0, -11.0f, 4.0f, 0.0f}}) {
        SCOPED_TRACE(c.dash);
        Drummel& d = Start();
        d.x = 600.0f;
        d.y = 300.0f;
        dummy->x = 1200.0f;
        d.SetAction(c.dash);
        for (int i = 0; i < 30 && !(d.sequenceIndex == c.sequence && d.frameIndex == c.frame); ++i)
            harness.Step();
        ASSERT_EQ(d.frameIndex, c.frame);
        EXPECT_FLOAT_EQ(d.vx, c.vx);
        EXPECT_FLOAT_EQ(d.vy, c.vy);
        EXPECT_FLOAT_EQ(d.ay, 0.5f);
        harness.Step();
        EXPECT_FLOAT_EQ(d.vx, c.vx + c.slowing);
        for (int i = 0; i < 300 && !d.IsGrounded(); ++i)
            harness.Step();
        harness.Step(40);
        EXPECT_EQ(d.action, kActionStand);
    }
}

// With the opponent behind him, the air dashes turn to face him at frame 2 of their sequence 2, the
// forward air guard escape as its sequence 2 begins.
TEST_F(DrummelMovement, TheAirDashesTurnTowardTheOpponentAtTheirFrame) {
    for (const auto [dash, turnFrame] : {std::pair<int16_t, int16_t>{202, 2}, {203, 2}, {226, 0}}) {
        SCOPED_TRACE(dash);
        Drummel& d = Start();
        d.x = 600.0f;
        d.y = 400.0f;
        dummy->x = 200.0f;
        d.SetAction(dash);
        const int8_t facing = d.direction;
        for (int i = 0; i < 60 && !(d.sequenceIndex == 2 && d.frameIndex == turnFrame); ++i) {
            harness.Step();
            if (d.sequenceIndex < 2 || d.frameIndex < turnFrame)
                ASSERT_EQ(d.direction, facing) << "turned early in sequence " << d.sequenceIndex << " frame "
                                               << d.frameIndex;
        }
        ASSERT_EQ(d.action, dash);
        ASSERT_EQ(d.sequenceIndex, 2);
        ASSERT_EQ(d.frameIndex, turnFrame);
        EXPECT_EQ(d.direction, -facing);
    }
}

// The back dash hops back at 18.5 (the escape at 14), lands into its sequence 3 and stands.
TEST_F(DrummelMovement, TheBackHopsLeaveBackwardAndStand) {
    struct Case {
        int16_t hop;
        float vx, gravity;
    };
    for (const Case c : {Case{201, -18.5f, 0.25f}, Case{224, -14.0f, 0.5f}}) {
        SCOPED_TRACE(c.hop);
        Drummel& d = Start();
        d.x = 800.0f;
        dummy->x = 1200.0f;
        d.SetAction(c.hop);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(d.vx, c.vx);
        EXPECT_FLOAT_EQ(d.vy, 4.0f);
        EXPECT_FLOAT_EQ(d.ay, c.gravity);
        // Both hops, faster than the cruise of 12, brake by 0.5 a frame in the air.
        harness.Step();
        ASSERT_FALSE(d.IsGrounded());
        EXPECT_FLOAT_EQ(d.vx, c.vx + 0.5f);
        ASSERT_TRUE(StepUntilSequence(3));
        EXPECT_TRUE(d.IsGrounded());
        harness.Step(60);
        EXPECT_EQ(d.action, kActionStand);
        EXPECT_LT(d.x, 800.0f);
    }
}

// The flight turns 1.5 degrees a frame toward the stick and pays 5 spirit in calm weather, 0.5
// and 10 in any other; out of spirit it ends at once; it never rises above 680.
TEST_F(DrummelMovement, TheFlightTurnsAndPaysByTheWeatherAndEndsWithoutSpirit) {
    struct Case {
        const char* what;
        int32_t weather;
        float turn;
        int16_t cost;
    };
    for (const Case c : {Case{"calm", 0, 1.5f, 5}, Case{"other weather", 5, 0.5f, 10}}) {
        SCOPED_TRACE(c.what);
        Drummel& d = Start();
        d.x = 600.0f;
        d.y = 300.0f;
        dummy->x = 1200.0f;
        d.spirit = 1000;
        Play(std::vector<InputWord>(200, input_bits::Up | input_bits::Button(4)));
        BattleStateInstance.weather = c.weather;
        d.SetAction(214);
        ASSERT_TRUE(StepUntilSequence(1));
        const float angle = d.actionValues[1];
        const int32_t spirit = d.spirit;
        harness.Step();
        BattleStateInstance.weather = kWeatherNone;
        EXPECT_FLOAT_EQ(d.actionValues[1], angle + c.turn);
        EXPECT_EQ(spirit - d.spirit, c.cost);
    }
    Drummel& d = Start();
    d.x = 600.0f;
    d.y = 700.0f;
    dummy->x = 1200.0f;
    d.spirit = 1000;
    Play(std::vector<InputWord>(200, input_bits::Up | input_bits::Button(4)));
    d.SetAction(214);
    ASSERT_TRUE(StepUntilSequence(1));
    d.actionValues[1] = 90.0f;
    harness.Step(5);
    EXPECT_LE(d.y, 700.0f) << "no rising above 680";
    d.spirit = 0;
    harness.Step();
    EXPECT_GE(d.sequenceIndex, 5) << "out of spirit the flight ends";
}

// The get-up slides move 15 a frame from sequence 1 and stop as sequence 2 begins, turned to the
// opponent; in story control the get-up in place leads to the story idle with three frames of
// invulnerability.
TEST_F(DrummelMovement, TheGetUpsSlideAndAStoryOpponentIdles) {
    for (const int16_t slide : {int16_t{197}, int16_t{198}}) {
        SCOPED_TRACE(slide);
        Drummel& d = Start();
        d.x = 600.0f;
        dummy->x = 100.0f;
        d.SetAction(slide);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(d.vx, slide == 197 ? 15.0f : -15.0f);
        ASSERT_TRUE(StepUntilSequence(2));
        EXPECT_FLOAT_EQ(d.vx, 0.0f);
        EXPECT_EQ(d.direction, -1);
        harness.Step(40);
        EXPECT_EQ(d.action, kActionStand);
    }
    Drummel& d = Start();
    d.controlMode = 2;
    d.SetAction(199);
    for (int i = 0; i < 60 && d.action == 199; ++i)
        d.Update();
    EXPECT_EQ(d.action, kActionStoryIdle);
    EXPECT_EQ(d.strikeInvulnerable, 3);
    EXPECT_EQ(d.projectileInvulnerable, 3);
}

}  // namespace
}  // namespace drummel_test
