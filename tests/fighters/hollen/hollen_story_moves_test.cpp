// Hollen as the story opponent: her story computer player's two patterns by head card, her story
// attacks with their objects (the gathering points, the fan shots that lock on and home, the lobbed
// shots and their hoppers) by difficulty, each story attack hurting the opponent in a match, and a
// story stage against her run to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "fighter/character_factory.h"
#include "hollen_fixture.h"
#include "support/action_trace.h"
#include "support/fighter_match_arena.h"
#include "support/story_stage_run.h"
#include "support/stub_battle_manager.h"

namespace hollen_test {
namespace {

struct HollenStory : HollenFixture {
    void SetUp() override {
        HollenFixture::SetUp();
        hollen = &StartVersusDummy("hollen", 9, kControlStoryComputer);
        harness.ResolveHitsWith(&manager);
        ASSERT_EQ(hollen->controlMode, kControlStoryComputer);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        HollenFixture::TearDown();
    }

    // The head card (none when negative), standing in the story idle at x 300 facing the opponent
    // at 800, nothing declared.
    void Prepare(int16_t card) {
        test_support::StandInStoryIdle(*hollen, *dummy, card);
        hollen->storyCardDeclared = 0;
        hollen->storyEngaged = 0;
    }

    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *hollen, frames); }

    // The frames until she first runs `action` (at most `limit`; -1 when she does not).
    int FramesUntil(int16_t action, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (hollen->action == action)
                return i;
            harness.Step();
        }
        return -1;
    }

    StubBattleManager manager;
};

TEST_F(HollenStory, EachCardGroupDeclaresThenPlaysItsPattern) {
    // Cards 0..3: the opening, then the fan or the leap at the first free frame after it.
    for (const int16_t card : {0, 3}) {
        SCOPED_TRACE(card);
        Prepare(card);
        harness.Step();
        ASSERT_EQ(hollen->action, 770);
        StepWhile(770);
        const std::vector<int16_t> actions = ActionsOver(3);
        EXPECT_TRUE(test_support::HasAction(actions, 710) || test_support::HasAction(actions, 711));
        EXPECT_EQ(hollen->storyEngaged, 1);
        EXPECT_EQ(hollen->storyCardDeclared, 1);
    }
    // Cards 4..7: the lobs 720 and the story jump 701 by turns, the rain 721 only once 600 frames
    // from the opening have passed.
    Prepare(4);
    harness.Step();
    ASSERT_EQ(hollen->action, 770);
    std::vector<int16_t> actions;
    int first721 = -1;
    for (int frame = 1; frame < 2000 && first721 < 0; ++frame) {
        harness.Step();
        if (actions.empty() || actions.back() != hollen->action)
            actions.push_back(hollen->action);
        if (hollen->action == 721)
            first721 = frame;
        hollen->life = hollen->maxLife;
    }
    EXPECT_TRUE(test_support::HasAction(actions, 720));
    EXPECT_TRUE(test_support::HasAction(actions, 701));
    EXPECT_GE(first721, 600);
}

// A head card 8..247 leaves her standing with no input; 248..255 hand her to her ordinary computer
// player out of the story idle.
TEST_F(HollenStory, OtherHeadCardsLeaveHerOrHandHerOver) {
    for (const int16_t card : {8, 100, 247}) {
        SCOPED_TRACE(card);
        Prepare(card);
        EXPECT_EQ(ActionsOver(120), std::vector<int16_t>{kActionStoryIdle});
        EXPECT_EQ(hollen->movementCommands, 0u);
        EXPECT_EQ(hollen->specialCommands, 0u);
    }
    Prepare(250);
    hollen->UpdateStoryComputerInput();
    EXPECT_EQ(hollen->action, kActionStand);
}

// With the opponent at 0 life the patterns wait in their state (the battle keeps a standing
// fighter's life above 0, so the routine is asked directly).
TEST_F(HollenStory, SheWaitsWhileTheOpponentIsDown) {
    for (const int16_t card : {0, 4}) {
        SCOPED_TRACE(card);
        Prepare(card);
        harness.Step();
        StepWhile(770);
        ASSERT_EQ(hollen->action, kActionStoryIdle);
        const int16_t state = hollen->fighterCounters[3];
        dummy->life = 0;
        for (int i = 0; i < 300; ++i)
            hollen->UpdateStoryComputerInput();
        EXPECT_EQ(hollen->action, kActionStoryIdle);
        EXPECT_EQ(hollen->fighterCounters[3], state);
    }
}

// The scatter of the openings: each point starts on its circle round her hand and is gone by its
// 51st frame.
TEST_F(HollenStory, TheGatheringPointsCloseInAndFade) {
    Prepare(-1);
    hollen->SetAction(710);
    for (int i = 0; i < 3 && Objects(HollenObject::kStoryScatter).empty(); ++i)
        harness.Step();
    const std::vector<HollenObject*> points = Objects(HollenObject::kStoryScatter);
    ASSERT_FALSE(points.empty());
    HollenObject* point = points.front();
    const float radius = point->P(1);
    EXPECT_GE(radius, 200.0f * 0.95f);
    EXPECT_LT(radius, 600.0f);
    const float centreX = point->objectValues[1];
    int frames = 1;
    for (; frames < 80 && point->alive != 0; ++frames) {
        EXPECT_LE(std::hypot(point->x - centreX, point->y - point->objectValues[2]), radius + 0.5f);
        harness.Step();
    }
    EXPECT_LE(frames, 51);
}

// The fans of 710 grow with the difficulty: 5, 7, 12 and 24 shots, centred on her aim.
TEST_F(HollenStory, TheFanFollowsTheDifficulty) {
    const size_t expected[] = {5, 7, 12, 24};
    for (int32_t difficulty = 0; difficulty <= 3; ++difficulty) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Prepare(-1);
        for (HollenObject* left : Objects())
            left->Die();
        hollen->SetAction(710);
        for (int i = 0; i < 400 && hollen->sequenceIndex < 3; ++i)
            harness.Step();
        ASSERT_EQ(hollen->sequenceIndex, 3);
        // A shot that locks on at once has split into its homing shot already.
        EXPECT_EQ(Objects(HollenObject::kStoryFanShot, 0).size() + Objects(HollenObject::kStoryFanShot, 1).size(),
                  expected[difficulty]);
    }
}

// A fan shot whose course never comes near the opponent slows to 2 and leaves at the bounds; one
// aimed at it splits into a homing shot with its companion and two marks. At difficulty 0 the
// homing shot does not turn.
TEST_F(HollenStory, TheFanShotLocksOnOrLeaves) {
    Prepare(-1);
    dummy->x = 800.0f;
    hollen->SpawnObject(HollenObject::kStoryFanShot, 600.0f, 600.0f, 1, 1, -90.0f, 15.0f, 0.0f);
    HollenObject* away = Objects(HollenObject::kStoryFanShot, 0).front();
    float slowest = 100.0f;
    for (int i = 0; i < 400 && away->alive != 0; ++i) {
        slowest = std::min(slowest, away->P(1));
        harness.Step();
    }
    EXPECT_EQ(away->alive, 0);
    EXPECT_FLOAT_EQ(slowest, 2.0f);
    EXPECT_TRUE(Objects(HollenObject::kStoryFanShot, 1).empty());

    // Straight at the opponent's middle (100 above its feet): it splits on its first frame.
    hollen->SpawnObject(HollenObject::kStoryFanShot, 500.0f, 100.0f, 1, 1, 0.0f, 15.0f, 0.0f);
    harness.Step();
    ASSERT_EQ(Objects(HollenObject::kStoryFanShot, 1).size(), 1u);
    EXPECT_EQ(Objects(HollenObject::kStoryFanShot, 2).size(), 1u);
    EXPECT_EQ(Objects(HollenObject::kStoryFanShot, 3).size(), 1u);
    EXPECT_EQ(Objects(HollenObject::kStoryFanShot, 4).size(), 1u);
    HollenObject* homing = Objects(HollenObject::kStoryFanShot, 1).front();
    dummy->y = 300.0f;
    const float angle = homing->P(0);
    harness.Step(5);
    EXPECT_FLOAT_EQ(homing->P(0), angle);
}

// A lobbed shot breaks on the floor into four pieces and a hopper. The hopper explodes at once
// when the opponent stands within its reach; away from it, at difficulty 3, it hops six times and
// then explodes by itself.
TEST_F(HollenStory, TheLobbedShotsHopperHopsThenExplodes) {
    BattleStateInstance.difficulty = 3;
    Prepare(-1);
    dummy->x = 1200.0f;
    hollen->SpawnObject(HollenObject::kStoryLobbedShot, 300.0f, 200.0f, 1, 1, -45.0f, 4.0f, 0.0f);
    // The hopper hops at once: found in its first frame, in the air or still on the floor.
    HollenObject* hopper = nullptr;
    for (int i = 0; i < 200 && hopper == nullptr; ++i) {
        harness.Step();
        for (HollenObject* o : Objects(HollenObject::kStoryLobbedShot))
            if (o->sequenceIndex == 5 || o->sequenceIndex == 6)
                hopper = o;
    }
    ASSERT_NE(hopper, nullptr);
    EXPECT_EQ(Objects(HollenObject::kStoryLobbedShot, 4).size(), 4u);
    int hops = hopper->sequenceIndex == 6 ? 1 : 0;
    for (int i = 0; i < 2000 && hopper->alive != 0; ++i) {
        const int16_t before = hopper->sequenceIndex;
        harness.Step();
        if (hopper->alive != 0 && before == 5 && hopper->sequenceIndex == 6)
            ++hops;
    }
    EXPECT_EQ(hops, 6);
    EXPECT_EQ(Objects(HollenObject::kStoryLobbedShot, 7).size(), 1u);

    Prepare(-1);
    dummy->x = 640.0f;
    hollen->SpawnObject(HollenObject::kStoryLobbedShot, 600.0f, 0.0f, 1, 1, 0.0f, 0.0f, 5.0f);
    harness.Step();
    EXPECT_TRUE(Objects(HollenObject::kStoryLobbedShot, 5).empty());
    EXPECT_FALSE(Objects(HollenObject::kStoryLobbedShot, 7).empty());
}

// Her shots and hoppers end when she is hurt.
TEST_F(HollenStory, HerShotsEndWhenSheIsHurt) {
    Prepare(-1);
    dummy->x = 1200.0f;
    hollen->SpawnObject(HollenObject::kStoryLobbedShot, 300.0f, 400.0f, 1, 1, -45.0f, 4.0f, 0.0f);
    hollen->SpawnObject(HollenObject::kStoryFanShot, 300.0f, 400.0f, 1, 1, -90.0f, 15.0f, 0.0f);
    hollen->SetAction(51);
    harness.Step();
    EXPECT_TRUE(Objects(HollenObject::kStoryLobbedShot).empty());
    EXPECT_TRUE(Objects(HollenObject::kStoryFanShot).empty());
}

// Each story attack, started in a match, hurts the opponent through the battle's hit resolution.
using HollenStoryAttacksInAMatch = test_support::FighterMatchArena<Hollen>;

TEST_F(HollenStoryAttacksInAMatch, EachStoryAttackHurtsTheOpponent) {
    for (const int16_t attack : {710, 711, 720, 721}) {
        SCOPED_TRACE(attack);
        Begin();
        BattleStateInstance.difficulty = 3;
        Hollen& hollen = Side(0);
        hollen.x = 400.0f;
        Side(1).x = 700.0f;
        hollen.SetAction(attack);
        EXPECT_TRUE(HurtWithin(1500));
    }
    BattleStateInstance.difficulty = 0;
}

TEST_F(StoryStageRun, AStageAgainstTheStoryHollenRunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Hollen>, {0, 4});
    EXPECT_TRUE(actions.count(710) + actions.count(711) > 0) << "she fanned her shots";
}

}  // namespace
}  // namespace hollen_test
