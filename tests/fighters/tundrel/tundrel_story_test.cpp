// Tundrel as the story opponent: each card group declares (770) and then runs its pattern; the
// giant form steered by his story player; his scenario codes (the camera pan, the drops and their
// waits; an unknown code is done).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "fighter/character_factory.h"
#include "support/action_trace.h"
#include "support/story_stage_run.h"
#include "tundrel_story_fixture.h"

namespace tundrel_test {
namespace {

TEST_F(TundrelStory, EachCardGroupDeclaresThenRunsItsPattern) {
    struct Case {
        int16_t card;
        std::vector<int16_t> moves;  // in order, after the declaration
    };
    const Case cases[] = {
        {2, {770, 710, 701, 711, 701}}, {5, {770, 720, 701, 720}}, {9, {770, 730}}, {13, {770, 740}}, {17, {770, 750, 751}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        const std::vector<int16_t> actions = ActionsOver(900);
        EXPECT_TRUE(test_support::RunsInOrder(actions, c.moves));
        EXPECT_EQ(tundrel->storyCardDeclared, 1);
    }
}

// The chase of 740 begins in the very frame its wait ends: in that frame it already counts its
// first hunting frame and speeds up toward the opponent ahead of him.
TEST_F(TundrelStory, TheChaseRunsFromTheFrameItsWaitEnds) {
    Prepare(13);
    bool started = false;
    for (int i = 0; i < 600 && !started; ++i) {
        harness.Step();
        started = tundrel->action == 740 && tundrel->sequenceIndex == 1 && tundrel->actionValues[0] == -1.0f;
    }
    ASSERT_TRUE(started);
    EXPECT_EQ(tundrel->actionCounters[0], 1);
    EXPECT_FLOAT_EQ(tundrel->actionValues[1], 0.25f);
}

// Steered as a giant by his story player, he walks, leaps and strikes.
TEST_F(TundrelStory, HisStoryPlayerSteersTheGiant) {
    Prepare(9);
    std::set<int16_t> sequences;
    for (int i = 0; i < 900; ++i) {
        harness.Step();
        if (tundrel->action == 730)
            sequences.insert(tundrel->sequenceIndex);
    }
    EXPECT_GT(sequences.count(2) + sequences.count(4), 0u) << "he walks or leaps";
    EXPECT_GT(sequences.count(7) + sequences.count(9), 0u) << "he strikes";
}

// The growth throws the flash and the ring of debris 920, which drift off and fade away.
TEST_F(TundrelStory, TheGiantsGrowthThrowsDebrisThatFades) {
    Prepare(-1);
    tundrel->SetAction(730);
    for (int i = 0; i < 60 && Objects(920).empty(); ++i)
        harness.Step();
    ASSERT_EQ(Objects(920).size(), 9u) << "the flash and eight pieces";
    const float startX = Objects(920, 2).front()->x;
    harness.Step();
    EXPECT_NE(Objects(920, 2).front()->x, startX) << "the debris drifts";
    for (int i = 0; i < 300 && !Objects(920).empty(); ++i)
        harness.Step();
    EXPECT_TRUE(Objects(920).empty()) << "all faded";
}

TEST_F(TundrelStory, HisScenarioCodesAndAnUnknownOneIsDone) {
    struct Case {
        int32_t code;
        int16_t action;  // the action set (-1: none)
        bool busy;
    };
    const Case cases[] = {
        {9, 797, false},   {50, 797, false}, {101, 798, false}, {105, 795, false}, {110, 796, false},
        {8, 139, false},   {5, 0, false},    {6, 790, false},   {51, -1, true},    {102, -1, true},
        {106, -1, true},   {7, -1, true},    {111, -1, true},   {107, -1, false},  {4242, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(-1);
        tundrel->SetAction(300);
        EXPECT_EQ(tundrel->HandleCharacterScenarioCommand(c.code), c.busy);
        if (c.action >= 0)
            EXPECT_EQ(tundrel->action, c.action);
    }
    // 105 drops him 250 behind the opponent, facing it.
    Prepare(-1);
    dummy->x = 600.0f;
    dummy->direction = 1;
    tundrel->HandleCharacterScenarioCommand(105);
    EXPECT_EQ(tundrel->actionValues[1], 850.0f);
    EXPECT_EQ(tundrel->direction, -1);
    // The pan: code 2 after code 1 is busy on 186 calls, done on the 187th.
    Prepare(-1);
    EXPECT_FALSE(tundrel->HandleCharacterScenarioCommand(1));
    int calls = 1;
    while (tundrel->HandleCharacterScenarioCommand(2) && calls < 400)
        ++calls;
    EXPECT_EQ(calls, 187);
}

// A jump-in lands with its debris and waits in its sequence 3 until code 107 lets it go: 797 stands
// him, 798 leaves him in the story idle.
TEST_F(TundrelStory, TheJumpInsWaitForTheirRelease) {
    for (const auto& [code, next] : {std::pair{50, int16_t{0}}, {101, int16_t{700}}}) {
        SCOPED_TRACE(code);
        Prepare(-1);
        tundrel->HandleCharacterScenarioCommand(code);
        const int16_t jump = tundrel->action;
        for (int i = 0; i < 300 && tundrel->HandleCharacterScenarioCommand(code + 1); ++i)
            harness.Step();
        ASSERT_EQ(tundrel->action, jump);
        ASSERT_EQ(tundrel->sequenceIndex, 3);
        EXPECT_EQ(tundrel->y, 0.0f);
        EXPECT_FALSE(Objects(811).empty()) << "the landing's debris";
        // The last of the ten pieces (304..343 degrees) falls behind him, and its side is kept.
        EXPECT_EQ(tundrel->actionCounters[0], -1);
        for (int i = 0; i < 60; ++i)
            harness.Step();
        EXPECT_EQ(tundrel->sequenceIndex, 3) << "still waiting";
        tundrel->HandleCharacterScenarioCommand(107);
        for (int i = 0; i < 120 && tundrel->action == jump; ++i)
            harness.Step();
        EXPECT_EQ(tundrel->action, next);
    }
}

// The giant's footfalls (frames 3 and 7 of his walk) kick up six pieces each, all in front of him.
TEST_F(TundrelStory, TheGiantsFootfallsKickUpDebrisInFront) {
    Prepare(-1);
    tundrel->SetAction(730);
    for (int i = 0; i < 120 && tundrel->sequenceIndex != 1; ++i)
        harness.Step();
    ASSERT_EQ(tundrel->sequenceIndex, 1);
    for (int i = 0; i < 300 && !Objects(920).empty(); ++i)
        harness.Step();
    ASSERT_TRUE(Objects(920).empty()) << "the growth's debris faded";
    tundrel->SetSequence(2);
    for (int i = 0; i < 400 && tundrel->action == 730 && !(tundrel->sequenceIndex == 2 && tundrel->frameIndex == 7); ++i)
        harness.Step();
    const std::vector<TundrelObject*> pieces = Objects(920);
    EXPECT_EQ(pieces.size(), 12u);
    for (TundrelObject* piece : pieces)
        EXPECT_EQ(piece->layer, 1) << "angle " << piece->P(0);
    // So does the wave's debris, 420 ahead at frame 10 of his sequence 7.
    tundrel->SetSequence(1);
    for (int i = 0; i < 300 && !Objects(920).empty(); ++i)
        harness.Step();
    ASSERT_TRUE(Objects(920).empty());
    tundrel->SetSequence(7);
    for (int i = 0; i < 400 && tundrel->action == 730 && !(tundrel->sequenceIndex == 7 && tundrel->frameIndex == 10); ++i)
        harness.Step();
    const std::vector<TundrelObject*> wave = Objects(920);
    EXPECT_EQ(wave.size(), 8u);
    for (TundrelObject* piece : wave)
        EXPECT_EQ(piece->layer, 1) << "angle " << piece->P(0);
}

// The descent 795 lands in a ring of eight rising sparks, all drawn in front of him whatever
// their angle.
TEST_F(TundrelStory, TheDescentLandsInARingOfSparksInFront) {
    Prepare(-1);
    dummy->x = 600.0f;
    tundrel->HandleCharacterScenarioCommand(105);
    for (int i = 0; i < 400 && tundrel->action == 795 && tundrel->sequenceIndex == 0; ++i)
        harness.Step();
    ASSERT_EQ(tundrel->action, 795);
    ASSERT_EQ(tundrel->sequenceIndex, 1);
    int ring = 0;
    for (TundrelObject* spark : Objects(999)) {
        if (spark->P(2) != 0.0f)
            continue;  // a falling spark of the descent itself
        ++ring;
        EXPECT_EQ(spark->layer, 1) << "angle " << spark->P(0);
    }
    EXPECT_EQ(ring, 8);
}

TEST_F(StoryStageRun, AStageAgainstTheStoryTundrelRunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Tundrel>, {0, 4, 8, 12});
    EXPECT_EQ(actions.count(710), 1u) << "he called his drawing vortex";
}

}  // namespace
}  // namespace tundrel_test
