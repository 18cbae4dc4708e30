// Ombrel as the story opponent: her story computer player's patterns by head card, the story
// actions by difficulty, the scenario codes of her story scenes, and a story stage against her run
// to its end.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/action_trace.h"
#include "battle/battle_state.h"
#include "ombrel_fixture.h"
#include "support/story_stage_run.h"
#include "support/stub_battle_manager.h"

namespace ombrel_test {
namespace {

constexpr int kCpuState = 3;

struct OmbrelStory : OmbrelFixture {
    void SetUp() override {
        OmbrelFixture::SetUp();
        ombrel = &StartVersusDummy("ombrel", 9, kControlStoryComputer);
        harness.ResolveHitsWith(&manager);
        ASSERT_EQ(ombrel->controlMode, kControlStoryComputer);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        OmbrelFixture::TearDown();
    }

    // The head card, standing in story idle at x 300 facing the opponent at 800, nothing declared.
    void Prepare(int16_t card, int32_t difficulty = 0) {
        BattleStateInstance.difficulty = difficulty;
        test_support::StandInStoryIdle(*ombrel, *dummy, card);
    }

    // The actions she starts in the next `frames` frames, in order.
    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *ombrel, frames); }

    // Her objects of the action that began in the sequence this frame.
    size_t NewIn(int16_t action, int16_t sequence) const {
        size_t n = 0;
        for (OmbrelObject* o : Objects(action, sequence))
            n += o->sequenceElapsed == 1 ? 1 : 0;
        return n;
    }

    static bool Has(const std::vector<int16_t>& actions, int16_t id) { return test_support::HasAction(actions, id); }

    StubBattleManager manager;
};

TEST_F(OmbrelStory, EachCardGroupDeclaresThenRunsItsPattern) {
    struct Case {
        int16_t card;
        std::vector<int16_t> expected;  // in this order among what she runs
    };
    const Case cases[] = {
        {0, {770, 701, 710, 701}},
        {3, {770, 701, 710}},
        {4, {770, 720}},
        {8, {730, 731}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        const std::vector<int16_t> actions = ActionsOver(900);
        ASSERT_TRUE(test_support::RunsInOrder(actions, c.expected));
        EXPECT_EQ(ombrel->storyCardDeclared, 1);
        EXPECT_EQ(ombrel->life, ombrel->maxLife);
    }
    // After the blossom she teleports toward the middle of the stage.
    Prepare(4);
    const std::vector<int16_t> actions = ActionsOver(1200);
    EXPECT_TRUE(Has(actions, 725) || Has(actions, 726));
}

TEST_F(OmbrelStory, AFreeFightGoesToTheComputerPlayerAndAHitMakesHerDeclareAgain) {
    Prepare(250);
    harness.Step();
    EXPECT_NE(ombrel->action, kActionStoryIdle) << "the ordinary computer player stands her up";
    EXPECT_FALSE(Has(ActionsOver(120), 770));

    Prepare(0);
    ActionsOver(40);
    ASSERT_EQ(ombrel->fighterCounters[kCpuState] != 0, true);
    ombrel->SetAction(60);
    ombrel->life = 100;
    harness.Step();
    EXPECT_EQ(ombrel->fighterCounters[kCpuState], 0);
    EXPECT_TRUE(Has(ActionsOver(300), 770));
    EXPECT_EQ(ombrel->life, ombrel->maxLife);
}

// The rings of 710: one ring of nine orbs on difficulties 0 and 1, two on 2, three on 3. On the
// lowest difficulty the orbs fade where the ring closes, on the others they roll at the opponent.
TEST_F(OmbrelStory, TheRingsFollowTheDifficulty) {
    const size_t rings[] = {1, 1, 2, 3};
    for (int32_t d = 0; d <= 3; ++d) {
        SCOPED_TRACE(d);
        Prepare(200, d);
        ombrel->hand.clear();
        ombrel->SetAction(710);
        size_t orbs = 0;
        bool rolled = false;
        for (int frame = 0; frame < 400 && ombrel->action == 710; ++frame) {
            harness.Step();
            orbs += NewIn(900, 0);
            rolled = rolled || !Objects(900, 1).empty();
        }
        EXPECT_EQ(orbs, 9 * rings[d]);
        EXPECT_EQ(rolled, d > 0);
    }
}

// Card 8: she jumps to the middle, declares there and, 30 frames into her hover, waves of twelve
// closing orbs begin to fall: one a series on difficulty 0, six on 3, the series 180 frames apart.
TEST_F(OmbrelStory, TheWavesFallBySeries) {
    for (const int32_t d : {0, 3}) {
        SCOPED_TRACE(d);
        Prepare(8, d);
        ombrel->storyWaveTimer = 0;
        ombrel->storyWaveCount = 0;
        int hoverFrames = -1;
        std::vector<int> ringsAt;
        const size_t series = d == 0 ? 2 : 7;
        for (int frame = 0; frame < 1500 && ringsAt.size() < series; ++frame) {
            harness.Step();
            if (ombrel->action == 731 && ombrel->sequenceIndex == 2)
                ++hoverFrames;
            const size_t fresh = NewIn(920, 0);
            if (fresh > 0) {
                EXPECT_EQ(fresh, 12u);
                ringsAt.push_back(hoverFrames);
            }
        }
        EXPECT_FLOAT_EQ(ombrel->x, 640.0f);
        ASSERT_EQ(ringsAt.size(), series);
        EXPECT_EQ(ringsAt[0], 30) << "30 frames into the hover";
        for (size_t i = 1; i + 1 < series; ++i)
            EXPECT_EQ(ringsAt[i] - ringsAt[i - 1], 30);
        EXPECT_EQ(ringsAt[series - 1] - ringsAt[series - 2], 210) << "after the pause of 180";
    }
}

// The hop back 708 lands into its slide and comes to rest in the story idle: its landing does not
// start the slide again and again; the landing 709 ends in the idle too.
TEST_F(OmbrelStory, TheHopBackAndTheLandingComeToRest) {
    for (const int16_t action : {int16_t{708}, int16_t{709}}) {
        SCOPED_TRACE(action);
        Prepare(200);
        ombrel->hand.clear();
        ombrel->x = 600.0f;
        if (action == 709) {
            ombrel->y = 100.0f;
            ombrel->ay = 0.5f;
        }
        ombrel->SetAction(action);
        const int frames = StepWhile(action, 600);
        EXPECT_LT(frames, 600);
        EXPECT_EQ(ombrel->action, kActionStoryIdle);
        EXPECT_FLOAT_EQ(ombrel->y, 0.0f);
    }
}

TEST_F(OmbrelStory, ScenarioCodesPlaceAndPoseHerAndAnUnknownCodeIsDone) {
    struct Case {
        int32_t code;
        int16_t action;  // -1: unchanged
        float x;         // -1: not checked
        float y;
    };
    const Case cases[] = {
        {1, -1, 100.0f, -1.0f},   {3, -1, -1.0f, -1.0f},   {5, 0, 0.0f, 0.0f},       {6, 790, 480.0f, 800.0f},
        {9, 795, 70.0f, 240.0f},  {50, 797, 480.0f, 960.0f}, {101, 798, 800.0f, 960.0f}, {110, 796, -1.0f, -1.0f},
        {120, 796, 100.0f, 0.0f}, {12345, -1, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(200);
        ombrel->hand.clear();
        const int16_t before = ombrel->action;
        EXPECT_FALSE(ombrel->HandleScenarioCommand(c.code));
        EXPECT_EQ(ombrel->action, c.action < 0 ? before : c.action);
        if (c.x >= 0.0f) {
            EXPECT_FLOAT_EQ(ombrel->x, c.x);
        }
        if (c.y >= 0.0f) {
            EXPECT_FLOAT_EQ(ombrel->y, c.y);
        }
    }
    // 190 is not hers: done, and her story signal stays as it was.
    Prepare(200);
    ombrel->storySignal = 0;
    EXPECT_FALSE(ombrel->HandleScenarioCommand(190));
    EXPECT_EQ(ombrel->storySignal, 0);
    // The waits: 7 until she stands, 102 until she idles in her story pose.
    Prepare(200);
    ombrel->hand.clear();
    EXPECT_TRUE(ombrel->HandleScenarioCommand(7));
    EXPECT_FALSE(ombrel->HandleScenarioCommand(102));
    ombrel->SetAction(kActionStand);
    EXPECT_FALSE(ombrel->HandleScenarioCommand(7));
    EXPECT_TRUE(ombrel->HandleScenarioCommand(102));
    // 105: 250 in front of the opponent, facing it, dropping in.
    dummy->direction = -1;
    EXPECT_FALSE(ombrel->HandleScenarioCommand(105));
    EXPECT_FLOAT_EQ(ombrel->x, 800.0f - 250.0f);
    EXPECT_EQ(ombrel->direction, 1);
    EXPECT_EQ(ombrel->action, 795);
}

// A story stage against a story-computer Ombrel runs to its end: she declares, throws her rings,
// and wins against the player who stands still.
using OmbrelStoryStage = StoryStageRun;

TEST_F(OmbrelStoryStage, RunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Ombrel>, {0, 4, 8});
    EXPECT_EQ(actions.count(710), 1u) << "she threw her rings";
}

}  // namespace
}  // namespace ombrel_test
