// Clovan as a story opponent: each group of story cards declares and runs its routine, the bullet
// phase's rings and bursts by the difficulty, the storm's jumps and the chase's end, her scenario
// codes as a table, each story attack hurting the opponent in a match, and a story stage against
// her run to its end.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "fighter/character_factory.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_object.h"
#include "support/action_trace.h"
#include "support/fighter_match_arena.h"
#include "support/fighter_object_arena.h"
#include "support/story_stage_run.h"
#include "support/stub_battle_manager.h"
#include "support/system_sound_log.h"

namespace clovan_test {
namespace {

struct ClovanStory : test_support::FighterObjectArena<Clovan, ClovanObject> {
    void SetUp() override {
        FighterObjectArena::SetUp();
        clovan = &StartVersusDummy("clovan", 9, kControlStoryComputer);
        harness.ResolveHitsWith(&manager);
        ASSERT_EQ(clovan->controlMode, kControlStoryComputer);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        FighterObjectArena::TearDown();
    }

    // The head card, standing in story idle at x 300 facing the opponent at 800, nothing declared.
    void Prepare(int16_t card) {
        test_support::StandInStoryIdle(*clovan, *dummy, card);
        clovan->storyCardDeclared = 0;
    }

    Clovan* clovan = nullptr;
    StubBattleManager manager;
};

TEST_F(ClovanStory, EachCardGroupDeclaresThenRunsItsRoutine) {
    struct Case {
        int16_t card;
        std::vector<int16_t> expected;  // in this order among what she runs
    };
    const Case cases[] = {
        {0, {770, 710, 701, 710}},
        {4, {770, 701, 720, 701}},
        {8, {770, 730}},
        {12, {740}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        const std::vector<int16_t> actions = test_support::ActionsOver(harness, *clovan, 1500);
        EXPECT_TRUE(test_support::RunsInOrder(actions, c.expected));
        EXPECT_EQ(clovan->storyCardDeclared, 1);
    }
}

// Under difficulties 0 and 1 every jump before her storm is the short one (mode 0); above them
// she also jumps at the opponent or toward the middle, and each storm takes its jump's mode.
TEST_F(ClovanStory, TheStormsJumpIsTheShortOneUnderTheLowDifficulties) {
    for (const int32_t difficulty : {0, 1, 3}) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Prepare(4);
        std::set<int16_t> modes;
        std::set<float> patterns;  // of the storms' emitters
        int storms = 0;
        for (int frame = 0; frame < 3000; ++frame) {
            const int16_t before = clovan->action;
            harness.Step();
            if (clovan->action == 720 && before != 720) {
                ++storms;
                modes.insert(clovan->fighterCounters[4]);
            }
            for (ClovanObject* emitter : Objects(910, 0))
                patterns.insert(emitter->P(1));
        }
        EXPECT_GE(storms, 3);
        if (difficulty <= 1)
            EXPECT_EQ(modes, std::set<int16_t>{0});
        else
            EXPECT_GT(modes.size(), 1u);
        std::set<float> expected;
        for (const int16_t mode : modes)
            expected.insert(static_cast<float>(mode));
        EXPECT_EQ(patterns, expected) << "each storm takes its jump's mode";
    }
}

// The chase steers for 360 frames (sequences 7..10) and ends in the story fall 704.
TEST_F(ClovanStory, TheChaseEndsInTheStoryFallAfter360FramesOfSteering) {
    Prepare(-1);
    clovan->SetAction(730);
    int steering = 0;
    for (int frame = 0; frame < 1200 && clovan->action == 730; ++frame) {
        harness.Step();
        if (clovan->action == 730 && clovan->sequenceIndex >= 7 && clovan->sequenceIndex <= 10)
            ++steering;
    }
    EXPECT_EQ(clovan->action, 704);
    EXPECT_NEAR(steering, 360, 1);
}

// Every frame of steering counts toward the chase's 360, in its turning sequences 9 and 10 as in
// 7 and 8, whatever the difficulty's speed limit.
TEST_F(ClovanStory, EverySteeringSequenceCountsTowardTheChasesEnd) {
    for (const int16_t sequence : {7, 8, 9, 10}) {
        SCOPED_TRACE(sequence);
        Prepare(-1);
        dummy->x = 100.0f;  // behind her: she keeps steering back
        clovan->SetAction(730);
        clovan->SetSequence(sequence);
        clovan->vx = -1.0f;
        clovan->actionCounters[2] = 100;
        clovan->Update();
        EXPECT_EQ(clovan->actionCounters[2], 101);
    }
}

// The chase's end puts her into the story fall and steps the fall's animation on that frame.
TEST_F(ClovanStory, TheChaseEndsInTheStoryFallWhoseAnimationStepsAtOnce) {
    Prepare(-1);
    clovan->SetAction(730);
    for (int frame = 0; frame < 1200 && clovan->action == 730; ++frame)
        harness.Step();
    ASSERT_EQ(clovan->action, 704);
    EXPECT_EQ(clovan->sequenceElapsed, 1);
    EXPECT_EQ(clovan->frameTimer, 1);
    EXPECT_FLOAT_EQ(clovan->ay, 0.2f);
}

// The bullet phase's entrance: she leaps toward the middle, reaches it as her descent counts 60
// frames, declares there once (out of reach for 60 frames) without clearing her routine's memory,
// settles, and idles 15 frames after the declaration; the pattern's end never replays the leap.
TEST_F(ClovanStory, TheBulletEntranceLeapsToTheMiddleAndDeclaresOnceKeepingTheRoutine) {
    Prepare(12);
    for (int frame = 0; frame < 10 && clovan->action != 740; ++frame)
        harness.Step();
    ASSERT_EQ(clovan->action, 740);
    clovan->fighterCounters[0] = 5;
    clovan->fighterCounters[4] = 2;
    int frame = 0;
    int declared = -1;
    int leaps = 0;
    int ended = -1;
    for (; frame < 300; ++frame) {
        const int16_t before = clovan->sequenceIndex;
        harness.Step();
        if (clovan->action == 740 && clovan->sequenceIndex == 1 && before == 0) {
            ++leaps;
            EXPECT_FLOAT_EQ(clovan->vy, 10.0f) << "she leaps";
            EXPECT_EQ(clovan->direction, 1);
        }
        if (declared < 0 && clovan->storyCardDeclared == 1) {
            declared = frame;
            EXPECT_NEAR(clovan->x, 640.0f, 0.01f) << "at the middle";
            EXPECT_EQ(clovan->sequenceIndex, 4);
            EXPECT_GE(clovan->strikeInvulnerable, 59);
            EXPECT_EQ(clovan->fighterCounters[0], 5) << "the routine's memory is kept";
            EXPECT_EQ(clovan->fighterCounters[4], 2);
            EXPECT_EQ(clovan->fighterCounters[Clovan::kStoryPhaseCounter], 1);
        }
        if (ended < 0 && clovan->action != 740)
            ended = frame;
    }
    EXPECT_EQ(leaps, 1);
    ASSERT_GT(declared, 0);
    EXPECT_EQ(ended - declared, 15);
    EXPECT_NE(clovan->action, 740);
}

// Her entrance steps its animation twice a frame, and only the first step may end it: ended there,
// the second step runs on the idle; the second step running out of the animation ends nothing.
// Both are set up from her last sequence whatever its length, one step apart.
TEST_F(ClovanStory, TheBulletEntranceEndsOnlyOnAFramesFirstStep) {
    Prepare(-1);
    clovan->SetAction(740);
    clovan->SetSequence(5);
    int length = 1;
    for (; length < 1000 && !clovan->StepAnimation(); ++length) {
    }
    ASSERT_LT(length, 1000);
    for (const bool onFirstStep : {true, false}) {
        SCOPED_TRACE(onFirstStep ? "its first step runs out" : "its second step runs out");
        clovan->SetAction(740);
        clovan->SetSequence(5);
        // The steps still to take, the last of which runs out of the animation: odd ones are a
        // frame's first.
        int left = length;
        if ((left % 2 == 1) != onFirstStep) {
            clovan->StepAnimation();
            --left;
        }
        const int frames = (left + 1) / 2;
        for (int frame = 1; frame < frames; ++frame) {
            harness.Step();
            ASSERT_EQ(clovan->action, 740) << "frame " << frame;
        }
        harness.Step();
        if (onFirstStep) {
            EXPECT_EQ(clovan->action, 700);
            EXPECT_EQ(clovan->sequenceElapsed, 1) << "the idle took the frame's second step";
        } else {
            EXPECT_EQ(clovan->action, 740) << "a second step ends nothing";
        }
    }
}

// The drop of code 105 lands on the floor without a sound, into sequence 1 at its first tick, and
// idles when its animation ends.
TEST_F(ClovanStory, TheDropLandsWithoutASound) {
    Prepare(-1);
    clovan->HandleCharacterScenarioCommand(105);
    ASSERT_EQ(clovan->action, 795);
    const test_support::SystemSoundLog sounds;
    for (int frame = 0; frame < 300 && clovan->sequenceIndex == 0; ++frame)
        harness.Step();
    ASSERT_EQ(clovan->sequenceIndex, 1);
    EXPECT_EQ(clovan->sequenceElapsed, 0) << "the landing frame ends there";
    EXPECT_FLOAT_EQ(clovan->y, 0.0f);
    EXPECT_TRUE(sounds.Played().empty());
    for (int frame = 0; frame < 100 && clovan->action == 795; ++frame)
        harness.Step();
    EXPECT_EQ(clovan->action, kActionStoryIdle);
}

// Rings of shots come every ring period (none under difficulty 0, a second one under 3); a burst
// lays its warning lines every 4th frame, one more than its length.
TEST_F(ClovanStory, TheBulletPhaseFiresRingsAndBurstsByTheDifficulty) {
    struct Case {
        int32_t difficulty;
        int32_t ringFrame;  // storyFrameCount that fires a ring
        size_t ringShots;
        int32_t burstFrame;  // storyFrameCount that starts a burst
        size_t lines;
    };
    for (const Case& c : {Case{0, 300, 0, 210, 5}, Case{1, 300, 10, 200, 7}, Case{3, 240, 24, 180, 9}}) {
        SCOPED_TRACE(c.difficulty);
        BattleStateInstance.difficulty = c.difficulty;
        Prepare(12);
        clovan->storyFrameCount = c.ringFrame - 1;
        clovan->RunBulletPhase();
        EXPECT_EQ(Objects(930, 0).size(), c.ringShots);
        clovan->storyFrameCount = c.burstFrame - 1;
        clovan->storyBurstCount = 0;
        for (int frame = 0; frame < 60; ++frame)
            clovan->RunBulletPhase();
        EXPECT_EQ(Objects(930, 4).size(), 1u) << "the burst's flash";
        EXPECT_EQ(Objects(930, 2).size(), c.lines);
        EXPECT_EQ(clovan->storyBurstCount, 0);
        for (ClovanObject* o : Objects())
            o->alive = 0;
        harness.Step();
    }
}

TEST_F(ClovanStory, HerScenarioCodesPlaceAndPoseHer) {
    struct Case {
        int32_t code;
        int16_t action;    // -1: unchanged
        int16_t sequence;  // -1: any
        float x;           // -1: unchanged
        bool busy;
    };
    const Case cases[] = {
        {1, -1, -1, 100.0f, false},    {9, 797, 0, 100.0f, false},   {50, 797, 0, 70.0f, false},
        {101, 798, 0, 1210.0f, false}, {130, 780, 0, 800.0f, false}, {134, 781, 0, -1.0f, false},
        {135, 781, 1, -1.0f, false},   {138, 0, -1, 0.0f, false},    {139, 700, -1, 1280.0f, false},
        {7, -1, -1, -1.0f, true},      {51, -1, -1, -1.0f, true},    {102, -1, -1, -1.0f, true},
        {999, -1, -1, -1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(-1);
        clovan->SetAction(60);  // busy elsewhere, so the waits wait
        const float xBefore = clovan->x;
        EXPECT_EQ(clovan->HandleCharacterScenarioCommand(c.code), c.busy);
        if (c.action >= 0)
            EXPECT_EQ(clovan->action, c.action);
        if (c.sequence >= 0)
            EXPECT_EQ(clovan->sequenceIndex, c.sequence);
        EXPECT_FLOAT_EQ(clovan->x, c.x >= 0.0f ? c.x : xBefore);
    }
    // Code 2 after code 1: busy on its first 186 calls, done on the 187th.
    clovan->HandleCharacterScenarioCommand(1);
    int busy = 0;
    while (busy < 400 && clovan->HandleCharacterScenarioCommand(2))
        ++busy;
    EXPECT_EQ(busy, 186);
}

// Codes 139 and 130 bring her down circling x 800; 131 lights her aura, 132 closes the orbit and
// sets her down at 800 in her story idle. 134 drops pictures over the screen and 135 settles the
// background back to its place.
TEST_F(ClovanStory, TheOrbitSetsHerDownAndTheBackgroundSettles) {
    Prepare(-1);
    clovan->HandleCharacterScenarioCommand(139);
    clovan->HandleCharacterScenarioCommand(130);
    ASSERT_EQ(clovan->action, 780);
    for (int i = 0; i < 200; ++i)
        harness.Step();
    clovan->HandleCharacterScenarioCommand(131);
    for (int i = 0; i < 30; ++i)
        harness.Step();
    EXPECT_EQ(Objects(898).size(), 3u);
    clovan->HandleCharacterScenarioCommand(132);
    for (int i = 0; i < 400 && clovan->action == 780; ++i)
        harness.Step();
    EXPECT_EQ(clovan->action, kActionStoryIdle);
    EXPECT_FLOAT_EQ(clovan->x, 800.0f);
    clovan->HandleCharacterScenarioCommand(134);
    for (int i = 0; i < 60; ++i)
        harness.Step();
    EXPECT_GE(Objects(995).size(), 2u);
    clovan->HandleCharacterScenarioCommand(135);
    for (int i = 0; i < 200 && clovan->action == 781; ++i)
        harness.Step();
    EXPECT_EQ(clovan->action, kActionStoryIdle);
    EXPECT_FLOAT_EQ(clovan->storyBackgroundLift, 0.0f);
}

// Each story attack, started in a match, hurts the opponent through the battle's hit resolution:
// the blades, the storm of each jump's mode, the chase under the cloud, and the bullet phase's
// rings and beams while she stands.
using ClovanStoryAttacksInAMatch = test_support::FighterMatchArena<Clovan>;

TEST_F(ClovanStoryAttacksInAMatch, EachStoryAttackHurtsTheOpponent) {
    struct Case {
        const char* what;
        int16_t action;
        int16_t mode;
        float distance;
    };
    const Case cases[] = {{"blades", 710, 0, 300.0f},          {"storm on the opponent", 720, 0, 300.0f},
                          {"storm around her", 720, 1, 150.0f}, {"storm anywhere", 720, 2, 300.0f},
                          {"chase", 730, 0, 300.0f},           {"bullet phase", -1, 0, 300.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        BattleStateInstance.difficulty = 3;
        Clovan& clovan = Side(0);
        clovan.x = 400.0f;
        Side(1).x = 400.0f + c.distance;
        clovan.fighterCounters[4] = c.mode;
        if (c.action >= 0) {
            clovan.SetAction(c.action);
            EXPECT_TRUE(HurtWithin(1500));
        } else {
            EXPECT_TRUE(HurtWithin(1500, [&clovan] { clovan.RunBulletPhase(); }));
        }
    }
    BattleStateInstance.difficulty = 0;
}

TEST_F(StoryStageRun, AStageAgainstTheStoryClovanRunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Clovan>, {0, 4, 8, 12});
    EXPECT_EQ(actions.count(710), 1u) << "she threw her story blades";
}

}  // namespace
}  // namespace clovan_test
