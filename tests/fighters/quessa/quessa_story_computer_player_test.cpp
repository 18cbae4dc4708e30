// Quessa's story computer player and her scenario codes.
#include <gtest/gtest.h>

#include "battle/camera.h"
#include "engine/util/random.h"
#include "quessa_fixture.h"

namespace quessa_test {
namespace {

// These tests call Quessa's story input routine and her scenario-code handler directly, so a check
// sees the effect of single calls and not of a whole battle frame. The story tests put a chosen
// card at the head of the hand, prime the state and timer kept in fighterCounters where the case
// needs them, and read the resulting action. The scenario tests read the handler's busy answer and
// the position, facing and action it leaves.
struct QuessaStory : QuessaFixture {
    Quessa& StartStory(int16_t headCard) {
        Quessa& q = Start(1, kControlStoryComputer);
        q.hand.clear();
        q.hand.push_back(HandCard{headCard, 1, {}});
        q.cardsInHand = 1;
        return q;
    }
};

TEST_F(QuessaStory, WithAnEmptyHandItPressesNothingAndDrawsNothing) {
    Quessa& q = Start(1, kControlStoryComputer);
    q.hand.clear();
    // Stale input goes in first, so the zeros below prove that the call clears it even with no
    // card to play.
    q.stickX = 5;
    q.buttons[0] = 3;
    q.specialCommands = 0x2;
    SeedRandom(3);
    const uint32_t before = GetRandomState().index;
    const int16_t action = q.action;
    q.UpdateStoryComputerInput();
    EXPECT_EQ(q.stickX, 0);
    EXPECT_EQ(q.buttons[0], 0);
    EXPECT_EQ(q.specialCommands, 0u);
    EXPECT_EQ(q.action, action);
    EXPECT_EQ(GetRandomState().index, before);
}

TEST_F(QuessaStory, AnOrdinaryFightCardHandsTheFrameToTheComputerPlayerFromStanding) {
    Quessa& q = StartStory(250);
    // Starting from the story idle makes the expected stand a real change of action.
    q.SetAction(kActionStoryIdle);
    q.UpdateStoryComputerInput();
    EXPECT_EQ(q.action, kActionStand);
}

TEST_F(QuessaStory, AnIdleStoryOpponentDeclaresItsCardFirst) {
    Quessa& q = StartStory(4);
    q.UpdateStoryComputerInput();
    EXPECT_EQ(q.action, 770);
    EXPECT_EQ(q.fighterCounters[Quessa::kStoryTimer], 600);
    const int16_t state = q.fighterCounters[Quessa::kStoryState];
    // Either state is accepted, so the test does not depend on which one follows the declaration.
    EXPECT_TRUE(state == 1 || state == 2);
}

// Group A casts at once, whatever its timer; groups B and C wait for theirs.
TEST_F(QuessaStory, GroupAAlternatesWithoutWaitingAndTheOthersWaitForTheirTimer) {
    struct Case {
        int16_t card;
        int16_t timer;
        int16_t action;
    };
    const Case cases[] = {{0, 300, 710}, {8, 300, kActionStoryIdle}, {8, 0, 730}, {4, 50, kActionStoryIdle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << " timer " << c.timer);
        Quessa& q = StartStory(c.card);
        q.fighterFlag = 1;
        q.SetAction(kActionStoryIdle);
        q.fighterCounters[Quessa::kStoryState] = 1;
        // The extra 1 is used up by this call's own countdown: card 8 with timer 0 is stored as 1
        // and casts 730, while 300 is stored as 301 and still waits.
        q.fighterCounters[Quessa::kStoryTimer] = static_cast<int16_t>(c.timer + 1);
        q.UpdateStoryComputerInput();
        EXPECT_EQ(q.action, c.action);
    }
}

// A story jump from x = 640 exactly counts as the right half: facing left, it goes forward.
TEST_F(QuessaStory, TheStoryJumpGoesTowardTheStageCentre) {
    struct Case {
        float x;
        int8_t facing;
        bool forward;
    };
    for (const Case c : {Case{640.0f, -1, true}, Case{639.0f, -1, false}, Case{300.0f, 1, true}}) {
        SCOPED_TRACE(c.x);
        Quessa& q = StartStory(0);
        q.x = c.x;
        // The opponent stands on the side the fighter faces, so facing and positions agree.
        dummy->x = c.facing > 0 ? 1200.0f : 20.0f;
        q.direction = c.facing;
        q.fighterFlag = 1;
        q.fighterCounters[Quessa::kStoryState] = 2;
        q.UpdateStoryComputerInput();
        EXPECT_EQ(q.action, 701);
        // The sign is relative to the facing: at 639 facing left the centre lies behind, so the
        // jump speed is negative.
        EXPECT_EQ(q.storyJump[0] > 0.0f, c.forward);
        EXPECT_GE(std::abs(q.storyJump[0]), 8.0f);
        EXPECT_FLOAT_EQ(q.storyJump[2], 0.75f);
    }
}

TEST_F(QuessaStory, TheScenarioCodesAnswerAsTheirTableSays) {
    struct Case {
        int32_t code;
        int16_t action;  // the fighter's action before the code
        bool busy;
    };
    const Case cases[] = {
        {7, kActionStand, false},  {7, 2, true},    {51, 4, true},    {102, kActionStoryIdle, false},
        {106, kActionStand, true}, {12, 0, false},  {9999, 0, false}, {3, 0, false},
        {404, 0, false},           {107, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Quessa& q = Start();
        // The answer can depend on the current action: code 7 is not busy from standing but busy
        // from action 2.
        q.SetAction(c.action);
        EXPECT_EQ(q.HandleCharacterScenarioCommand(c.code), c.busy);
    }
}

TEST_F(QuessaStory, ScenarioCodesPlaceTheFighter) {
    Quessa& q = Start();
    q.HandleCharacterScenarioCommand(30);
    EXPECT_EQ(q.x, 800.0f);
    EXPECT_EQ(q.direction, 1);
    EXPECT_EQ(q.action, kActionStoryIdle);
    // Running after code 30, this must replace both x 800 and the story idle.
    q.HandleCharacterScenarioCommand(5);
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.action, kActionStand);
    q.HandleCharacterScenarioCommand(107);
    EXPECT_EQ(q.actionCounters[2], 1);
    dummy->x = 500.0f;
    dummy->direction = -1;
    q.HandleCharacterScenarioCommand(105);
    // She ends 250 in front of the left-facing opponent, turned toward it.
    EXPECT_EQ(q.x, 250.0f);
    EXPECT_EQ(q.y, 960.0f);
    EXPECT_EQ(q.direction, 1);
    // This code answers false in the table above, yet it still changes the action.
    q.HandleCharacterScenarioCommand(404);
    EXPECT_EQ(q.action, 199);
}

}  // namespace
}  // namespace quessa_test
