// Vantor's dashes, air dashes, high jumps, flights and guard escapes on the data kit's pattern:
// where each lands, when, and what it costs. Frame counts follow the pattern's timings (dash
// start-up 8 frames launching on frame 6, back dash hop on frame 4, air dash launch on frame 6
// (202) or at once (203), high-jump take-off 6 frames, flight start-up 8 frames).
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "fighters/vantor/vantor_movement_fixture.h"

namespace vantor_test {
namespace {

using namespace input_bits;

// Flights go on while this button is held, so the flight tests add it to the stick, and the
// release test leaves it out.
constexpr InputWord kButtonD = Button(4);

TEST_F(VantorMovementFixture, TheGroundDashRunsWhileTheStickIsForwardAndJumpsWhenItGoesUp) {
    struct Case {
        const char* name;
        int16_t action;
        InputWord stick;
        int16_t next;
        int frame;
    };
    // The limits differ from the change frames by a fixed start-up: 6 and 46 running frames end
    // the dash on 13 and 53, 7 later, while 13 and 46 end the escape dash on 19 and 52, 6 later.
    const Case cases[] = {
        {"a dash without the stick forward stops after 6 frames of running", 200, 0, 204, 13},
        {"forward keeps it running for 46", 200, Right, 204, 53},
        {"up jumps", 200, Up, 211, 8},
        {"up and forward jumps forward", 200, Up | Right, 212, 8},
        {"the escape dash stops after 13 counted frames", 223, 0, 204, 19},
        {"forward keeps the escape dash running for 46", 223, Right, 204, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(300.0f, 0.0f);
        // Hold scripts 1000 frames of the same input, more than the 400 that StepUntil allows, so
        // the stick cannot run out during the wait.
        Hold(c.stick);
        vantor->SetAction(c.action);
        EXPECT_EQ(StepUntil([&] { return vantor->action != c.action; }), c.frame);
        EXPECT_EQ(vantor->action, c.next);
    }
}

TEST_F(VantorMovementFixture, TheGroundDashLaunchesSlowsToEightAndSlidesOutThroughTheDashStop) {
    Place(300.0f, 0.0f);
    vantor->SetAction(200);
    harness.Step(6);
    EXPECT_FLOAT_EQ(vantor->vx, 15.5f);
    EXPECT_EQ(vantor->dashMomentum, 1);
    // 15.5 .. 12 by 0.5 a frame while running, then 11.25 .. 6 by 0.75 a frame in the dash stop.
    EXPECT_EQ(StepUntil([&] { return vantor->action == kActionStand; }), 15);
    // The 16 moving frames, 6 to 21, add up to this: eight from 15.5 down to 12 make 110, and
    // eight from 11.25 down to 6 make 69.
    EXPECT_NEAR(vantor->x - 300.0f, 179.0f, 0.01f);
    EXPECT_EQ(vantor->dashMomentum, 0);
    harness.Step();
    EXPECT_EQ(vantor->vx, 0.0f);
}

TEST_F(VantorMovementFixture, BackDashesHopBackLandAndBrake) {
    struct Case {
        int16_t action;
        float distance;  // -14 for 18 frames, then braking by 3 (201) or 2 (224) a frame
    };
    // Both fly 18 frames at -14, which is -252. Braking by 3 adds 11 + 8 + 5 + 2 = 26, braking by
    // 2 adds 12 + 10 + 8 + 6 + 4 + 2 = 42.
    const Case cases[] = {{201, -278.0f}, {224, -294.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Place(600.0f, 0.0f);
        vantor->SetAction(c.action);
        EXPECT_EQ(StepUntil([&] { return vantor->y > 0.0f; }), 4);
        EXPECT_FLOAT_EQ(vantor->vx, -14.0f);
        // Each StepUntil counts from where the last one stopped, so the hop on frame 4 plus 17
        // gives frame 21. The stand follows 8 frames later for both dashes, whatever their brake.
        EXPECT_EQ(StepUntil([&] { return vantor->sequenceIndex == 3; }), 17) << "lands on frame 21";
        EXPECT_EQ(vantor->y, 0.0f);
        EXPECT_EQ(StepUntil([&] { return vantor->action == kActionStand; }), 8);
        EXPECT_NEAR(vantor->x - 600.0f, c.distance, 0.01f);
        EXPECT_EQ(vantor->vx, 0.0f);
    }
}

TEST_F(VantorMovementFixture, AirDashesAndHighJumpsLandWhereTheirSpeedsTakeThem) {
    struct Case {
        int16_t action;
        float y;
        int landingFrame;
        float distance;
        int dustDraws;  // two draws per dust cloud of the high jumps
    };
    // Distance is the speed along times the frames between launch and landing. For 202 that is 43
    // - 6 = 37 frames at 10, or 370; 203 launches at once and gets 36 frames, or -360; 209 covers
    // 440 in 55 frames, 8 a frame.
    const Case cases[] = {
        // Air dashes: 10 along, 4 up, gravity 0.45, from a height of 150.
        {202, 150.0f, 43, 370.0f, -1},
        {203, 150.0f, 37, -360.0f, -1},
        // High jumps: gravity 0.65, falling at most 20 a frame, from frame 6.
        {208, 0.0f, 69, 0.0f, 10},
        {209, 0.0f, 61, 440.0f, 0},
        {210, 0.0f, 61, -440.0f, 0},
        {211, 0.0f, 69, 189.0f, 6},
        {212, 0.0f, 54, 432.0f, 0},
        {220, 0.0f, 69, 0.0f, 10},
        {221, 0.0f, 61, 440.0f, 10},
        {222, 0.0f, 61, -440.0f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Place(640.0f, c.y);
        vantor->SetAction(c.action);
        EXPECT_EQ(StepUntil([&] { return vantor->action == kActionStandAlt; }), c.landingFrame);
        EXPECT_NEAR(vantor->x - 640.0f, c.distance, 0.01f);
        EXPECT_EQ(vantor->y, 0.0f);
        // A count of -1 skips the check for the air dashes. DrawsSincePlace takes a number from
        // the shared generator itself, so it is called once, after the landing.
        if (c.dustDraws >= 0) {
            EXPECT_EQ(DrawsSincePlace(), c.dustDraws);
        }
    }
}

TEST_F(VantorMovementFixture, HighJumpsGrazeWhileRisingAndTopOutIntoTheirFall) {
    Place(640.0f, 0.0f);
    vantor->SetAction(208);
    harness.Step(6);
    EXPECT_EQ(vantor->sequenceIndex, 1);
    EXPECT_FLOAT_EQ(vantor->vy, 20.0f);
    // Gravity of 0.65 over 24 frames brings 20 down to 4.4, still rising fast enough for sequence
    // 1. The next frame gives 3.75, below the limit of 4, and sequence 2 begins.
    harness.Step(24);
    EXPECT_EQ(vantor->sequenceIndex, 1);
    EXPECT_EQ(vantor->grazeTimer, 1) << "set to 2 by the jump, counted down once by the frame";
    harness.Step();
    EXPECT_EQ(vantor->sequenceIndex, 2) << "the rise slowed below 4";
    harness.Step(8);
    EXPECT_EQ(vantor->grazeTimer, 0) << "falling, the jumper no longer grazes";
}

TEST_F(VantorMovementFixture, AirGuardEscapesFallWhenTheyRunOut) {
    struct Case {
        int16_t action;
        int fallFrame;
        int8_t facing;  // the opponent is behind: 226 turns at its sequence 3, 225 never
    };
    const Case cases[] = {{225, 24, 1}, {226, 32, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // A height of 300 lets both escapes run out before they reach the ground, and x 100 puts
        // the opponent behind a fighter who faces right.
        Place(600.0f, 300.0f, 100.0f);
        vantor->SetAction(c.action);
        EXPECT_EQ(StepUntil([&] { return vantor->action != c.action; }), c.fallFrame);
        EXPECT_EQ(vantor->action, kActionFall);
        EXPECT_EQ(vantor->direction, c.facing);
    }
}

// ---- Flights ----

struct FlightStart {
    int16_t action;
    float y;
    float angle;
    int16_t spirit;
};

// Puts Vantor into a flight with known values. The angle goes in before SetAction; speed, frame
// count, gravity and spirit go in after it, so the action's own start values cannot replace them.
// Place must have run already, as it sets position and facing.
void StartFlight(Vantor& f, const FlightStart& start) {
    // The heading is kept twice: the float is the angle that turns frame by frame, the integer is
    // the target it turns toward. Equal values mean a flight that starts without turning.
    f.actionValues[1] = start.angle;
    f.actionCounters[1] = static_cast<int16_t>(start.angle);
    f.SetAction(start.action);
    // The flight's start values: speed 10, gravity 0.6, the frame count from 0.
    f.actionValues[0] = 10.0f;
    f.actionCounters[3] = 0;
    f.ay = 0.6f;
    f.spirit = start.spirit;
    f.maxSpirit = 1000;
    f.spiritDelay = 100;  // no regeneration meanwhile
}

constexpr int kFlightStartUp = 8;  // the first flying frame is frame 8

TEST_F(VantorMovementFixture, TheFlightSteersTowardTheStickAndKeepsItsAimWhenTheStickIsLetGo) {
    struct Case {
        const char* name;
        InputWord stick;
        int8_t facing;
        int16_t target;
    };
    // Targets are degrees from the facing direction, positive upward, so the same stick to the
    // right is 0 when facing right and 180 when facing left. Neutral leaves the 33 set at the
    // start.
    const Case cases[] = {
        {"up-forward", Up | Right, 1, 45},
        {"up", Up, 1, 90},
        {"up-back", Up | Left, 1, 135},
        {"forward", Right, 1, 0},
        {"back", Left, 1, 180},
        {"down-forward", Down | Right, 1, -45},
        {"down", Down, 1, -90},
        {"down-back", Down | Left, 1, -135},
        {"facing left, right is back", Right, -1, 180},
        {"neutral keeps the aim", 0, 1, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(600.0f, 300.0f);
        // Place always faces Vantor right, so the case's facing is applied after it.
        vantor->direction = c.facing;
        Hold(c.stick | kButtonD);
        StartFlight(*vantor, {214, 300.0f, 33.0f, 1000});
        harness.Step();
        EXPECT_EQ(vantor->actionCounters[1], c.target);
    }
}

TEST_F(VantorMovementFixture, FlightsTurnAndPaySpiritFasterOrCheaperInCalmWeather) {
    struct Case {
        const char* name;
        int16_t action;
        int32_t weather;
        float turnPerFrame;  // toward up (214 with the stick up) or the opponent below (217)
        int16_t spiritPerFrame;
    };
    const Case cases[] = {
        {"flight", 214, kWeatherNone, 1.0f, 10},
        {"flight in calm weather", 214, 0, 3.0f, 5},
        {"homing flight", 217, kWeatherNone, -0.7f, 15},
        {"homing flight in calm weather", 217, 0, -2.8f, 5},
    };
    constexpr int kFlyingFrames = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(600.0f, 300.0f);
        // Set after Place, which begins a new battle. The value 0 is calm weather and differs from
        // kWeatherNone.
        BattleStateInstance.weather = c.weather;
        Hold(Up | kButtonD);
        StartFlight(*vantor, {c.action, 300.0f, 0.0f, 1000});
        // Stops one frame before the first flying frame, so the five frames stepped next are
        // exactly the ones that turn and cost spirit.
        harness.Step(kFlightStartUp - 1);
        ASSERT_EQ(vantor->weather, c.weather);
        EXPECT_EQ(vantor->spirit, 1000) << "nothing is paid before the flight";
        harness.Step(kFlyingFrames);
        // Five frames of homing flight turn 5 * -0.7 = -3.5 degrees and cost 75 spirit. The stick
        // is held up in each case, yet 217 turns down toward the opponent on the ground.
        EXPECT_NEAR(vantor->actionValues[1], c.turnPerFrame * kFlyingFrames, 0.001f);
        EXPECT_EQ(vantor->spirit, 1000 - c.spiritPerFrame * kFlyingFrames);
        EXPECT_EQ(vantor->actionValues[0], 10.0f) << "the speed tops out at 10";
        BattleStateInstance.weather = kWeatherNone;
    }
}

TEST_F(VantorMovementFixture, AFlightAboveTheCeilingCannotClimbButKeepsItsSpeedAlong) {
    Place(600.0f, 690.0f);
    Hold(Up | Right | kButtonD);
    StartFlight(*vantor, {214, 690.0f, 45.0f, 1000});
    harness.Step(kFlightStartUp);
    EXPECT_EQ(vantor->vy, 0.0f);
    // The part along the stage of speed 10 at 45 degrees, 10 * cos 45. The climbing part is
    // dropped, not turned into extra speed forward.
    EXPECT_NEAR(vantor->vx, 7.0711f, 0.001f);
    EXPECT_EQ(vantor->y, 690.0f);
    EXPECT_NEAR(vantor->rotationZ, -45.0f, 0.001f);
}

TEST_F(VantorMovementFixture, AFlightEndsWhenItsSpiritRunsOutEvenWithButtonDHeld) {
    Place(600.0f, 300.0f);
    Hold(Right | kButtonD);
    StartFlight(*vantor, {214, 300.0f, 0.0f, 25});
    harness.Step(kFlightStartUp + 1);
    // Frames 8 and 9 cost 10 each, so 25 falls to 5. The next frame cannot be paid in full: spirit
    // stops at 0 and the flight ends.
    EXPECT_EQ(vantor->spirit, 5);
    EXPECT_EQ(vantor->sequenceIndex, 1);
    harness.Step();
    EXPECT_EQ(vantor->spirit, 0);
    EXPECT_EQ(vantor->sequenceIndex, 5) << "the opponent ahead: it glides down toward it";
}

TEST_F(VantorMovementFixture, ReleasingButtonDEndsTheFlightAfterItsMinimumAndTurnsAwayFromABehindOpponent) {
    struct Case {
        int16_t action;
        int flyingFrames;
        float opponentX;
        int16_t endSequence;
        int8_t facing;
    };
    const Case cases[] = {{214, 11, 1200.0f, 5, 1}, {214, 11, 100.0f, 6, -1}, {217, 21, 1200.0f, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Place(600.0f, 300.0f, c.opponentX);
        Hold(Right);
        StartFlight(*vantor, {c.action, 300.0f, 0.0f, 1000});
        // Reaches the last frame before the end is allowed. For 214 that is 8 + 11 - 2 = 17, its
        // tenth flying frame; the step after it is the eleventh.
        harness.Step(kFlightStartUp + c.flyingFrames - 2);
        EXPECT_LT(vantor->sequenceIndex, 5);
        harness.Step();
        EXPECT_EQ(vantor->sequenceIndex, c.endSequence);
        // With the opponent at x 100 the fighter ends up facing left, toward the opponent, and
        // takes sequence 6 instead of 5.
        EXPECT_EQ(vantor->direction, c.facing);
    }
}

TEST_F(VantorMovementFixture, AFlightThatTouchesDownLandsIntoTheFlightLandingAndBrakesToAStand) {
    Place(600.0f, 30.0f);
    Environment::SetFloorHeight(500.0f, 800.0f, 12.0f);
    // The stick matches the starting angle of -45, so the heading holds. The script covers 11
    // frames, just up to the landing.
    harness.SetInputScript(0, Script({{Down | Right | kButtonD, 11}}));
    StartFlight(*vantor, {214, 30.0f, -45.0f, 1000});
    // Going down 7.07 a frame from 30, the flight is at 22.9, 15.9 and 8.8 after frames 8 to 10.
    // The last is below the raised floor of 12, so the landing action shows on frame 11.
    EXPECT_EQ(StepUntil([&] { return vantor->action != 214; }), kFlightStartUp + 3);
    EXPECT_EQ(vantor->action, 215);
    EXPECT_EQ(vantor->y, 12.0f);
    EXPECT_EQ(vantor->rotationZ, 0.0f);
    EXPECT_EQ(StepUntil([&] { return vantor->action != 215; }), 8);
    EXPECT_EQ(vantor->action, kActionStand);
    EXPECT_EQ(vantor->vx, 0.0f);
}

}  // namespace
}  // namespace vantor_test
