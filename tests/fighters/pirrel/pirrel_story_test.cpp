// Pirrel as the story opponent: her story computer player's patterns by head card, the declaration
// that a hit makes her repeat, her story attacks by difficulty and their objects, the barrage's
// phases and its wrapping counters, the scenario codes of her story scenes, and a story stage
// against her run to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_object.h"
#include "support/action_trace.h"
#include "support/fighter_match_arena.h"
#include "support/story_stage_run.h"
#include "support/stub_battle_manager.h"
#include "pirrel_fixture.h"

namespace pirrel_test {
namespace {

struct PirrelStory : PirrelFixture {
    void SetUp() override {
        PirrelFixture::SetUp();
        pirrel = &StartVersusDummy("pirrel", 9, kControlStoryComputer);
        harness.ResolveHitsWith(&manager);
        ASSERT_EQ(pirrel->controlMode, kControlStoryComputer);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        PirrelFixture::TearDown();
    }

    // The head card (none when negative), standing in story idle at x 300 facing the opponent at
    // 800, nothing declared.
    void Prepare(int16_t card) {
        test_support::StandInStoryIdle(*pirrel, *dummy, card);
        pirrel->storyCardDeclared = 0;
    }

    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *pirrel, frames); }

    // The angles (P0) of the objects of the action that came into being in one of the sequences
    // while `frames` frames ran (or until she leaves `action`, when given), in order: those not
    // there the frame before, read as they appear.
    std::vector<float> ObjectsMade(int16_t object, std::initializer_list<int16_t> sequences, int frames,
                                   int16_t action = -1) {
        std::vector<float> made;
        std::set<PirrelObject*> before;
        for (int16_t s : sequences)
            for (PirrelObject* o : Objects(object, s))
                before.insert(o);
        for (int i = 0; i < frames && (action < 0 || pirrel->action == action); ++i) {
            harness.Step();
            std::set<PirrelObject*> now;
            for (int16_t s : sequences)
                for (PirrelObject* o : Objects(object, s)) {
                    now.insert(o);
                    if (before.count(o) == 0)
                        made.push_back(o->P(0));
                }
            before = now;
        }
        return made;
    }

    StubBattleManager manager;
};

TEST_F(PirrelStory, EachCardGroupDeclaresThenPlaysItsPattern) {
    struct Case {
        int16_t card;
        std::vector<int16_t> expected;  // in this order among what she runs
    };
    const Case cases[] = {
        {0, {770, 701, 710}},
        {3, {770, 701, 710}},
        {8, {770, 730}},
        {12, {770, 740}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        const std::vector<int16_t> actions = ActionsOver(900);
        EXPECT_TRUE(test_support::RunsInOrder(actions, c.expected));
        EXPECT_EQ(pirrel->storyCardDeclared, 1);
    }
    // Cards 8..11 jump between spirals; cards 4..7 throw their volleys from the ground or a hover.
    Prepare(8);
    std::vector<int16_t> actions = ActionsOver(900);
    EXPECT_TRUE(test_support::HasAction(actions, 702) || test_support::HasAction(actions, 703));
    Prepare(4);
    actions = ActionsOver(900);
    EXPECT_TRUE(test_support::RunsInOrder(actions, {770}));
    EXPECT_TRUE(test_support::HasAction(actions, 720) || test_support::HasAction(actions, 721));
}

// Without a card she only clears her input; cards 16..19 ask for the shared 750 through the
// special-command word; cards 248..255 hand her to her ordinary computer player out of the idle.
TEST_F(PirrelStory, OtherHeadCardsAskForTheFinalActionOrHandHerOver) {
    Prepare(-1);
    pirrel->UpdateStoryComputerInput();
    EXPECT_EQ(pirrel->specialCommands, 0u);
    EXPECT_EQ(pirrel->action, kActionStoryIdle);
    Prepare(17);
    pirrel->UpdateStoryComputerInput();
    EXPECT_EQ(pirrel->specialCommands, 750u);
    // Standing in her story pose, her move starter takes the request.
    Prepare(17);
    EXPECT_TRUE(test_support::HasAction(ActionsOver(60), 750)) << "the shared 750 starts";
    Prepare(250);
    pirrel->UpdateStoryComputerInput();
    EXPECT_EQ(pirrel->action, kActionStand);
}

// A hurt story opponent forgets her pattern and declares again at full life once free.
TEST_F(PirrelStory, AHitMakesHerDeclareAgainAtFullLife) {
    Prepare(0);
    ActionsOver(60);
    pirrel->life = 5000;
    pirrel->SetAction(51);
    const std::vector<int16_t> actions = ActionsOver(600);
    EXPECT_TRUE(test_support::RunsInOrder(actions, {770}));
    EXPECT_EQ(pirrel->life, pirrel->maxLife);
}

// 720 throws two rings of arcing missiles (three rings at difficulty 3); an unknown difficulty
// throws none.
TEST_F(PirrelStory, TheRingVolleyGrowsWithTheDifficulty) {
    const size_t expected[] = {6, 8, 10, 18, 0};
    for (int32_t difficulty = 0; difficulty <= 4; ++difficulty) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Prepare(-1);
        pirrel->SetAction(720);
        EXPECT_EQ(ObjectsMade(901, {0, 3}, 60, 720).size(), expected[difficulty]);
    }
}

// The mount's fan at the far side: two shots at 170 and 190 degrees at difficulty 0, six from 120 to
// 220 at difficulty 3; she rides the mount across and comes down into the idle.
TEST_F(PirrelStory, TheChargeRidesAcrossAndItsFanFollowsTheDifficulty) {
    struct Case {
        int32_t difficulty;
        std::vector<float> angles;
    };
    const Case cases[] = {{0, {170.0f, 190.0f}}, {3, {120.0f, 140.0f, 160.0f, 180.0f, 200.0f, 220.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        BattleStateInstance.difficulty = c.difficulty;
        Prepare(-1);
        pirrel->SetAction(710);
        const std::vector<float> angles = ObjectsMade(900, {3}, 1200, 710);
        EXPECT_EQ(pirrel->action, kActionStoryIdle) << "the charge came to its end";
        ASSERT_GE(angles.size(), c.angles.size());
        EXPECT_EQ(std::vector<float>(angles.begin(), angles.begin() + static_cast<long>(c.angles.size())), c.angles);
    }
}

// The mount carries her across by its speed each frame, but not while she is in hit-stop: she and
// her mount hold their place, and ride on after it.
TEST_F(PirrelStory, TheMountHoldsItsPlaceWhileSheIsInHitStop) {
    BattleStateInstance.difficulty = 3;
    Prepare(-1);
    pirrel->SetAction(710);
    PirrelObject* mount = nullptr;
    for (int i = 0; i < 300 && mount == nullptr; ++i) {
        harness.Step();
        const bool riding = pirrel->action == 710 && (pirrel->sequenceIndex == 1 || pirrel->sequenceIndex == 2);
        if (riding && !Objects(900, 0).empty())
            mount = Objects(900, 0).front();
    }
    ASSERT_NE(mount, nullptr);
    const float step = mount->P(1) * static_cast<float>(mount->direction);
    ASSERT_NE(step, 0.0f);
    const float x = mount->x;
    pirrel->hitStop = 1;
    harness.Step();
    ASSERT_NE(mount->alive, 0);
    EXPECT_FLOAT_EQ(mount->x, x) << "a frame of her hit-stop";
    EXPECT_FLOAT_EQ(pirrel->x, x);
    harness.Step();
    ASSERT_NE(mount->alive, 0);
    EXPECT_FLOAT_EQ(mount->x, x + step) << "the frame after";
}

// The dash back of the charge ends at the wall behind her, or where the opponent pinned against
// that wall holds her back: it never runs on for good.
TEST_F(PirrelStory, TheChargesDashBackEndsWhereTheOpponentHoldsHerBack) {
    BattleStateInstance.difficulty = 3;
    Prepare(-1);
    dummy->x = 60.0f;
    pirrel->x = 900.0f;
    pirrel->direction = -1;
    pirrel->SetAction(710);
    const std::vector<int16_t> actions = ActionsOver(1500);
    EXPECT_TRUE(test_support::RunsInOrder(actions, {710, kActionStoryIdle})) << "the charge came to its end";
}

// The tornado of 730 under difficulty 1 hits for 320 frames, turning at the stage sides.
TEST_F(PirrelStory, TheTornadoHitsForItsTimeBetweenTheStageSides) {
    BattleStateInstance.difficulty = 1;
    Prepare(-1);
    pirrel->SpawnObject(902, 200.0f, 0.0f, -1, 1, 0.0f, 15.0f, 0.0f);
    ASSERT_EQ(Objects(902).size(), 1u);
    PirrelObject& tornado = *Objects(902).front();
    int hitting = 0;
    float least = 1280.0f;
    for (int i = 0; i < 800 && tornado.alive != 0 && tornado.sequenceIndex <= 1; ++i) {
        harness.Step();
        hitting += tornado.sequenceIndex == 1 ? 1 : 0;
        least = std::min(least, tornado.x);
    }
    EXPECT_NEAR(hitting, 321, 1);
    EXPECT_EQ(tornado.direction, 1) << "it turned at the left side";
    EXPECT_GE(least, 30.0f);
    EXPECT_LE(least, 40.0f);
}

// 740: ten volleys at intervals of 60, 55, ..., 15 frames, then the second phase.
TEST_F(PirrelStory, TheBarrageEntersItsSecondPhaseAfterTenVolleys) {
    BattleStateInstance.difficulty = 2;
    Prepare(-1);
    pirrel->SetAction(740);
    ASSERT_TRUE(StepUntilSequence(1));
    int frames = 0;
    size_t volleys = 0;
    std::vector<PirrelObject*> before;
    while (frames < 600 && pirrel->sequenceIndex == 1) {
        harness.Step();
        ++frames;
        const std::vector<PirrelObject*> now = Objects(903, 1);
        for (PirrelObject* o : now)
            volleys += std::find(before.begin(), before.end(), o) == before.end() ? 1 : 0;
        before = now;
    }
    EXPECT_EQ(pirrel->sequenceIndex, 2);
    EXPECT_EQ(volleys, 10u);
    EXPECT_EQ(frames, 60 + 55 + 50 + 45 + 40 + 35 + 30 + 25 + 20 + 15);
    EXPECT_EQ(pirrel->actionCounters[4], 60);
}

// The second phase's countdowns are 16-bit and wrap: the last volley fires only when the countdown,
// lowered from 0, comes round to 0 again.
TEST_F(PirrelStory, TheBarragesCountdownsWrapRoundTheirSixteenBits) {
    BattleStateInstance.difficulty = 0;
    Prepare(-1);
    pirrel->SetAction(740);
    pirrel->SetSequence(2);
    pirrel->actionCounters[2] = 100;
    pirrel->actionCounters[3] = -32768;
    pirrel->actionCounters[4] = 60;
    harness.Step();
    EXPECT_EQ(pirrel->actionCounters[3], 32767);
    EXPECT_TRUE(Objects(903, 2).empty());
    pirrel->actionCounters[3] = 1;
    harness.Step();
    EXPECT_EQ(pirrel->actionCounters[4], 50);
    EXPECT_EQ(pirrel->actionCounters[3], 50);
    ASSERT_EQ(Objects(903, 2).size(), 1u);
    EXPECT_FLOAT_EQ(Objects(903, 2).front()->P(1), 180.0f) << "200 held at 180";
}

TEST_F(PirrelStory, ScenarioCodesPlaceAndPoseHerAndAnUnknownCodeIsDone) {
    struct Case {
        int32_t code;
        int16_t action;  // -1: unchanged
        float x;         // -1: not checked
        float y;
    };
    const Case cases[] = {
        {1, -1, 100.0f, 0.0f},    {3, -1, -1.0f, -1.0f},     {4, -1, -1.0f, -1.0f},  {5, 0, 0.0f, 0.0f},
        {6, 790, 480.0f, 800.0f}, {9, 795, 100.0f, 2.0f},    {11, -1, -1.0f, -1.0f}, {50, 797, 360.0f, 600.0f},
        {52, 791, -1.0f, -1.0f},  {101, 798, 920.0f, 600.0f}, {103, -1, -1.0f, -1.0f}, {110, 796, -1.0f, -1.0f},
        {113, -1, -1.0f, -1.0f},  {120, 796, 100.0f, 0.0f},  {42, -1, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(200);
        const int16_t before = pirrel->action;
        EXPECT_FALSE(pirrel->HandleScenarioCommand(c.code));
        EXPECT_EQ(pirrel->action, c.action < 0 ? before : c.action);
        if (c.x >= 0.0f) {
            EXPECT_FLOAT_EQ(pirrel->x, c.x);
            EXPECT_FLOAT_EQ(pirrel->y, c.y);
        }
    }
    // The pan: code 1 pins the camera 640 high over the stage's middle and snaps it there (unlike
    // the fighters whose opening pins it at height 0); code 2 after it is busy 186 times and done
    // on its 187th call.
    Prepare(200);
    CCameraInstance.centreX = 200.0f;
    pirrel->HandleScenarioCommand(1);
    EXPECT_EQ(CCameraInstance.forceYEnabled, 1);
    EXPECT_FLOAT_EQ(CCameraInstance.forcedY, 640.0f);
    EXPECT_FLOAT_EQ(CCameraInstance.centreX, 640.0f) << "snapped";
    int busy = 0;
    while (busy < 400 && pirrel->HandleScenarioCommand(2))
        ++busy;
    EXPECT_EQ(busy, 186);
    // The waits: 7 and 51 until she stands, 102, 106, 111 and 121 until she idles in her story pose.
    pirrel->SetAction(kActionStoryIdle);
    for (int32_t code : {7, 51})
        EXPECT_TRUE(pirrel->HandleScenarioCommand(code));
    for (int32_t code : {102, 106, 111, 121})
        EXPECT_FALSE(pirrel->HandleScenarioCommand(code));
    pirrel->SetAction(kActionStand);
    EXPECT_FALSE(pirrel->HandleScenarioCommand(7));
    EXPECT_TRUE(pirrel->HandleScenarioCommand(121));
}

// 791 poses until its sequence 2 (code 53 waits for it), with its dust, streak and ring.
TEST_F(PirrelStory, TheEntrancePoseReachesItsStreakForCode53) {
    Prepare(200);
    EXPECT_FALSE(pirrel->HandleScenarioCommand(52));
    int frames = 0;
    while (frames < 200 && pirrel->HandleScenarioCommand(53)) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(pirrel->action, 791);
    EXPECT_GE(pirrel->sequenceIndex, 2);
    EXPECT_EQ(Objects(997).size(), 1u);
    EXPECT_GE(Objects(821).size(), 6u);
}

// The drops land on their marks: 797 stands at 480, 798 idles at 800.
TEST_F(PirrelStory, TheDropsLandOnTheirMarks) {
    struct Case {
        int32_t code;
        float mark;
        int16_t after;
    };
    for (const Case c : {Case{50, 480.0f, kActionStand}, Case{101, 800.0f, kActionStoryIdle}}) {
        SCOPED_TRACE(c.code);
        Prepare(200);
        pirrel->HandleScenarioCommand(c.code);
        for (int i = 0; i < 400 && (pirrel->action == 797 || pirrel->action == 798); ++i)
            harness.Step();
        EXPECT_EQ(pirrel->action, c.after);
        EXPECT_FLOAT_EQ(pirrel->x, c.mark);
        EXPECT_FLOAT_EQ(pirrel->y, 0.0f);
    }
}

// Each story attack, started in a match, hurts the opponent through the battle's hit resolution.
using PirrelStoryAttacksInAMatch = test_support::FighterMatchArena<Pirrel>;

TEST_F(PirrelStoryAttacksInAMatch, EachStoryAttackHurtsTheOpponent) {
    for (const int16_t attack : {710, 720, 721, 730, 740}) {
        SCOPED_TRACE(attack);
        Begin();
        BattleStateInstance.difficulty = 3;
        Pirrel& pirrel = Side(0);
        pirrel.x = 400.0f;
        Side(1).x = 700.0f;
        pirrel.SetAction(attack);
        EXPECT_TRUE(HurtWithin(1500));
    }
    BattleStateInstance.difficulty = 0;
}

TEST_F(StoryStageRun, AStageAgainstTheStoryPirrelRunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Pirrel>, {0, 4, 8});
    EXPECT_EQ(actions.count(710), 1u) << "she charged on her mount";
}

}  // namespace
}  // namespace pirrel_test
