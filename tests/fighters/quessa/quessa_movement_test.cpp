// Quessa's basic actions, recoveries, dashes, high jumps and flight, stepped through the battle
// harness frame by frame.
#include <gtest/gtest.h>

#include "engine/input/input_types.h"
#include "quessa_fixture.h"

namespace quessa_test {
namespace {

// Starts one action at a chosen place and steps the harness until it changes, so the tests can
// read speeds, flags and the action that follows.
struct QuessaMovement : QuessaFixture {
    // Quessa at x facing right on the floor, the dummy far ahead, in the action given.
    Quessa& Place(int16_t action, float atX = 400.0f, float atY = 0.0f) {
        Quessa& q = Start();
        q.x = atX;
        q.y = atY;
        q.direction = 1;
        // Far enough ahead, 700 units from the default position, that the two do not meet during
        // the movement.
        dummy->x = 1100.0f;
        // Set last, so that position and facing are already in place when the action begins.
        q.SetAction(action);
        return q;
    }
    // Steps until the action is no longer `action`; the frames it took, or -1.
    int FramesIn(int16_t action, int limit = 600) {
        const int frames = StepWhile(action, limit);
        // Reaching the limit counts as never ending and gives -1, while 0 means the action was not
        // running at all. A check for more than 0 therefore catches both.
        return frames < limit ? frames : -1;
    }
};

TEST_F(QuessaMovement, StandingAfterADashSlidesToAStopLosingHalfAUnitAFrame) {
    Quessa& q = Place(kActionStand);
    // The speed and the flag are written after Place, so that entering the action cannot overwrite
    // them. From 2.0 the four steps give 1.5, 1.0, 0.5 and 0; the flag has to last through the
    // third.
    q.vx = 2.0f;
    q.dashMomentum = 1;
    harness.Step();
    EXPECT_FLOAT_EQ(q.vx, 1.5f);
    EXPECT_EQ(q.dashMomentum, 1);
    harness.Step(2);
    EXPECT_FLOAT_EQ(q.vx, 0.5f);
    EXPECT_EQ(q.dashMomentum, 1);
    harness.Step();
    // An exact comparison is fine here, as multiples of 0.5 have no rounding error in a float.
    EXPECT_EQ(q.vx, 0.0f);
    EXPECT_EQ(q.dashMomentum, 0) << "the flag clears on the frame the speed comes to 0";
}

// Crouching has no "speed exactly 0" rule of its own: the slide itself must clear the flag.
TEST_F(QuessaMovement, CrouchingAfterADashClearsTheFlagWhenTheSlideStops) {
    Quessa& q = Place(kActionCrouching);
    q.vx = 1.0f;
    q.dashMomentum = 1;
    harness.Step();
    EXPECT_EQ(q.dashMomentum, 1);
    // The slide goes from 1.0 to 0.5 and then to 0, and the flag must fall in the same step as the
    // speed.
    harness.Step();
    EXPECT_EQ(q.vx, 0.0f);
    EXPECT_EQ(q.dashMomentum, 0);
}

TEST_F(QuessaMovement, TheJumpsLeaveWithTheirSpeedsAndLandIntoTheLanding) {
    struct Case {
        int16_t action;
        float vx;
    };
    for (const Case c : {Case{6, 0.0f}, Case{7, 5.0f}, Case{8, -4.0f}}) {
        SCOPED_TRACE(c.action);
        Quessa& q = Place(c.action);
        // The launch speeds are set on leaving sequence 0, so they are read on the first frame
        // after it.
        while (q.sequenceIndex == 0)
            harness.Step();
        EXPECT_FLOAT_EQ(q.vx, c.vx);
        EXPECT_FLOAT_EQ(q.ay, 0.75f);
        ASSERT_GT(FramesIn(c.action), 0);
        EXPECT_EQ(q.action, kActionStandAlt);
        EXPECT_EQ(q.y, 0.0f);
        ASSERT_GT(FramesIn(kActionStandAlt), 0);
        EXPECT_EQ(q.action, kActionStand);
    }
}

TEST_F(QuessaMovement, AHighJumpFallsNoFasterThanTwentyAndLands) {
    for (const int16_t action : {int16_t{208}, int16_t{209}, int16_t{212}, int16_t{220}}) {
        SCOPED_TRACE(action);
        Quessa& q = Place(action, 400.0f);
        float fastest = 0.0f;
        int frames = 0;
        while (q.action == action && frames++ < 400) {
            harness.Step();
            // Falling is negative, so the fastest fall is the smallest value seen: -20 passes,
            // -20.5 does not.
            fastest = std::min(fastest, q.vy);
        }
        EXPECT_GE(fastest, -20.0f);
        EXPECT_EQ(q.action, kActionStandAlt);
    }
}

TEST_F(QuessaMovement, TheDashLaunchesAtFifteenAndStopsWhenForwardIsLetGo) {
    Quessa& q = Place(200);
    // Forward is held for 40 frames, longer than the 30 the loop below may take, so the launch
    // cannot be missed because the input ran out.
    harness.SetInputScript(0, Script({{input_bits::Right, 40}}));
    float launched = 0.0f;
    for (int frame = 0; frame < 30 && launched == 0.0f; ++frame) {
        harness.Step();
        if (q.vx > 0.0f)
            launched = q.vx;
    }
    EXPECT_FLOAT_EQ(launched, 15.0f);
    // An empty script lets go of forward. The dash then has to pass through 204, its stop, before
    // standing.
    harness.SetInputScript(0, {});
    EXPECT_GT(FramesIn(200), 0);
    EXPECT_EQ(q.action, 204);
    EXPECT_GT(FramesIn(204), 0);
    EXPECT_EQ(q.action, kActionStand);
}

TEST_F(QuessaMovement, TheBackDashLandsAndRecoversTwoUnitsOfSpeedAFrame) {
    Quessa& q = Place(201);
    // Waits for the landing sequence, but also gives up if the action changes, which the assertion
    // below then reports.
    while (q.sequenceIndex != 3 && q.action == 201)
        harness.Step();
    ASSERT_EQ(q.action, 201);
    const float landed = q.vx;
    // The landing must be faster than 2 units, otherwise one step would already reach 0 and not
    // show the full loss. A landing at -14 would go to -12.
    ASSERT_LT(landed, -2.0f);
    harness.Step();
    EXPECT_FLOAT_EQ(q.vx, std::min(0.0f, landed + 2.0f));
}

// Both hop back at -14; only the escape marks its launch in counter 0 (it launches once).
TEST_F(QuessaMovement, TheBackDashAndTheEscapeHopBackLaunchAlikeAndOnlyTheEscapeMarksIt) {
    for (const int16_t action : {int16_t{201}, int16_t{224}}) {
        SCOPED_TRACE(action);
        Quessa& q = Place(action);
        while (q.sequenceIndex == 0 && q.action == action)
            harness.Step();
        ASSERT_EQ(q.action, action);
        EXPECT_FLOAT_EQ(q.vx, -14.0f);
        EXPECT_FLOAT_EQ(q.ay, 0.5f);
        EXPECT_EQ(q.actionCounters[0], action == 224 ? 1 : 0);
    }
}

TEST_F(QuessaMovement, AFlightWithoutTheButtonEndsAfterItsEleventhFlyingFrame) {
    // Starting at height 300 keeps the floor out of reach, so the flight ends by its own count.
    Quessa& q = Place(214, 400.0f, 300.0f);
    q.spirit = 1000;
    while (q.sequenceIndex == 0)
        harness.Step();
    int flying = 0;
    // Sequences 1 to 4 are the flying part and 5 onwards the ending. The local count only bounds
    // the loop; the checked number is the action's own counter 3.
    while (q.sequenceIndex >= 1 && q.sequenceIndex <= 4 && flying < 100) {
        harness.Step();
        ++flying;
    }
    EXPECT_EQ(q.actionCounters[3], 11);
    EXPECT_GE(q.sequenceIndex, 5);
}

TEST_F(QuessaMovement, AFlightThatMeetsTheFloorFlyingLandsIntoTheFlightLanding) {
    Quessa& q = Place(214, 400.0f, 40.0f);
    q.spirit = 1000;
    // Down and the flight button are held for as many frames as the wait below allows, so the
    // flight from height 40 ends by meeting the floor and not by the button being released.
    harness.SetInputScript(0, Script({{input_bits::Down | input_bits::Button(4), 200}}));
    EXPECT_GT(FramesIn(214, 200), 0);
    EXPECT_EQ(q.action, 215);
    harness.SetInputScript(0, {});
    EXPECT_GT(FramesIn(215), 0);
    EXPECT_EQ(q.action, kActionStand);
}

// The recoveries turn toward the opponent on their frame and end standing (a story opponent:
// idle, briefly immune).
TEST_F(QuessaMovement, TheRecoveriesTurnTowardTheOpponentAndEndStanding) {
    for (const int16_t action : {int16_t{197}, int16_t{198}, int16_t{199}}) {
        SCOPED_TRACE(action);
        Quessa& q = Place(action);
        // Place faces Quessa toward the dummy, so she is turned away here; otherwise the final
        // facing of 1 would hold without any turn.
        q.direction = -1;
        EXPECT_GT(FramesIn(action), 0);
        EXPECT_EQ(q.direction, 1);
        EXPECT_EQ(q.action, kActionStand);
    }
}

}  // namespace
}  // namespace quessa_test
