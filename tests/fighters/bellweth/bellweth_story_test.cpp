// Bellweth as the story opponent: her story computer player's routines by head card, a hit that
// makes her declare again, the scenario codes of her story scenes (the camera pan, the entrances,
// the carrier's handshake with the script, unknown codes done), and a story stage against her run
// to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "bellweth_fixture.h"
#include "support/action_trace.h"
#include "support/story_stage_run.h"
#include "support/stub_battle_manager.h"

namespace bellweth_test {
namespace {

constexpr int kCpuPhase = 3;

struct BellwethStory : BellwethFixture {
    void SetUp() override {
        BellwethFixture::SetUp();
        bellweth = &StartVersusDummy("bellweth", 9, kControlStoryComputer);
        harness.ResolveHitsWith(&manager);
        ASSERT_EQ(bellweth->controlMode, kControlStoryComputer);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        BellwethFixture::TearDown();
    }

    // The head card, standing in story idle at x 300 facing the opponent at 800, nothing declared.
    void Prepare(int16_t card) { test_support::StandInStoryIdle(*bellweth, *dummy, card); }

    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *bellweth, frames); }

    StubBattleManager manager;
};

TEST_F(BellwethStory, EachCardGroupDeclaresThenRunsItsRoutine) {
    struct Case {
        int16_t card;
        std::vector<int16_t> expected;  // in this order among what she runs
    };
    const Case cases[] = {
        {0, {770, 710, 711}}, {3, {770, 710, 711}}, {4, {770, 701, 720}}, {8, {770, 730}}, {12, {770, 740}},
        {16, {770, 700, 750}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        const std::vector<int16_t> actions = ActionsOver(900);
        ASSERT_TRUE(test_support::RunsInOrder(actions, c.expected));
        EXPECT_EQ(bellweth->storyCardDeclared, 1);
    }
    // After the charges and their cue she walks.
    Prepare(0);
    const std::vector<int16_t> actions = ActionsOver(1200);
    EXPECT_TRUE(test_support::HasAction(actions, 705) || test_support::HasAction(actions, 706));
}

bool SameGenerator(const RandomState& a, const RandomState& b) {
    return a.index == b.index && std::equal(std::begin(a.words), std::end(a.words), std::begin(b.words));
}

// 710 charges every 20, 15 or 10 frames of its two seconds by the difficulty, and the frame that
// ends them charges too: 7, 9, 13 and 13 charges. Each charge draws its radius and two angles
// (and the charge two numbers as it starts); a frame without a charge draws nothing. Every frame
// runs from its own seed, and its draws are counted by drawing them again.
TEST_F(BellwethStory, TheChargesComeAtTheirPaceByDifficultyThreeDrawsEach) {
    struct Case {
        int32_t difficulty;
        int interval;
        size_t charges;
    };
    for (const Case& c : {Case{0, 20, 7}, Case{1, 15, 9}, Case{2, 10, 13}, Case{3, 10, 13}}) {
        SCOPED_TRACE(c.difficulty);
        BattleStateInstance.difficulty = c.difficulty;
        Prepare(-1);
        for (BellwethObject* o : Objects())
            o->alive = 0;
        Bellweth& b = *bellweth;
        b.SetAction(710);
        std::vector<int> chargeFrames;
        for (int frame = 0; frame < 400 && b.action == 710; ++frame) {
            const auto seed = static_cast<uint32_t>(500 + frame);
            SeedRandom(seed);
            const size_t before = Objects(900).size();
            const bool inCharges = b.sequenceIndex == 1;
            b.Update();
            const RandomState after = GetRandomState();
            SeedRandom(seed);
            if (Objects(900).size() == before) {
                ASSERT_TRUE(SameGenerator(after, GetRandomState())) << "frame " << frame << " drew";
                continue;
            }
            ASSERT_EQ(Objects(900).size(), before + 1);
            ASSERT_TRUE(inCharges);
            const auto radius = 50.0f + static_cast<float>(RandomInt(150));
            const auto turnX = static_cast<float>(RandomInt(360));
            const auto turnY = static_cast<float>(RandomInt(360));
            RandomInt(20);   // the charge's bob
            RandomInt(100);  // and its sense
            ASSERT_TRUE(SameGenerator(after, GetRandomState())) << "frame " << frame;
            BellwethObject& charge = *Objects(900).back();
            EXPECT_FLOAT_EQ(charge.x, std::max(-50.0f, dummy->x + CosDeg(turnX) * radius));
            EXPECT_FLOAT_EQ(charge.y, std::max(-150.0f, dummy->y + SinDeg(turnY) * radius));
            EXPECT_EQ(charge.P(1), 2.0f * static_cast<float>(chargeFrames.size()));
            chargeFrames.push_back(frame);
        }
        EXPECT_EQ(b.action, kActionStoryIdle);
        ASSERT_EQ(chargeFrames.size(), c.charges);
        for (size_t k = 1; k < chargeFrames.size(); ++k)
            EXPECT_EQ(chargeFrames[k] - chargeFrames[k - 1], c.interval) << "charge " << k;
    }
}

TEST_F(BellwethStory, AFreeFightGoesToTheComputerPlayerAndAHitMakesHerDeclareAgain) {
    Prepare(250);
    harness.Step();
    EXPECT_NE(bellweth->action, kActionStoryIdle) << "the ordinary computer player stands her up";
    EXPECT_FALSE(test_support::HasAction(ActionsOver(120), 770));

    Prepare(0);
    ActionsOver(40);
    ASSERT_NE(bellweth->fighterCounters[kCpuPhase], 0);
    bellweth->SetAction(60);
    bellweth->life = 100;
    harness.Step();
    EXPECT_EQ(bellweth->fighterCounters[kCpuPhase], 0);
    EXPECT_TRUE(test_support::HasAction(ActionsOver(300), 770));
    EXPECT_EQ(bellweth->life, bellweth->maxLife);
}

TEST_F(BellwethStory, ScenarioCodesPlaceAndPoseHerAndAnUnknownCodeIsDone) {
    struct Case {
        int32_t code;
        int16_t action;  // -1: unchanged
        float x;         // -1: not checked
        float y;
    };
    const Case cases[] = {
        {1, -1, 100.0f, -1.0f},   {3, -1, -1.0f, -1.0f},     {5, 0, 0.0f, 0.0f},          {6, 790, 480.0f, 800.0f},
        {9, 795, 100.0f, 2.0f},   {50, 797, 70.0f, 240.0f},  {101, 798, 1218.0f, 240.0f}, {110, 796, -1.0f, -1.0f},
        {120, 796, 100.0f, 0.0f}, {12345, -1, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(200);
        bellweth->hand.clear();
        const int16_t before = bellweth->action;
        EXPECT_FALSE(bellweth->HandleScenarioCommand(c.code));
        EXPECT_EQ(bellweth->action, c.action < 0 ? before : c.action);
        if (c.x >= 0.0f) {
            EXPECT_FLOAT_EQ(bellweth->x, c.x);
        }
        if (c.y >= 0.0f) {
            EXPECT_FLOAT_EQ(bellweth->y, c.y);
        }
    }
    // The waits: 7 and 51 until she stands, 102 and 121 until she idles in her story pose.
    Prepare(200);
    bellweth->hand.clear();
    EXPECT_TRUE(bellweth->HandleScenarioCommand(7));
    EXPECT_TRUE(bellweth->HandleScenarioCommand(51));
    EXPECT_FALSE(bellweth->HandleScenarioCommand(121));
    bellweth->SetAction(kActionStand);
    EXPECT_FALSE(bellweth->HandleScenarioCommand(7));
    EXPECT_TRUE(bellweth->HandleScenarioCommand(102));
}

// After code 1 the pan of code 2 is busy for 186 calls and done on the 187th.
TEST_F(BellwethStory, TheCameraPanHoldsTheScriptForItsLength) {
    Prepare(200);
    bellweth->hand.clear();
    EXPECT_FALSE(bellweth->HandleScenarioCommand(1));
    int busy = 0;
    while (busy < 400 && bellweth->HandleScenarioCommand(2))
        ++busy;
    EXPECT_EQ(busy, 186);
    EXPECT_FALSE(bellweth->HandleScenarioCommand(3));
}

// The entrances slide in and stop at 480 from the left and 800 from the right.
TEST_F(BellwethStory, TheEntrancesStopAtTheirMarks) {
    for (const int32_t code : {50, 101}) {
        SCOPED_TRACE(code);
        Prepare(200);
        bellweth->hand.clear();
        dummy->x = 640.0f;
        bellweth->HandleScenarioCommand(code);
        const int16_t entrance = bellweth->action;
        StepWhile(entrance, 300);
        EXPECT_FLOAT_EQ(bellweth->x, code == 50 ? 480.0f : 800.0f);
        EXPECT_FLOAT_EQ(bellweth->y, 0.0f);
    }
}

// Code 8 lays her down on the carrier, which takes her x with it; a carrier that falls tells the
// script it landed, waits for the script's word and then flies off.
TEST_F(BellwethStory, TheCarrierLandsWaitsForTheScriptAndFliesOff) {
    Prepare(200);
    bellweth->hand.clear();
    EXPECT_FALSE(bellweth->HandleScenarioCommand(8));
    EXPECT_EQ(bellweth->action, 139);
    ASSERT_EQ(Objects(999).size(), 1u);
    harness.Step(3);
    EXPECT_FLOAT_EQ(bellweth->x, Objects(999)[0]->x) << "she rides on it";

    bellweth->scenarioObjectLanded = 0;
    bellweth->storySignal = 0;
    auto* carrier = static_cast<BellwethObject*>(bellweth->SpawnObject(999, 600.0f, 200.0f, 1, 1, 0.0f, 0.0f, 2.0f));
    for (int frame = 0; frame < 120 && bellweth->scenarioObjectLanded == 0; ++frame)
        harness.Step();
    ASSERT_EQ(bellweth->scenarioObjectLanded, 1);
    harness.Step(30);
    EXPECT_EQ(carrier->sequenceIndex, 4) << "it waits for the script";
    bellweth->storySignal = 1;
    harness.Step(5);
    EXPECT_GT(carrier->sequenceIndex, 4);
}

// A story stage against a story-computer Bellweth runs to its end: she declares, throws her charges
// and strikes on the cue, and wins against the player who stands still.
using BellwethStoryStage = StoryStageRun;

TEST_F(BellwethStoryStage, RunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Bellweth>, {0, 4, 8});
    EXPECT_EQ(actions.count(710), 1u) << "she threw her charges";
    EXPECT_EQ(actions.count(711), 1u) << "and gave them the cue";
}

}  // namespace
}  // namespace bellweth_test
