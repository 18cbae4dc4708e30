// Ombrel's movement: the rolls and the back hop land into their landing pose and step it in the same
// frame, getting up ends crouched, a change of pose in flight still lets her leave the flight, and a
// move that loses the floor goes on in the fall; the jumps, falls, air dashes and air attacks that
// land step their landing in that frame.
#include <gtest/gtest.h>

#include "ombrel_fixture.h"

namespace ombrel_test {
namespace {

using OmbrelMovement = OmbrelFixture;

// The landing frame puts the hop into its landing sequence and already steps it: the sequence has
// run one frame when that frame ends.
TEST_F(OmbrelMovement, HopsThatLandStepTheirLandingPoseInTheSameFrame) {
    struct Case {
        int16_t action;
        int16_t landing;
    };
    for (const Case c : {Case{197, 3}, Case{198, 3}, Case{201, 4}, Case{224, 4}}) {
        SCOPED_TRACE(c.action);
        Ombrel& o = Start();
        o.SetAction(c.action);
        o.SetSequence(1);
        o.y = o.GetFloorHeight();
        o.vy = -6.0f;
        o.ay = 0.5f;
        harness.Step();
        ASSERT_EQ(o.action, c.action);
        EXPECT_EQ(o.sequenceIndex, c.landing);
        EXPECT_EQ(o.sequenceElapsed, 1);
        EXPECT_EQ(o.vx, 0.0f);
        EXPECT_EQ(o.y, o.GetFloorHeight());
    }
}

// Getting up ends crouched, or crouching down with the stick down; a story opponent idles.
TEST_F(OmbrelMovement, GettingUpEndsCrouched) {
    struct Case {
        int32_t stickY;
        uint8_t controlMode;
        int16_t endsIn;
    };
    for (const Case c : {Case{0, 1, kActionCrouching}, Case{1, 1, kActionCrouchDown}, Case{0, 2, 700}}) {
        SCOPED_TRACE(c.endsIn);
        Ombrel& o = Start();
        o.controlMode = c.controlMode;
        o.SetAction(199);
        for (int frame = 0; frame < 300 && o.action == 199; ++frame) {
            o.stickY = c.stickY;
            o.Update();
        }
        EXPECT_EQ(o.action, c.endsIn);
    }
}

// A turn that changes her pose in flight does not hold off the end of the flight: with no spirit
// left she turns into the pose and leaves the flight in that same frame.
TEST_F(OmbrelMovement, AFlightThatChangesItsPoseCanEndInTheSameFrame) {
    Ombrel& o = Start();
    o.y = 300.0f;
    o.SetAction(214);
    o.SetSequence(1);
    o.actionValues[1] = 58.0f;  // steering up: past 60 in this frame
    o.actionCounters[1] = 90;
    o.stickY = -1;
    o.spirit = 4;  // the frame's cost uses it up
    o.buttons[3] = 1;
    o.Update();
    ASSERT_EQ(o.action, 214);
    EXPECT_EQ(o.sequenceIndex, 9);
}

// A special move or a spell card whose floor drops away turns into the fall and runs the rest of
// its frame in it: the fall's animation has stepped once when the frame ends.
TEST_F(OmbrelMovement, AMoveThatLosesTheFloorRunsTheRestOfItsFrameInTheFall) {
    for (const int16_t action : {500, 520, 540, 550, 560, 600, 609, 619}) {
        SCOPED_TRACE(action);
        Ombrel& o = Start();
        o.SetAction(action);
        o.y = 100.0f;
        o.Update();
        ASSERT_EQ(o.action, kActionFall);
        EXPECT_EQ(o.sequenceElapsed, 1);
    }
}

// A jump, the fall, a high jump, an air dash, an air A and the leaps of 511 and 513 that land go on
// with the rest of their frame in the landing 10: its animation has stepped once when the frame ends.
TEST_F(OmbrelMovement, LandingsIntoTheLandingStepItInTheSameFrame) {
    for (const int16_t action : {7, 9, 209, 202, 203, 306, 307, 308, 309, 511, 513}) {
        SCOPED_TRACE(action);
        Ombrel& o = Start();
        o.SetAction(action);
        o.SetSequence(1);  // airborne (a move of one sequence stays in it)
        o.y = o.GetFloorHeight();
        o.vx = 0.0f;
        o.vy = -6.0f;
        o.ay = 0.5f;
        o.Update();
        ASSERT_EQ(o.action, kActionStandAlt);
        EXPECT_EQ(o.sequenceElapsed, 1);
        EXPECT_EQ(o.y, o.GetFloorHeight());
    }
}

}  // namespace
}  // namespace ombrel_test
