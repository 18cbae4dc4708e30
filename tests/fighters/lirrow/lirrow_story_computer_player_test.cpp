// Lirrow as the story opponent (control mode 2) and her scenario codes.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "fighters/lirrow/lirrow_ids.h"
#include "lirrow_fixture.h"

namespace lirrow_test {
namespace {

using LirrowStory = LirrowFixture;

TEST_F(LirrowStory, WithAnEmptyHandTheStoryOpponentStandsStillAndPressesNothing) {
    Lirrow& f = StartVersusDummy();
    f.controlMode = 2;
    f.hand.clear();
    f.cardsInHand = 0;
    f.stickX = 1;
    f.buttons[0] = 5;
    f.SetAction(kActionStoryIdle);
    f.UpdateStoryComputerInput();
    EXPECT_EQ(f.action, kActionStoryIdle);
    EXPECT_EQ(f.stickX, 0);
    EXPECT_EQ(f.buttons[0], 0);
}

// Head card 9: the declaration 770 when idle, 730 at the next idle moment, then the wait by
// difficulty (30 frames at 0), the teleport 722, and back at 730.
TEST_F(LirrowStory, HeadCardNineDeclaresThenStopsTimeWaitsAndTeleports) {
    Lirrow& f = StartVersusDummy();
    f.controlMode = 2;
    f.hand = {HandCard{9, 1, {}}};
    f.cardsInHand = 1;
    BattleStateInstance.difficulty = 0;
    std::vector<int16_t> started;
    auto idle = [&f] { f.SetAction(kActionStoryIdle); };
    auto run = [&f, &started] {
        const int16_t before = f.action;
        f.UpdateStoryComputerInput();
        if (f.action != before)
            started.push_back(f.action);
    };
    idle();
    run();  // 770
    idle();
    run();  // 730
    idle();
    run();  // the wait is set
    int waited = 0;
    while (started.size() < 3 && waited < 100) {
        run();
        ++waited;
    }
    idle();
    run();  // 730 again
    EXPECT_EQ(started, (std::vector<int16_t>{770, 730, 722, 730}));
    EXPECT_EQ(waited, 30);
}

// Walking forward past x 1220 (facing right) or below 60 (facing left), she turns round and walks
// on forward, away from the edge; walking back she does not turn.
TEST_F(LirrowStory, AStoryWalkTurnsRoundNearTheEdgeAndWalksAway) {
    struct Case {
        float x;
        int8_t direction;
        int16_t walk;
        int8_t facingAfter;
    };
    // On the edge itself (1220, 60) she walks on; a hair past it she turns.
    const Case cases[] = {{1230.0f, 1, 705, -1}, {50.0f, -1, 705, 1},   {1210.0f, 1, 705, 1},
                          {1230.0f, 1, 706, 1},  {1220.0f, 1, 705, 1},  {1220.5f, 1, 705, -1},
                          {60.0f, -1, 705, -1},  {59.5f, -1, 705, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " walk " << c.walk);
        Lirrow& f = StartVersusDummy();
        f.controlMode = 2;
        f.hand = {HandCard{0, 1, {}}};
        f.cardsInHand = 1;
        f.storyWalkSpeeds[0] = 6.0f;
        f.storyWalkSpeeds[1] = -6.0f;
        f.SetAction(c.walk);
        f.x = c.x;
        f.direction = c.direction;
        f.fighterCounters[kStoryStep] = 2;
        f.fighterCounters[kStoryTimer] = 50;
        const float speed = f.vx;
        f.UpdateStoryComputerInput();
        EXPECT_EQ(f.action, c.walk);
        EXPECT_EQ(f.direction, c.facingAfter);
        EXPECT_FLOAT_EQ(f.vx, speed) << "the walk keeps its speed along her facing";
    }
}

// The walk lasts until the story timer has run out: counted down to 0 it ends in that very call
// (story idle, step 1); at 1 she walks on.
TEST_F(LirrowStory, AStoryWalkEndsOnTheCallItsTimerReachesZero) {
    for (const int16_t timer : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(timer);
        Lirrow& f = StartVersusDummy();
        f.controlMode = 2;
        f.hand = {HandCard{0, 1, {}}};
        f.cardsInHand = 1;
        f.storyWalkSpeeds[0] = 6.0f;
        f.SetAction(705);
        f.x = 600.0f;
        f.fighterCounters[kStoryStep] = 2;
        f.fighterCounters[kStoryTimer] = timer;
        f.UpdateStoryComputerInput();
        EXPECT_EQ(f.action, timer == 1 ? kActionStoryIdle : int16_t{705});
        EXPECT_EQ(f.fighterCounters[kStoryStep], timer == 1 ? 1 : 2);
    }
}

struct ScenarioCase {
    int32_t code;
    bool busy;
    int16_t action;  // afterwards; -1 when unchanged
};

TEST_F(LirrowStory, ScenarioCodesMoveHerAndAnswerDoneOrBusy) {
    Lirrow& f = StartVersusDummy();
    const ScenarioCase cases[] = {
        {5, false, kActionStand}, {7, false, -1},   {101, false, 798}, {102, true, -1},
        {110, false, 796},        {113, false, -1}, {9, false, 795},   {50, false, 797},
        {3, false, -1},           {4, false, -1},   {999, false, -1},  {-4, false, -1},
    };
    for (const ScenarioCase& c : cases) {
        f.SetAction(kActionStand);
        EXPECT_EQ(f.HandleScenarioCommand(c.code), c.busy) << "code " << c.code;
        if (c.action >= 0) {
            EXPECT_EQ(f.action, c.action) << "code " << c.code;
        }
    }
    CharacterEx::ForceCameraX(false, 0.0f);
    CharacterEx::ForceCameraY(false, 0.0f);
    CharacterEx::ForceCameraZoom(false, 1.0f);
}

// Code 105 places her 250 in front of the opponent, 960 up, facing it.
TEST_F(LirrowStory, ScenarioCode105DropsHerInFrontOfTheOpponentFacingIt) {
    Lirrow& f = StartVersusDummy();
    dummy->x = 600.0f;
    dummy->direction = -1;
    EXPECT_FALSE(f.HandleScenarioCommand(105));
    EXPECT_EQ(f.x, 350.0f);
    EXPECT_EQ(f.y, 960.0f);
    EXPECT_EQ(f.direction, 1);
    EXPECT_EQ(f.action, 795);
}

}  // namespace
}  // namespace lirrow_test
