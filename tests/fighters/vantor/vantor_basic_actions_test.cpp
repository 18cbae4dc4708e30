// Vantor's standing, jumping, falling, landing and wake-up actions on the data kit's pattern
// (take-off 4 frames, landing 6 frames, wake-up sequences of 12 / 8 / 18 frames for the rolls and
// 8 / 8 / 12 for the stand-up).
#include <gtest/gtest.h>

#include "battle/environment.h"
#include "fighters/vantor/vantor_movement_fixture.h"
#include "game/match_settings.h"

namespace vantor_test {
namespace {

using namespace input_bits;

// The numbers follow from adding the speed once per frame, 15 on the first and 0.55 less on each
// one after. The height peaks after 28 moves at 15 + 14.45 + ... + 0.15 = 212.1 and passes the
// floor on the 56th. At 4 along, 56 moves make 224.
TEST_F(VantorMovementFixture, JumpsLeaveAfterTheTakeOffAndLandOnTheFloor) {
    // Speeds 15 up and 4 along, gravity 0.55: 56 frames in the air from frame 4, landing on 60.
    struct Case {
        int16_t action;
        float distance;
    };
    const Case cases[] = {{kActionJumpUp, 0.0f}, {kActionJumpForward, 224.0f}, {kActionJumpBack, -224.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Place(600.0f, 0.0f);
        vantor->SetAction(c.action);
        EXPECT_EQ(StepUntil([&] { return vantor->y > 0.0f; }), 4) << "the take-off crouch lasts 4 frames";
        EXPECT_FLOAT_EQ(vantor->vy, 15.0f);
        EXPECT_FLOAT_EQ(vantor->ay, 0.55f);
        float peak = 0.0f;
        // The condition also samples the height each time it is checked, so the peak is measured
        // in the same run that waits for the landing.
        const int landed = StepUntil([&] {
            peak = std::max(peak, vantor->y);
            return vantor->action == kActionStandAlt;
        });
        EXPECT_EQ(landed, 56);
        EXPECT_NEAR(peak, 212.1f, 0.05f);
        EXPECT_NEAR(vantor->x - 600.0f, c.distance, 0.01f);
        EXPECT_EQ(vantor->y, 0.0f);
        EXPECT_EQ(StepUntil([&] { return vantor->action == kActionStand; }), 6) << "the landing lasts 6 frames";
    }
}

TEST_F(VantorMovementFixture, ALandingPutsTheFighterOnTheFloorWhereverItIs) {
    Place(600.0f, 200.0f);
    // Raises the floor under x 600, so a landing that put him at 0 instead of the local floor
    // would fail.
    Environment::SetFloorHeight(560.0f, 720.0f, 35.0f);
    vantor->SetAction(kActionFall);
    vantor->ay = 0.6f;
    vantor->vy = -3.0f;
    ASSERT_GT(UpdateUntilActionChanges(), 0);
    EXPECT_EQ(vantor->action, kActionStandAlt);
    EXPECT_EQ(vantor->y, 35.0f);
    EXPECT_EQ(vantor->vx, 0.0f);
    EXPECT_EQ(vantor->vy, 0.0f);
    EXPECT_EQ(vantor->ay, 0.0f);
}

// The fall takes two frames to get going. The first only changes the action and leaves gravity at
// 0; the second restores 0.6 and applies it at once, so the speed goes from 0 to -0.6 in that
// frame.
TEST_F(VantorMovementFixture, AStandingFighterWhoseFloorDropsAwayFallsWithGravityRepaired) {
    Place(600.0f, 0.0f);
    vantor->SetAction(kActionStand);
    harness.Step();
    // Lifting him stands in for the floor dropping away: either way he is above the ground while
    // standing.
    vantor->y = 40.0f;
    harness.Step();
    EXPECT_EQ(vantor->action, kActionFall);
    EXPECT_EQ(vantor->ay, 0.0f) << "the standing handler stopped the motion after the ground check";
    harness.Step();
    EXPECT_FLOAT_EQ(vantor->ay, 0.6f);
    EXPECT_FLOAT_EQ(vantor->vy, -0.6f);
}

TEST_F(VantorMovementFixture, ADashSlideRunsOutByHalfAUnitAFrameWhileStanding) {
    Place(600.0f, 0.0f);
    vantor->SetAction(kActionStand);
    vantor->dashMomentum = 1;
    vantor->vx = 1.2f;
    harness.Step();
    EXPECT_FLOAT_EQ(vantor->vx, 0.7f);
    harness.Step();
    EXPECT_FLOAT_EQ(vantor->vx, 0.2f);
    EXPECT_EQ(vantor->dashMomentum, 1);
    harness.Step();
    EXPECT_EQ(vantor->vx, 0.0f) << "passing 0 stops the motion";
    EXPECT_EQ(vantor->dashMomentum, 0);
    // Each frame moves him by the speed already reduced: 0.7 + 0.2 + 0 = 0.9. The third frame
    // would give -0.3, so it stops him instead of sliding him back.
    EXPECT_NEAR(vantor->x, 600.9f, 0.01f);
}

// The end frames come from the sequence lengths. Standing up takes 8 + 8 + 12 = 28; a roll enters
// sequence 2 on landing at frame 36 and stays 18 more, ending on 54. The turn comes 6 frames
// before the end in both, at 22 and 48. A roll moves on frames 10 to 36, 27 times 12.5, which is
// 337.5.
TEST_F(VantorMovementFixture, WakeUpsHopLandTurnTowardTheOpponentAndStand) {
    struct Case {
        const char* name;
        int16_t action;
        float opponentX;
        int landingFrame;  // into sequence 2; 0: no hop
        float distance;
        int turnFrame;
        int endFrame;
        int8_t facing;
    };
    // The rolls hop at frame 10 (4.5 up, 12.5 along, gravity 0.35) and land 27 frames later.
    const Case cases[] = {
        {"forward roll, the opponent behind", 197, 200.0f, 36, 337.5f, 48, 54, -1},
        {"back roll", 198, 1200.0f, 36, -337.5f, 48, 54, 1},
        {"standing up, the opponent behind", 199, 200.0f, 0, 0.0f, 22, 28, -1},
        {"standing up, the opponent level keeps the facing", 199, 600.0f, 0, 0.0f, 22, 28, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(600.0f, 0.0f, c.opponentX);
        vantor->SetAction(c.action);
        for (int frame = 1; frame <= c.endFrame; ++frame) {
            harness.Step();
            if (c.landingFrame != 0 && frame == c.landingFrame) {
                EXPECT_EQ(vantor->sequenceIndex, 2);
                EXPECT_EQ(vantor->y, 0.0f);
                EXPECT_NEAR(vantor->x - 600.0f, c.distance, 0.01f);
            }
            // He must still face his old way just before the turn; the final facing is read only
            // at the end frame.
            if (frame == c.turnFrame - 1) {
                EXPECT_EQ(vantor->direction, 1) << "no turn before frame " << c.turnFrame;
            }
        }
        EXPECT_EQ(vantor->direction, c.facing);
        EXPECT_EQ(vantor->action, kActionStand);
        EXPECT_EQ(vantor->strikeInvulnerable, 0);
    }
}

TEST_F(VantorMovementFixture, AWakeUpWithTheStickDownEndsCrouching) {
    Place(600.0f, 0.0f);
    Hold(Down);
    vantor->SetAction(199);
    // The same 28 frames as without the stick: holding down changes the action he ends in, not the
    // length of the wake-up.
    EXPECT_EQ(StepUntil([&] { return vantor->action != 199; }), 28);
    EXPECT_EQ(vantor->action, kActionCrouchDown);
}

TEST_F(VantorMovementFixture, TheStoryOpponentEndsAWakeUpIdlingWithThreeFramesOfInvulnerability) {
    // Points the fixture's fighters at a new pair, because the story control is chosen when a
    // fighter is added.
    vantor = &harness.AddFighter<Vantor>(0, "vantor", 0, {}, kControlStoryComputer);
    dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
    harness.StartBattle(1);
    vantor->x = 600.0f;
    vantor->SetAction(199);
    // One frame short of the 28 the wake-up lasts, so the next update is the one that ends it.
    harness.Step(27);
    ASSERT_EQ(vantor->action, 199);
    platform::ScopedRoundingUpward rounding;
    // Updates him alone instead of stepping the harness, so both invulnerability values are read
    // straight after his own update, before anything else in a frame can change them.
    vantor->Update();
    EXPECT_EQ(vantor->action, kActionStoryIdle);
    EXPECT_EQ(vantor->strikeInvulnerable, 3);
    EXPECT_EQ(vantor->projectileInvulnerable, 3);
}

}  // namespace
}  // namespace vantor_test
