// Ferrow as the story opponent: her story computer player's routines by head card, the declaration
// that a hit makes her repeat, the story attacks by difficulty, the scenario codes of her story
// scenes, and a story stage against her run to its end.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "game/game_mode.h"
#include "support/action_trace.h"
#include "support/story_stage_run.h"
#include "support/stub_battle_manager.h"
#include "ferrow_fixture.h"

namespace ferrow_test {
namespace {

struct FerrowStory : FerrowFixture {
    void SetUp() override {
        FerrowFixture::SetUp();
        Start(9, kControlStoryComputer);
        harness.ResolveHitsWith(&manager);
        ASSERT_EQ(ferrow->controlMode, kControlStoryComputer);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        FerrowFixture::TearDown();
    }

    // The head card, standing in story idle at x 300 facing the opponent at 800, nothing declared.
    void Prepare(int16_t card) {
        test_support::StandInStoryIdle(*ferrow, *dummy, card);
        ferrow->storyCardDeclared = 0;
    }

    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *ferrow, frames); }

    StubBattleManager manager;
};

TEST_F(FerrowStory, EachCardGroupDeclaresThenRunsItsRoutine) {
    struct Case {
        int16_t card;
        std::vector<int16_t> expected;  // in this order among what she runs
    };
    const Case cases[] = {
        {0, {770, 710, 701, 710}},
        {3, {770, 710, 701}},
        {8, {770, 730, 702}},
        {11, {770, 730}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        const std::vector<int16_t> actions = ActionsOver(1500);
        EXPECT_TRUE(test_support::RunsInOrder(actions, c.expected));
        EXPECT_EQ(ferrow->storyCardDeclared, 1);
    }
    // Routine B walks or hops, then lays its trap or sweeps its beam, and rains ghost bullets.
    Prepare(4);
    const std::vector<int16_t> actions = ActionsOver(1500);
    EXPECT_TRUE(test_support::RunsInOrder(actions, {770}));
    EXPECT_TRUE(test_support::HasAction(actions, 725) || test_support::HasAction(actions, 726));
}

// 710 fires 2, 4, 6 or 8 pairs of story missiles by difficulty, the pairs fanning from 90 degrees.
TEST_F(FerrowStory, TheMissileFanGrowsWithTheDifficulty) {
    for (int32_t difficulty = 0; difficulty <= 3; ++difficulty) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Prepare(200);
        ferrow->SetAction(710);
        std::vector<float> angles;
        for (int i = 0; i < 200 && ferrow->action == 710; ++i) {
            harness.Step();
            for (FerrowObject* o : Objects(900))
                if (o->sequenceIndex == 0 && o->sequenceElapsed == 1)
                    angles.push_back(o->P(0));
        }
        ASSERT_EQ(angles.size(), static_cast<size_t>(4 * (difficulty + 1)));
        EXPECT_NEAR(angles.front(), 90.0f, 1.0f) << "turned once toward the opponent already";
    }
}

// 730 sends out 2, 4, 5 or 6 gunners by difficulty, one of them special: it brings her back to its
// place in the story idle with 60 frames on her timer.
TEST_F(FerrowStory, TheGunnersComeOutByDifficultyAndTheSpecialOneBringsHerBack) {
    const size_t expected[] = {2, 4, 5, 6};
    for (int32_t difficulty = 0; difficulty <= 3; ++difficulty) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Prepare(200);
        ferrow->SetAction(730);
        std::set<FerrowObject*> gunners;
        size_t special = 0;
        for (int i = 0; i < 200 && ferrow->action == 730; ++i) {
            harness.Step();
            for (FerrowObject* o : Objects(920))
                if (o->sequenceIndex == 1 && gunners.insert(o).second)
                    special += o->P(3) == 1.0f ? 1 : 0;
        }
        EXPECT_EQ(gunners.size(), expected[difficulty]);
        EXPECT_EQ(special, 1u);
        for (int i = 0; i < 600 && ferrow->action != kActionStoryIdle; ++i)
            harness.Step();
        EXPECT_EQ(ferrow->action, kActionStoryIdle);
    }
}

// A leaping gunner starts to fade (by 10 a frame) on the very frame its owner goes down.
TEST_F(FerrowStory, ALeapingGunnerFadesFromTheFrameSheGoesDown) {
    auto* gunner = static_cast<FerrowObject*>(ferrow->SpawnObject(920, 600.0f, 0.0f, 1, 1, -60.0f, 20.0f, 1.0f, 0.0f));
    ASSERT_EQ(gunner->sequenceIndex, 1);
    gunner->Update();
    EXPECT_EQ(gunner->colour >> 24, 192u);
    ferrow->life = 0;
    gunner->Update();
    EXPECT_EQ(gunner->colour >> 24, 182u);
    gunner->Update();
    EXPECT_EQ(gunner->colour >> 24, 172u);
}

// A hurt story opponent forgets her routine and declares again at full life once idle.
TEST_F(FerrowStory, AHitMakesHerDeclareAgainAtFullLife) {
    Prepare(0);
    ActionsOver(60);
    ferrow->life = 5000;
    ferrow->SetAction(51);
    const std::vector<int16_t> actions = ActionsOver(600);
    EXPECT_TRUE(test_support::RunsInOrder(actions, {770}));
    EXPECT_EQ(ferrow->life, ferrow->maxLife);
}

TEST_F(FerrowStory, ScenarioCodesPlaceAndPoseHerAndAnUnknownCodeIsDone) {
    struct Case {
        int32_t code;
        int16_t action;  // -1: unchanged
        float x;         // -1: not checked
        float y;
    };
    const Case cases[] = {
        {1, -1, 100.0f, 0.0f},   {2, -1, -1.0f, -1.0f},  {3, -1, -1.0f, -1.0f},    {4, -1, -1.0f, -1.0f},
        {5, 0, 0.0f, 0.0f},      {6, 790, 480.0f, 800.0f}, {9, 797, 100.0f, 2.0f}, {11, -1, -1.0f, -1.0f},
        {50, 797, 280.0f, 0.0f}, {101, 798, 1000.0f, 0.0f}, {104, -1, -1.0f, -1.0f}, {110, 796, -1.0f, -1.0f},
        {113, -1, -1.0f, -1.0f}, {120, 796, 100.0f, 0.0f}, {12345, -1, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(200);
        const int16_t before = ferrow->action;
        EXPECT_FALSE(ferrow->HandleScenarioCommand(c.code));
        EXPECT_EQ(ferrow->action, c.action < 0 ? before : c.action);
        if (c.x >= 0.0f) {
            EXPECT_FLOAT_EQ(ferrow->x, c.x);
            EXPECT_FLOAT_EQ(ferrow->y, c.y);
        }
    }
    // The waits: 7 and 51 until she stands, 102, 106, 111 and 121 until she idles in her story pose.
    ferrow->SetAction(kActionStoryIdle);
    for (int32_t code : {7, 51})
        EXPECT_TRUE(ferrow->HandleScenarioCommand(code));
    for (int32_t code : {102, 106, 111, 121})
        EXPECT_FALSE(ferrow->HandleScenarioCommand(code));
    ferrow->SetAction(kActionStand);
    EXPECT_FALSE(ferrow->HandleScenarioCommand(7));
    EXPECT_TRUE(ferrow->HandleScenarioCommand(121));
    // 105: down from above, 250 behind the opponent, facing it.
    Prepare(200);
    dummy->direction = -1;
    EXPECT_FALSE(ferrow->HandleScenarioCommand(105));
    EXPECT_EQ(ferrow->action, 795);
    EXPECT_FLOAT_EQ(ferrow->y, 960.0f);
}

// Her story opening pins the camera at once: code 1 (at x 100) and codes 2 and 11 pin it over the
// middle of the stage at height 0 and snap it there, none of them a pan that holds the script; 4
// pins it without the snap and 3 lets it go.
TEST_F(FerrowStory, HerSceneCodesPinTheCameraAtHeightZero) {
    struct Case {
        int32_t code;
        bool pinned;
        bool snapped;
    };
    for (const Case c : {Case{1, true, true}, Case{2, true, true}, Case{11, true, true}, Case{4, true, false},
                         Case{3, false, false}}) {
        SCOPED_TRACE(c.code);
        Prepare(200);
        CCameraInstance.ForceX(false, 0.0f);
        CCameraInstance.ForceY(false, 100.0f);
        CCameraInstance.centreX = 200.0f;
        EXPECT_FALSE(ferrow->HandleScenarioCommand(c.code));
        EXPECT_EQ(CCameraInstance.forceXEnabled, c.pinned ? 1 : 0);
        EXPECT_EQ(CCameraInstance.forceYEnabled, c.pinned ? 1 : 0);
        EXPECT_FLOAT_EQ(CCameraInstance.forcedX, 640.0f);
        EXPECT_FLOAT_EQ(CCameraInstance.forcedY, 0.0f);
        EXPECT_EQ(CCameraInstance.centreX == 640.0f, c.snapped);
    }
    CCameraInstance.ForceX(false, 640.0f);
    CCameraInstance.ForceY(false, 0.0f);
    CCameraInstance.ForceZoom(false, 1.0f);
}

// The walk-ins fade her in and stop at their marks, whichever way the scene left her facing.
TEST_F(FerrowStory, TheWalkInsStopAtTheirMarks) {
    struct Case {
        int32_t code;
        float mark;
        int16_t standing;
    };
    for (const Case c : {Case{50, 480.0f, kActionStand}, Case{101, 800.0f, kActionStoryIdle}}) {
        SCOPED_TRACE(c.code);
        Prepare(200);
        ferrow->HandleScenarioCommand(c.code);
        for (int i = 0; i < 400 && (ferrow->action == 797 || ferrow->action == 798); ++i)
            harness.Step();
        EXPECT_EQ(ferrow->action, c.standing);
        EXPECT_FLOAT_EQ(ferrow->x, c.mark);
    }
}

TEST_F(StoryStageRun, AStageAgainstTheStoryFerrowRunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Ferrow>, {0, 4, 8});
    EXPECT_EQ(actions.count(710), 1u) << "she fired her story missiles";
}

}  // namespace
}  // namespace ferrow_test
