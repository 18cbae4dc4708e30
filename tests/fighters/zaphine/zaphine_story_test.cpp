// Zaphine as the story opponent: her story computer player's patterns by head card, the
// declaration that a hit makes her repeat, the scenario codes of her story scenes, and a story
// stage against her run to its end.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/action_trace.h"
#include "battle/battle_state.h"
#include "game/save/score_data.h"
#include "game/game_mode.h"
#include "support/story_stage_run.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
namespace {

// Puts her under story computer control from the start and lets the stub manager resolve hits.
// SetUp asserts the control mode because the patterns below come from that computer player; with
// another mode a failed pattern would say nothing about her story play.
struct ZaphineStory : ZaphineFixture {
    void SetUp() override {
        ZaphineFixture::SetUp();
        Start(9, kControlStoryComputer);
        harness.ResolveHitsWith(&manager);
        ASSERT_EQ(zaphine->controlMode, kControlStoryComputer);
    }
    void TearDown() override {
        // The battle state is a global that outlives the test, so difficulty goes back to 0 before
        // the next test reads it.
        BattleStateInstance.difficulty = 0;
        ZaphineFixture::TearDown();
    }

    // The head card, standing in story idle at x 300 facing the opponent at 800, nothing declared.
    void Prepare(int16_t card) {
        test_support::StandInStoryIdle(*zaphine, *dummy, card);
        // A flag left at 1 by the previous card would count as already declared. Clearing it makes
        // one fighter reusable for a whole table of cards, each starting with a fresh declaration.
        zaphine->storyCardDeclared = 0;
    }

    // The actions she runs in the next `frames` frames, in order, each run once.
    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *zaphine, frames); }

    static bool Has(const std::vector<int16_t>& actions, int16_t id) { return test_support::HasAction(actions, id); }

    // SetUp gives the harness this object's address, so it must be a member that lasts as long as
    // the frames being run, not a local of SetUp.
    StubBattleManager manager;
};

TEST_F(ZaphineStory, EachCardGroupDeclaresThenRunsItsPattern) {
    struct Case {
        int16_t card;
        std::vector<int16_t> expected;  // in this order among what she runs
    };
    // Cards 0 and 3 share one pattern, 4 and 7 the next, 12 and 15 the last. A repeated id, as in
    // 701, 710, 701, asks for the pattern to come round again after its middle action. Card 8 has
    // its own test because its action can differ from round to round.
    const Case cases[] = {
        {0, {770, 701, 710, 701}}, {3, {770, 701, 710}}, {4, {770, 720, 721, 720}}, {7, {770, 720, 721}},
        {12, {740, 741}},     {15, {740, 741}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        const std::vector<int16_t> actions = ActionsOver(900);
        // Other actions may lie between the expected ones; the order is what counts. A failure
        // here ends the loop, and the trace names the card it stopped at.
        ASSERT_TRUE(test_support::RunsInOrder(actions, c.expected));
        EXPECT_EQ(zaphine->life, zaphine->maxLife);
        EXPECT_EQ(zaphine->storyCardDeclared, 1);
    }
}

TEST_F(ZaphineStory, TheBarrageCardsPickEitherBarrageAndKeepFacingTheOpponent) {
    std::set<int16_t> barrages;
    // Which barrage comes up may differ between rounds, so the ids are gathered over six of them.
    // The set keeps one copy of an id, and a final size of 2 means that both 730 and 731 were
    // seen.
    for (int round = 0; round < 6; ++round) {
        Prepare(8);
        const std::vector<int16_t> actions = ActionsOver(400);
        ASSERT_TRUE(Has(actions, 770));
        for (int16_t id : {730, 731})
            if (Has(actions, id))
                barrages.insert(id);
        // Prepare puts the opponent on her right. Moving it 200 to her left means that a single
        // step has to turn her to -1.
        dummy->x = zaphine->x - 200.0f;
        harness.Step();
        EXPECT_EQ(zaphine->direction, -1) << "she turns every frame";
    }
    EXPECT_EQ(barrages.size(), 2u);
}

TEST_F(ZaphineStory, WithoutCardsSheOnlyLetsGoAndAgainstAKnockedOutOpponentSheThrowsNoLances) {
    Prepare(0);
    zaphine->hand.clear();
    zaphine->cardsInHand = 0;
    // Stick and button start as if held, so the zeros checked below show that she lets go of them
    // rather than that they were never pressed.
    zaphine->stickX = 1;
    zaphine->buttons[0] = 5;
    const std::vector<int16_t> idle = ActionsOver(60);
    EXPECT_EQ(idle, std::vector<int16_t>{kActionStoryIdle});
    EXPECT_EQ(zaphine->stickX, 0);
    EXPECT_EQ(zaphine->buttons[0], 0);

    Prepare(0);
    // State 2 with the opponent at 0 life: one step has to take her back to state 1 without
    // starting 710, the lance action that cards 0 and 3 reach.
    zaphine->fighterCounters[Zaphine::kCpuState] = 2;
    dummy->life = 0;
    harness.Step();
    EXPECT_EQ(zaphine->fighterCounters[Zaphine::kCpuState], 1);
    EXPECT_NE(zaphine->action, 710);

    // Card 250 has no story pattern, so control falls to the ordinary computer player and no
    // declaration (770) may follow in the next 120 frames.
    Prepare(250);
    harness.Step();
    EXPECT_NE(zaphine->action, kActionStoryIdle) << "the ordinary computer player stands her up";
    EXPECT_FALSE(Has(ActionsOver(120), 770));
}

TEST_F(ZaphineStory, AHitMakesHerDeclareAgainAtFullLifeAndTheCardCountsOneChallengeTry) {
    SetGameModeForTesting(kModeStory);
    CScoreData& score = *GetScoreData();
    dummy->characterId = 0;
    auto& records = score.challengeRecords[0];
    records.push_back(ChallengeRecord{zaphine->characterId, 0, 4, 0, 0, 0});
    // The position is kept so that the same record can be checked twice and then taken out again
    // without touching records that were there before.
    const size_t record = records.size() - 1;
    Prepare(4);
    ActionsOver(30);
    EXPECT_EQ(records[record].tries, 1);
    ASSERT_EQ(zaphine->fighterCounters[Zaphine::kCpuState], 1);
    // Action 60 stands in for being hit; no real hit is resolved. Life drops to 100 so that the
    // refill to full by the second declaration can be seen.
    zaphine->SetAction(60);
    zaphine->life = 100;
    harness.Step();
    EXPECT_EQ(zaphine->fighterCounters[Zaphine::kCpuState], 0);
    EXPECT_TRUE(Has(ActionsOver(300), 770));
    EXPECT_EQ(zaphine->life, zaphine->maxLife);
    EXPECT_EQ(records[record].tries, 1) << "declared again, counted once";
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(record));
    SetGameModeForTesting(kModeVersusPlayers);
}

// The return value tells the scene script whether to wait: true means still busy, false means
// done. An unknown code such as 12345 must return false and leave her action alone, or a scene
// would hang on it.
TEST_F(ZaphineStory, ScenarioCodesPlaceAndPoseHerAndAnUnknownCodeIsDone) {
    struct Case {
        int32_t code;
        int16_t action;  // -1: unchanged
        float x;         // -1: not checked
        float y;
    };
    const Case cases[] = {
        {3, -1, -1.0f, -1.0f},      {4, -1, -1.0f, -1.0f},      {5, 0, 0.0f, 0.0f},      {6, 790, 480.0f, 800.0f},
        {9, 797, 100.0f, 2.0f},     {11, -1, -1.0f, -1.0f},     {50, 797, 70.0f, 240.0f}, {101, 798, 1218.0f, 240.0f},
        {110, 796, -1.0f, -1.0f},   {113, -1, -1.0f, -1.0f},    {12345, -1, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(200);
        const int16_t before = zaphine->action;
        EXPECT_FALSE(zaphine->HandleScenarioCommand(c.code));
        EXPECT_EQ(zaphine->action, c.action < 0 ? before : c.action);
        // Because -1 marks an unchecked position, a mark of 0, as for code 5, is still compared.
        if (c.x >= 0.0f) {
            EXPECT_FLOAT_EQ(zaphine->x, c.x);
            EXPECT_FLOAT_EQ(zaphine->y, c.y);
        }
    }
    EXPECT_EQ(zaphine->sequenceIndex, 0);
    // 105: down from above, 250 behind the opponent, facing it.
    Prepare(200);
    // The opponent stands at 800 with direction -1, so she is placed at 800 - 250 = 550 and takes
    // the opposite direction, 1.
    dummy->direction = -1;
    EXPECT_FALSE(zaphine->HandleScenarioCommand(105));
    EXPECT_EQ(zaphine->action, 795);
    EXPECT_FLOAT_EQ(zaphine->x, 550.0f);
    EXPECT_FLOAT_EQ(zaphine->y, 960.0f);
    EXPECT_EQ(zaphine->direction, 1);
    // The waits: 7 and 51 until she stands, 102, 106 and 111 until she idles in her story pose.
    zaphine->SetAction(kActionStoryIdle);
    // The two groups of waits are checked from both sides: in story idle 7 and 51 are busy while
    // 102, 106 and 111 are done, and in the plain stand 7 is done while 102 is busy.
    for (int32_t code : {7, 51})
        EXPECT_TRUE(zaphine->HandleScenarioCommand(code));
    for (int32_t code : {102, 106, 111})
        EXPECT_FALSE(zaphine->HandleScenarioCommand(code));
    zaphine->SetAction(kActionStand);
    EXPECT_FALSE(zaphine->HandleScenarioCommand(7));
    EXPECT_TRUE(zaphine->HandleScenarioCommand(102));
    EXPECT_FALSE(zaphine->HandleScenarioCommand(121)) << "not one of her waits";
    // 103 switches the sparkle emitter on for 180 frames.
    EXPECT_FALSE(zaphine->HandleScenarioCommand(103));
    EXPECT_EQ(zaphine->ambientSparkle, 1);
    EXPECT_EQ(zaphine->ambientSparkleTimer, 180);
    // 8 lays her down beside a prop that stays, as scenery that hurts nobody; neither 8 nor the
    // code that lets other fighters' props go on touches the story signal.
    zaphine->storySignal = 1;
    EXPECT_FALSE(zaphine->HandleScenarioCommand(8));
    EXPECT_EQ(zaphine->action, 139);
    EXPECT_EQ(zaphine->storySignal, 1);
    // The signal is 1 before code 8 and 0 before code 190, so a clear by the first or a set by the
    // second would show.
    zaphine->storySignal = 0;
    EXPECT_FALSE(zaphine->HandleScenarioCommand(190));
    EXPECT_EQ(zaphine->storySignal, 0);
    ASSERT_EQ(Objects(999).size(), 1u);
    // After 600 frames the prop must still be there with no hits to give. The size is asserted
    // again first because the next line indexes the list.
    harness.Step(600);
    ASSERT_EQ(Objects(999).size(), 1u);
    EXPECT_EQ(Objects(999)[0]->hitCounter, 0);
}

TEST_F(ZaphineStory, TheCameraPanOfCodesOneAndTwoIsBusyUntilItsHundredAndEightySeventhCall) {
    Prepare(200);
    EXPECT_FALSE(zaphine->HandleScenarioCommand(1));
    int busy = 0;
    // The call that returns false is not counted, so 186 busy calls mean that the 187th ends the
    // pan. The limit of 1000 keeps a pan that never ends from hanging the test.
    while (zaphine->HandleScenarioCommand(2) && busy < 1000)
        ++busy;
    EXPECT_EQ(busy, 186);
    EXPECT_EQ(zaphine->actionCounters[0], 0);
    EXPECT_FALSE(zaphine->HandleScenarioCommand(3));
}

TEST_F(ZaphineStory, TheWalkInsStopAtTheirMarksAndTheDropInLands) {
    struct Case {
        int32_t code;
        float stop;
        int16_t after;
    };
    for (const Case c : {Case{50, 480.0f, kActionStand}, Case{101, 800.0f, kActionStoryIdle}}) {
        SCOPED_TRACE(c.code);
        Prepare(200);
        // She has to face the way she walks: code 50 starts at 70 and goes right to 480, code 101
        // starts at 1218 and goes left to 800.
        zaphine->direction = c.code == 50 ? 1 : -1;
        zaphine->HandleScenarioCommand(c.code);
        const int16_t walk = zaphine->action;
        RunWhile(walk, 400);
        EXPECT_EQ(zaphine->action, c.after);
        EXPECT_FLOAT_EQ(zaphine->x, c.stop);
        EXPECT_FLOAT_EQ(zaphine->y, 0.0f);
    }
    Prepare(200);
    zaphine->HandleScenarioCommand(105);
    RunWhile(795, 400);
    EXPECT_EQ(zaphine->action, kActionStoryIdle);
    EXPECT_FLOAT_EQ(zaphine->y, 0.0f);
}

}  // namespace
}  // namespace zaphine_test

namespace zaphine_test {
namespace {

// Her hand holds her own story cards (the lances, the dive, the barrage, the hover).
TEST_F(StoryStageRun, AStageAgainstTheStoryZaphineRunsToItsEnd) {
    // One card from each group of four is in her hand. Seeing 710 shows that the pattern of card 0
    // got as far as the throw during the stage.
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Zaphine>, {0, 4, 8, 12});
    EXPECT_EQ(actions.count(710), 1u) << "she threw her lances";
}

}  // namespace
}  // namespace zaphine_test
