/*
 * Runs player 1 through shared story actions and checks where each one leaves the fighter. The
 * tests start an action by number with SetAction, step the match until a given sequence or action
 * comes up, then compare position, facing and the action that follows. Signals from outside the
 * action are written straight into fighter fields, such as actionCounters and returnToStand.
 */
#include <vector>

#include "fighter/common_action_fixture.h"

TEST_F(CommonActionFixture, TheEntranceLeapsFlyNinetyFramesToTheirMarks) {
    const struct {
        int16_t action;
        float startX;
        float landingX;
        int8_t landingDirection;
        int16_t then;
    } cases[] = {{796, 300.0f, 800.0f, -1, 700}, {799, 900.0f, 480.0f, 1, 789}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Restart();
        p1->x = c.startX;
        p1->SetAction(c.action);
        ASSERT_TRUE(StepUntil([&] { return p1->sequenceIndex == 1; }));
        int airborne = 0;
        // The predicate counts as a side effect: each check made with the fighter above the floor
        // adds one, until sequence 4 begins.
        ASSERT_TRUE(StepUntil([&] {
            airborne += p1->y > 0.0f ? 1 : 0;
            return p1->sequenceIndex == 4;
        }));
        EXPECT_EQ(airborne, 90);
        EXPECT_EQ(p1->x, c.landingX);
        EXPECT_EQ(p1->direction, c.landingDirection);
        EXPECT_EQ(p1->y, 0.0f);
        ASSERT_TRUE(StepUntil([&] { return p1->action != c.action; }));
        EXPECT_EQ(p1->action, c.then);
    }
}

TEST_F(CommonActionFixture, StoryJumpsAndFallsLandInTheStoryStand) {
    p1->storyJump[0] = 4.0f;
    p1->storyJump[1] = 12.0f;
    p1->storyJump[2] = 0.5f;
    p1->SetAction(702);
    float highest = 0.0f;
    ASSERT_TRUE(StepUntil([&] {
        highest = p1->y > highest ? p1->y : highest;
        return p1->action == 700;
    }));
    EXPECT_GT(highest, 100.0f);
    EXPECT_GT(p1->x, 480.0f);
    EXPECT_EQ(p1->y, 0.0f);

    // A story walk over a floor that drops away falls (704), lands (709) and stands (700).
    Restart();
    p1->storyWalkSpeeds[1] = -2.0f;
    p1->SetAction(706);
    EXPECT_EQ(p1->vx, -2.0f);
    p1->y = 60.0f;
    // Seeded with 706 so that back() is valid and only changes of action are appended. A run that
    // never reaches 700 fails the comparison below.
    std::vector<int16_t> chain{p1->action};
    StepUntil([&] {
        if (p1->action != chain.back())
            chain.push_back(p1->action);
        return p1->action == 700;
    });
    EXPECT_EQ(chain, (std::vector<int16_t>{706, 704, 709, 700}));
}

TEST_F(CommonActionFixture, TheStoryStandSlidesOutADashsMomentum) {
    p1->SetAction(700);
    EXPECT_EQ(p1->hitResult, 1);
    p1->dashMomentum = 1;
    p1->vx = 1.2f;
    harness->Step();
    // The slide loses 0.5 a frame: 1.2, 0.7, 0.2, then exactly 0 instead of crossing to -0.3.
    EXPECT_FLOAT_EQ(p1->vx, 0.7f);
    harness->Step(2);
    EXPECT_EQ(p1->vx, 0.0f);
    EXPECT_EQ(p1->dashMomentum, 0);
}

TEST_F(CommonActionFixture, TheRiseWaitsOutOfSightUntilSignalledAndDropsFacingRight) {
    p2->x = 200.0f;
    p1->direction = -1;
    p1->SetAction(790);
    ASSERT_TRUE(StepUntil([&] { return p1->y >= 1580.0f; }));
    harness->Step(30);
    EXPECT_EQ(p1->y, 1580.0f);
    EXPECT_EQ(p1->sequenceIndex, 1);
    // Sequence 1 holds at the top until this counter is set; the 30 steps above show that time
    // alone does not end it.
    p1->actionCounters[0] = 1;
    ASSERT_TRUE(StepUntil([&] { return p1->sequenceIndex == 3; }));
    EXPECT_EQ(p1->y, 0.0f);
    EXPECT_EQ(p1->direction, 1);
    ASSERT_TRUE(StepUntil([&] { return p1->action != 790; }));
    EXPECT_EQ(p1->action, kActionStand);
}

TEST_F(CommonActionFixture, AScenarioPoseReturnsToStandingWhenAsked) {
    p1->SetAction(789);
    harness->Step(40);
    EXPECT_EQ(p1->action, 789);
    p1->returnToStand = 1;
    ASSERT_TRUE(StepUntil([&] { return p1->action != 789; }, 20));
    EXPECT_EQ(p1->action, kActionStand);
    EXPECT_EQ(p1->returnToStand, 0);
}
