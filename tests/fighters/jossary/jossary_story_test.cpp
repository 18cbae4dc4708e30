// Jossary as a story opponent and in the story's scenes: a story stage against her runs to its
// end; her scenario codes as a table (placements, poses, waits, an unknown code done at once); her
// entries and walks; and her system-card actions.
#include <gtest/gtest.h>

#include <set>

#include "fighter/character_factory.h"
#include "jossary_fixture.h"
#include "support/story_stage_run.h"

namespace jossary_test {
namespace {

using JossaryStoryStage = StoryStageRun;

// Her story patterns play her story fights: she beats the player who stands still.
TEST_F(JossaryStoryStage, AStageAgainstHerRunsToItsEnd) {
    Run(&MakeCharacter<Jossary>);
    ASSERT_NE(harness.Manager(), nullptr);
    EXPECT_GE(harness.Manager()->state, kBattleFinished);
}

using JossaryScenes = JossaryFixture;

TEST_F(JossaryScenes, HerScenarioCodesPlaceAndPoseHer) {
    struct Case {
        int32_t code;
        int16_t action;    // -1: unchanged
        int16_t sequence;  // -1: any
        float x;           // -1: unchanged
        bool busy;
    };
    const Case cases[] = {
        {9, 795, 0, 70.0f, false},     {50, 797, 0, 70.0f, false},   {101, 798, 0, 1218.0f, false},
        {20, 0, 0, 480.0f, false},     {300, 788, 9, -1.0f, false},  {301, 788, 11, -1.0f, false},
        {303, 788, 12, -1.0f, false},  {306, 788, 13, -1.0f, false}, {410, 788, 7, -1.0f, false},
        {400, 700, -1, 800.0f, false}, {302, -1, -1, -1.0f, true},   {407, -1, -1, -1.0f, true},
        {7, -1, -1, -1.0f, true},      {999, -1, -1, -1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Jossary& j = Start();
        j.SetAction(60);  // busy elsewhere, so the waits wait
        const float xBefore = j.x;
        EXPECT_EQ(j.HandleCharacterScenarioCommand(c.code), c.busy);
        if (c.action >= 0)
            EXPECT_EQ(j.action, c.action);
        if (c.sequence >= 0)
            EXPECT_EQ(j.sequenceIndex, c.sequence);
        EXPECT_FLOAT_EQ(j.x, c.x >= 0.0f ? c.x : xBefore);
    }
    // The waits on 788 end at its sequence 2 and 6; 404 turns her only in the story idle.
    Jossary& j = Start();
    j.SetActionSequence(788, 2);
    EXPECT_FALSE(j.HandleCharacterScenarioCommand(302));
    EXPECT_TRUE(j.HandleCharacterScenarioCommand(407));
    EXPECT_TRUE(j.HandleCharacterScenarioCommand(404));
    j.SetAction(700);
    EXPECT_FALSE(j.HandleCharacterScenarioCommand(404));
    EXPECT_EQ(j.direction, -1);
}

// Code 105 drops her 250 in front of the opponent, 960 high, facing it.
TEST_F(JossaryScenes, Code105DropsHerInFrontOfTheOpponent) {
    Jossary& j = Start();
    dummy->x = 600.0f;
    dummy->direction = -1;
    EXPECT_FALSE(j.HandleCharacterScenarioCommand(105));
    EXPECT_FLOAT_EQ(j.x, 350.0f);
    EXPECT_FLOAT_EQ(j.y, 960.0f);
    EXPECT_EQ(j.direction, 1);
    EXPECT_EQ(j.action, 795);
}

// The slide in stops short of x 480; the slide of 798 stops, hops back and lands at x 800.
TEST_F(JossaryScenes, HerEntriesSlideToTheirMarks) {
    Jossary& j = Start();
    dummy->x = 1200.0f;
    j.HandleCharacterScenarioCommand(50);
    for (int i = 0; i < 200 && j.action == 797; ++i) {
        j.Update();
        j.x += j.vx * static_cast<float>(j.direction);
        j.y += j.vy;
    }
    EXPECT_LE(j.x, 480.0f);
    // On the floor short of the mark, fast enough to pass it: the slide stops on it.
    Jossary& s = Start();
    s.SetAction(797);
    s.SetSequence(1);
    s.direction = 1;
    s.x = 400.0f;
    s.vx = 15.0f;
    for (int i = 0; i < 200 && s.action == 797; ++i) {
        s.Update();
        s.x += s.vx * static_cast<float>(s.direction);
        EXPECT_LE(s.x, 480.0f) << "never seen past 480, not even for the frame it reaches it";
    }
    EXPECT_FLOAT_EQ(s.x, 480.0f);
    Jossary& k = Start();
    dummy->x = 100.0f;
    k.HandleCharacterScenarioCommand(101);
    for (int i = 0; i < 400 && k.action == 798; ++i) {
        k.Update();
        if (k.action != 798)
            break;
        k.x += k.vx * static_cast<float>(k.direction);
        k.y += k.vy;
        if (k.sequenceIndex == 4)
            break;
    }
    EXPECT_EQ(k.sequenceIndex, 4);
    EXPECT_FLOAT_EQ(k.x, 800.0f);
}

// The walk 410 (sequence 7) goes right until it passes its mark, then stands in the pose's 1.
TEST_F(JossaryScenes, TheWalkStopsAtItsMark) {
    Jossary& j = Start();
    dummy->x = 1200.0f;
    j.x = 700.0f;
    j.HandleCharacterScenarioCommand(410);
    for (int i = 0; i < 100 && j.sequenceIndex == 7; ++i)
        harness.Step();
    EXPECT_EQ(j.action, 788);
    EXPECT_EQ(j.sequenceIndex, 1);
    EXPECT_GT(j.x, 800.0f);
    EXPECT_FLOAT_EQ(j.vx, 0.0f);
}

// System card 0 bursts at frame 3; system card 1 pushes her forward at 15 from frame 4 with her
// mark 848 on her.
TEST_F(JossaryScenes, HerSystemCardActions) {
    Jossary& j = Start();
    dummy->x = 1200.0f;
    j.SetAction(695);
    harness.Step(12);
    EXPECT_EQ(EffectsOf(140), 3u);
    Jossary& k = Start();
    dummy->x = 1200.0f;
    k.SetAction(696);
    for (int i = 0; i < 30 && !(k.frameIndex == 4 && k.frameTimer == 0); ++i)
        harness.Step();
    EXPECT_FLOAT_EQ(k.vx, 15.0f);
    EXPECT_EQ(Objects(848, 0).size(), 1u);
}

}  // namespace
}  // namespace jossary_test
