// Nimbel as the story opponent: his story computer player's patterns by head card and difficulty,
// called frame by frame with the shared generator steered and its draws counted, the patterns
// played in the battle, and the scenario codes of his story scenes.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "fighter/ai/computer_player_fixture.h"
#include "game/match_settings.h"
#include "nimbel_fixture.h"
#include "support/action_trace.h"

namespace nimbel_test {
namespace {

using ai_test::Any;
using ai_test::DrawsSince;
using ai_test::Exactly;
using ai_test::SeedFor;
using ai_test::Want;

// Nimbel noting every action he starts (his story actions may still lack pattern frames, and an
// action without frames is over within its frame).
struct TracingNimbel : Nimbel {
    using Nimbel::Nimbel;
    void OnActionStart() override {
        started.push_back(action);
        Nimbel::OnActionStart();
    }
    std::vector<int16_t> started;
};

struct NimbelStory : NimbelArena<TracingNimbel> {
    void SetUp() override {
        NimbelArena<TracingNimbel>::SetUp();
        n = &StartVersusDummy("nimbel", 9, kControlStoryComputer);
        ASSERT_EQ(n->controlMode, kControlStoryComputer);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        NimbelArena<TracingNimbel>::TearDown();
    }

    // The head card, in the story idle at x 300 facing the opponent at 800, nothing declared.
    void Prepare(int16_t card, int32_t difficulty = 0) {
        BattleStateInstance.difficulty = difficulty;
        test_support::StandInStoryIdle(*n, *dummy, card);
        n->fighterFlag = 0;
        n->storyObjectCount = 0;
    }

    int16_t& Timer() { return n->fighterCounters[Nimbel::kAiTimer]; }
    int16_t& State() { return n->fighterCounters[Nimbel::kAiState]; }

    // One call of the story player; the draws it made.
    uint32_t Call() {
        const uint32_t before = GetRandomState().index;
        n->UpdateStoryComputerInput();
        return DrawsSince(before);
    }
    // One call from a seed whose first draws are the wanted ones; it makes exactly those.
    void CallWith(const std::vector<Want>& wants, std::vector<int32_t>* drawn = nullptr) {
        SeedRandom(SeedFor(wants, drawn));
        EXPECT_EQ(Call(), wants.size()) << "the draws of the call";
    }
    // Back in the story idle after the action the call started.
    void Idle() { n->SetAction(kActionStoryIdle); }

    TracingNimbel* n = nullptr;
};

// Every group declares at its first idle frame; the card groups of four pick their declaration and
// the state after it (a roll of 100: above 50 is 2).
TEST_F(NimbelStory, EachGroupDeclaresAtItsFirstIdleFrame) {
    struct Case {
        int16_t card;
        int16_t declaration;
        std::vector<Want> draws;
        int16_t state;
        int16_t timer;  // after the call (it runs down by one at its start)
    };
    const Case cases[] = {
        {2, 770, {Exactly(100, 51)}, 2, 600},
        {3, 770, {Exactly(100, 50)}, 1, 600},
        {5, 770, {}, 1, 60},
        {9, 770, {}, 1, 0},
        {13, 771, {Exactly(100, 0)}, 1, 600},
        {17, 750, {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        n->actionCounters[1] = 2;
        CallWith(c.draws);
        EXPECT_EQ(n->action, c.declaration);
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(Timer(), c.timer);
        if (c.card >= 12 && c.card <= 15) {
            EXPECT_EQ(n->actionCounters[1], 0) << "the phase word starts over";
        }
        // Not idle: nothing more until the declaration is over.
        EXPECT_EQ(Call(), 0u);
        EXPECT_EQ(n->action, c.declaration);
    }
}

// Cards 0..3: a volley while the timer runs, the long volley once it has run out (the timer
// reloaded with 600..779), and after each a jump toward the middle of the stage.
TEST_F(NimbelStory, VolleysAlternateWithJumpsTowardTheMiddle) {
    Prepare(1);
    n->fighterFlag = 1;
    State() = 1;
    Timer() = 10;
    EXPECT_EQ(Call(), 0u);
    EXPECT_EQ(n->action, 710);
    EXPECT_EQ(State(), 2);

    // The jump: h 8..15 toward x 640 whichever way he faced, v 7.0..11.9, gravity 0.5.
    struct Jump {
        float x;
        int8_t direction;
        float opponentX;
        float sign;  // of the x speed along his facing after he turned to the opponent
    };
    const Jump jumps[] = {
        {300.0f, 1, 800.0f, 1.0f},
        {300.0f, -1, 800.0f, 1.0f},   // turns to face the opponent and the middle
        {900.0f, 1, 1100.0f, -1.0f},  // faces right beyond the middle: back toward it
        {900.0f, 1, 600.0f, 1.0f},    // turned left, toward the middle
    };
    for (const Jump& j : jumps) {
        SCOPED_TRACE(j.x + j.opponentX);
        Idle();
        n->x = j.x;
        n->direction = j.direction;
        dummy->x = j.opponentX;
        State() = 2;
        std::vector<int32_t> drawn;
        CallWith({Any(8), Any(50)}, &drawn);
        EXPECT_EQ(n->action, 701);
        EXPECT_EQ(State(), 1);
        EXPECT_FLOAT_EQ(n->storyJump[0], j.sign * static_cast<float>(8 + drawn[0]));
        EXPECT_FLOAT_EQ(n->storyJump[1], 7.0f + 0.1f * static_cast<float>(drawn[1]));
        EXPECT_FLOAT_EQ(n->storyJump[2], 0.5f);
    }

    Idle();
    State() = 1;
    Timer() = 1;  // runs out in this call
    std::vector<int32_t> drawn;
    CallWith({Any(180)}, &drawn);
    EXPECT_EQ(n->action, 711);
    EXPECT_EQ(Timer(), 600 + drawn[0]);
    EXPECT_EQ(State(), 2);

    // Against a knocked-out opponent he starts nothing.
    Idle();
    dummy->life = 0;
    EXPECT_EQ(Call(), 0u);
    EXPECT_EQ(n->action, kActionStoryIdle);
}

// Cards 4..7: the large object while fewer of its strikers are out than the difficulty allows (8,
// 19, 26, 36), else a pause of 60..179 frames; either way a jump comes next.
TEST_F(NimbelStory, TheLargeObjectWaitsWhileTooManyOfItsStrikersAreOut) {
    const int16_t limits[] = {8, 19, 26, 36};
    for (int32_t d = 0; d <= 3; ++d) {
        SCOPED_TRACE(d);
        Prepare(6, d);
        n->fighterFlag = 1;
        State() = 1;
        n->storyObjectCount = static_cast<int16_t>(limits[d] - 1);
        EXPECT_EQ(Call(), 0u);
        EXPECT_EQ(n->action, 720);
        EXPECT_EQ(State(), 2);

        Idle();
        State() = 1;
        Timer() = 0;
        n->storyObjectCount = limits[d];
        std::vector<int32_t> drawn;
        CallWith({Any(120)}, &drawn);
        EXPECT_EQ(n->action, kActionStoryIdle);
        EXPECT_EQ(Timer(), 60 + drawn[0]);
        EXPECT_EQ(State(), 2);

        CallWith({Any(4), Any(50)}, &drawn);
        EXPECT_EQ(n->action, 701);
        EXPECT_FLOAT_EQ(n->storyJump[0], static_cast<float>(4 + drawn[0]));
        EXPECT_FLOAT_EQ(n->storyJump[1], 8.0f + 0.1f * static_cast<float>(drawn[1]));
        EXPECT_FLOAT_EQ(n->storyJump[2], 0.3f);
        EXPECT_EQ(State(), 1);
        Idle();
        EXPECT_EQ(Call(), 0u) << "the pause runs";
        EXPECT_EQ(n->action, kActionStoryIdle);
    }
}

// A hit on a declared card sets each group's state and timer again on the same call; a knock-out
// switches the story routine off.
TEST_F(NimbelStory, AHitResumesTheGroupAndAKnockOutSwitchesTheRoutineOff) {
    struct Case {
        int16_t card;
        std::vector<Want> draws;
        int16_t state;
        int16_t timer;
    };
    const Case cases[] = {
        {0, {Exactly(100, 80)}, 2, 300},
        {4, {Exactly(100, 10)}, 1, 0},
        {8, {}, 1, 180},
        {12, {}, 1, 60},
        {16, {}, 1, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        n->fighterFlag = 1;
        State() = 2;
        Timer() = 900;
        n->SetAction(60);
        CallWith(c.draws);
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(Timer(), c.timer);
        EXPECT_EQ(n->fighterFlag, 1);
    }
    Prepare(0);
    n->fighterFlag = 1;
    n->SetAction(60);
    n->life = 0;
    EXPECT_EQ(Call(), 0u) << "switched off, the group does not roll";
    EXPECT_EQ(n->fighterFlag, 0);
}

// The final card (16..19): a hit takes him out of 751, where the run-out countdown ends the card;
// idle again he waits while it still runs and, once it has run out, ends the card on time (752).
TEST_F(NimbelStory, TheFinalCardEndsOnTimeWhenItsCountdownRunsOutWhileHeIsIdle) {
    Prepare(17);
    n->fighterFlag = 1;
    State() = 1;
    n->counterDisplayValue = 5;
    Idle();
    Call();
    EXPECT_EQ(n->action, kActionStoryIdle) << "the countdown still runs";
    n->counterDisplayValue = 0;
    Call();
    EXPECT_EQ(n->action, 752);
    Prepare(17);
    n->counterDisplayValue = 0;
    Call();
    EXPECT_EQ(n->action, 750) << "not declared yet: the card begins";
}

// Cards 8..11: the rings, again whenever he is idle.
TEST_F(NimbelStory, TheRingsStartAgainWheneverHeIsIdle) {
    Prepare(10);
    n->fighterFlag = 1;
    State() = 1;
    n->direction = -1;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Call(), 0u);
        EXPECT_EQ(n->action, 730);
        EXPECT_EQ(n->direction, 1) << "turned to the opponent";
        EXPECT_EQ(Timer(), 60);
        Idle();
    }
}

// Cards 12..15: after the declaration the patrol; then the phase switches every 420 to 300 frames
// by difficulty, signalled for 60 frames; jumps after pauses of 60..179 frames.
TEST_F(NimbelStory, ThePatrolSignalsItsPhaseByDifficulty) {
    Prepare(14);
    n->fighterFlag = 1;
    State() = 1;
    EXPECT_EQ(Call(), 0u);
    EXPECT_EQ(n->action, 740);
    EXPECT_EQ(State(), 2);

    const int32_t periods[] = {420, 380, 340, 300};
    for (int32_t d = 0; d <= 3; ++d) {
        SCOPED_TRACE(d);
        Prepare(14, d);
        n->fighterFlag = 1;
        State() = 2;
        n->SetAction(740);  // not idle: no jump
        n->actionCounters[0] = 0;
        n->actionCounters[1] = 0;
        const int32_t period = periods[d];
        for (int32_t call = 1; call <= 2 * period + 61; ++call) {
            ASSERT_EQ(Call(), 0u);
            const int32_t phaseCall = (call - 1) % period;  // 0 on a switch
            const int16_t phase = ((call - 1) / period) % 2 == 0 ? 1 : 2;
            ASSERT_EQ(n->actionCounters[1], phase) << "call " << call;
            ASSERT_EQ(n->actionCounters[0], phaseCall < 60 ? phase : 0) << "call " << call;
        }
    }

    Prepare(14, 3);
    n->fighterFlag = 1;
    State() = 2;
    Timer() = 1;
    std::vector<int32_t> drawn;
    CallWith({Any(120), Any(3), Any(50)}, &drawn);
    EXPECT_EQ(n->action, 701);
    EXPECT_EQ(Timer(), 60 + drawn[0]);
    EXPECT_FLOAT_EQ(n->storyJump[0], static_cast<float>(6 + drawn[1]));
    EXPECT_FLOAT_EQ(n->storyJump[1], 10.0f + 0.1f * static_cast<float>(drawn[2]));
    EXPECT_EQ(State(), 2);
}

// Cards 248..255 hand him to the ordinary computer player, out of the story idle; an empty hand or
// any other card gives him nothing to do and draws nothing.
TEST_F(NimbelStory, AFreeFightIsTheComputerPlayersAndOtherCardsLeaveHimBe) {
    Prepare(250);
    n->stickX = 1;
    EXPECT_GT(Call(), 0u) << "the ordinary player draws";
    EXPECT_EQ(n->action, kActionStand);

    for (const int16_t card : {int16_t{20}, int16_t{247}, int16_t{-1}}) {
        SCOPED_TRACE(card);
        Prepare(card);
        n->stickX = 1;
        n->buttons[0] = 2;
        EXPECT_EQ(Call(), 0u);
        EXPECT_EQ(n->action, kActionStoryIdle);
        EXPECT_EQ(n->stickX, 0) << "the input is cleared";
        EXPECT_EQ(n->buttons[0], 0);
    }
    Prepare(0);
    n->hand.clear();
    n->cardsInHand = 0;
    EXPECT_EQ(Call(), 0u);
    EXPECT_EQ(n->action, kActionStoryIdle);
}

// In the battle: each group declares and then plays its moves in turn; cards 0..3 play the long
// volley once its 600 frames have run out.
TEST_F(NimbelStory, EachGroupPlaysItsPatternInTheBattle) {
    struct Case {
        int16_t card;
        std::vector<int16_t> expected;  // in this order among what he runs
    };
    const Case cases[] = {
        {0, {770, 701}}, {4, {770, 720}}, {8, {770, 730}}, {12, {771, 740}}, {16, {750}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        n->started.clear();
        harness.Step(900);
        ASSERT_TRUE(test_support::RunsInOrder(n->started, c.expected));
    }
    Prepare(0);
    n->started.clear();
    harness.Step(1500);
    EXPECT_TRUE(test_support::HasAction(n->started, 710)) << "a volley";
    EXPECT_TRUE(test_support::HasAction(n->started, 711)) << "the long volley once the timer has run out";
}

// ---- Scenario codes ----

TEST_F(NimbelStory, ScenarioCodesPlaceAndPoseHimAndAnUnknownCodeIsDone) {
    struct Case {
        int32_t code;
        int16_t action;    // -1: unchanged
        int16_t sequence;  // -1: not checked (nor where his pattern lacks the action)
        float x;           // -1: not checked
        float y;
    };
    const Case cases[] = {
        {1, -1, -1, 100.0f, -1.0f},   {3, -1, -1, -1.0f, -1.0f},       {4, -1, -1, -1.0f, -1.0f},
        {5, 0, -1, 0.0f, 0.0f},       {6, 790, 2, 480.0f, 800.0f},     {8, 139, -1, -1.0f, -1.0f},
        {9, 795, -1, 70.0f, 240.0f},  {11, -1, -1, -1.0f, -1.0f},      {30, 700, -1, 800.0f, -1.0f},
        {50, 797, -1, 70.0f, 240.0f}, {101, 798, -1, 1218.0f, 240.0f}, {103, -1, -1, -1.0f, -1.0f},
        {110, 796, -1, -1.0f, -1.0f}, {113, -1, -1, -1.0f, -1.0f},     {120, 796, -1, 100.0f, 0.0f},
        {400, 788, 0, -1.0f, -1.0f},  {401, 788, 2, -1.0f, -1.0f},     {402, 788, 4, -1.0f, -1.0f},
        {403, 788, 6, -1.0f, -1.0f},  {0, -1, -1, -1.0f, -1.0f},       {12, -1, -1, -1.0f, -1.0f},
        {104, -1, -1, -1.0f, -1.0f},  {404, -1, -1, -1.0f, -1.0f},     {99999, -1, -1, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(200);
        n->hand.clear();
        n->x = 500.0f;
        n->direction = -1;
        const int16_t before = n->action;
        EXPECT_FALSE(n->HandleScenarioCommand(c.code)) << "done at once";
        EXPECT_EQ(n->action, c.action < 0 ? before : c.action);
        if (c.sequence >= 0 && n->HasAction(c.action)) {
            EXPECT_EQ(n->sequenceIndex, c.sequence);
        }
        if (c.x >= 0.0f) {
            EXPECT_FLOAT_EQ(n->x, c.x);
        }
        if (c.y >= 0.0f) {
            EXPECT_FLOAT_EQ(n->y, c.y);
        }
    }
    // 120 faces him right for the shared entrance leap, which flies its own arc.
    EXPECT_FALSE(n->HandleScenarioCommand(120));
    EXPECT_EQ(n->direction, 1);
    // 103 shows his weather with the sparkles, 113 the weather alone.
    EXPECT_FALSE(n->HandleScenarioCommand(103));
    EXPECT_EQ(BattleStateInstance.shownWeather, 4);
    EXPECT_EQ(n->ambientSparkle, 1);
    EXPECT_EQ(n->ambientSparkleTimer, 180);
    // 105: 250 in front of the opponent, facing it, high up, dropping in.
    dummy->direction = -1;
    EXPECT_FALSE(n->HandleScenarioCommand(105));
    EXPECT_FLOAT_EQ(n->x, 800.0f - 250.0f);
    EXPECT_FLOAT_EQ(n->y, 960.0f);
    EXPECT_EQ(n->direction, 1);
    EXPECT_EQ(n->action, 795);
}

TEST_F(NimbelStory, TheWaitsHoldTheScriptUntilHeStandsOrIdles) {
    Prepare(200);
    n->hand.clear();
    for (const int32_t code : {7, 51})
        EXPECT_TRUE(n->HandleScenarioCommand(code)) << code << " in the story idle";
    for (const int32_t code : {102, 106, 111, 121})
        EXPECT_FALSE(n->HandleScenarioCommand(code)) << code << " in the story idle";
    n->SetAction(kActionStand);
    for (const int32_t code : {7, 51})
        EXPECT_FALSE(n->HandleScenarioCommand(code)) << code << " standing";
    for (const int32_t code : {102, 106, 111, 121})
        EXPECT_TRUE(n->HandleScenarioCommand(code)) << code << " standing";
}

// Code 1 pins the camera 640 high over the middle; each code 2 lowers it by 5 and then holds it
// at 0 until the 187th call, which is done.
TEST_F(NimbelStory, CodesOneAndTwoPanTheCameraDownAndHold) {
    Prepare(200);
    EXPECT_FALSE(n->HandleScenarioCommand(1));
    EXPECT_EQ(CCameraInstance.forceXEnabled, 1);
    EXPECT_FLOAT_EQ(CCameraInstance.forcedX, 640.0f);
    EXPECT_FLOAT_EQ(CCameraInstance.forcedY, 640.0f);
    int calls = 1;
    while (n->HandleScenarioCommand(2) && calls < 1000)
        ++calls;
    EXPECT_EQ(calls, 187);
    EXPECT_FLOAT_EQ(CCameraInstance.forcedY, 0.0f);
    EXPECT_FALSE(n->HandleScenarioCommand(3));
    EXPECT_EQ(CCameraInstance.forceXEnabled, 0);
    EXPECT_EQ(CCameraInstance.forceYEnabled, 0);
}

}  // namespace
}  // namespace nimbel_test
