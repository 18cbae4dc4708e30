// Gessamy as the story opponent: her story computer player's patterns by head card, the story
// actions and objects by difficulty, the scenario codes of her story scenes, and a story stage
// against her run to its end on the data set's story.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "fighters/gessamy/gessamy_ids.h"
#include "gessamy_fixture.h"
#include "support/action_trace.h"
#include "support/story_stage_run.h"
#include "support/stub_battle_manager.h"

namespace gessamy_test {
namespace {

constexpr int kCpuState = Gessamy::kStoryStep;

struct GessamyStory : GessamyFixture {
    void SetUp() override {
        GessamyFixture::SetUp();
        gessamy = &StartVersusDummy("gessamy", 9, kControlStoryComputer);
        harness.ResolveHitsWith(&manager);
        ASSERT_EQ(gessamy->controlMode, kControlStoryComputer);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        GessamyFixture::TearDown();
    }

    // The head card (none for -1), standing in story idle at x 300 facing the opponent at 800,
    // nothing declared.
    void Prepare(int16_t card, int32_t difficulty = 0) {
        BattleStateInstance.difficulty = difficulty;
        test_support::StandInStoryIdle(*gessamy, *dummy, card);
        gessamy->storyTimerA = gessamy->storyTimerB = gessamy->storyTimerC = gessamy->storyTimerD = 0;
        gessamy->objects->ReleaseAll();
        dummy->y = 0.0f;
    }

    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *gessamy, frames); }

    // Her objects of the action in the sequence that were made this frame.
    size_t Made(int16_t action, int16_t sequence) const {
        size_t n = 0;
        for (GessamyObject* o : Objects(action))
            n += o->sequenceIndex == sequence && o->sequenceElapsed == 1 ? 1 : 0;
        return n;
    }

    StubBattleManager manager;
};

TEST_F(GessamyStory, EachCardGroupDeclaresThenRunsItsPattern) {
    struct Case {
        int16_t card;
        std::vector<int16_t> expected;  // in this order among what she runs
    };
    const Case cases[] = {
        {0, {770, 710}},
        {3, {770, 710}},
        {4, {770, 720, 721, 720}},
        {8, {770, 730, 702, 730}},
        {12, {770, 740, 702, 741}},
        {16, {771, 750}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        gessamy->life = 100;
        const std::vector<int16_t> actions = ActionsOver(2400);
        ASSERT_TRUE(test_support::RunsInOrder(actions, c.expected));
        if (c.card == 8) {
            EXPECT_TRUE(test_support::HasAction(actions, 705) || test_support::HasAction(actions, 706))
                << "she walks between the hops";
        }
        EXPECT_EQ(gessamy->storyCardDeclared, 1);
        EXPECT_EQ(gessamy->life, gessamy->maxLife) << "the declaration restores her life";
    }
}

TEST_F(GessamyStory, AFreeFightGoesToTheComputerPlayerAndAHitMakesHerDeclareAgain) {
    Prepare(250);
    harness.Step();
    EXPECT_NE(gessamy->action, kActionStoryIdle) << "the ordinary computer player stands her up";
    EXPECT_FALSE(test_support::HasAction(ActionsOver(120), 770));

    Prepare(0);
    ActionsOver(60);
    ASSERT_EQ(gessamy->fighterCounters[kCpuState], 1);
    gessamy->SetAction(60);
    gessamy->life = 100;
    harness.Step();
    EXPECT_EQ(gessamy->fighterCounters[kCpuState], 0);
    EXPECT_TRUE(test_support::HasAction(ActionsOver(300), 770));
    EXPECT_EQ(gessamy->life, gessamy->maxLife);

    // Cards she has no pattern for leave her be, with the input cleared.
    Prepare(30);
    gessamy->stickX = 1;
    EXPECT_FALSE(test_support::HasAction(ActionsOver(120), 770));
    EXPECT_EQ(gessamy->stickX, 0);
    EXPECT_EQ(gessamy->action, kActionStoryIdle);
}

// 710's volleys every 90, 72, 72 or 60 frames until frame 390 of the hover: rings of twelve arms,
// with a second ring on every third volley at difficulty 1 and every second one above.
TEST_F(GessamyStory, TheRingsFollowTheDifficulty) {
    const size_t arms[] = {5 * 12, 6 * 12 + 2 * 12, 6 * 12 + 3 * 12, 7 * 12 + 4 * 12};
    for (int32_t d = 0; d <= 3; ++d) {
        SCOPED_TRACE(d);
        Prepare(-1, d);
        gessamy->SetAction(710);
        size_t total = 0;
        for (int frame = 0; frame < 900 && gessamy->action == 710; ++frame) {
            harness.Step();
            total += Made(900, 0) + Made(900, 1);
        }
        EXPECT_EQ(total, arms[d]);
        EXPECT_EQ(gessamy->action, kActionStoryIdle) << "she lands and idles";
    }
}

// 720 throws no rocks on the lowest difficulty and 13, 18 or 23 above as she spins down; the
// pillar lifts her out of the gap and she lands back in the story idle.
TEST_F(GessamyStory, TheGlideThrowsRocksByDifficulty) {
    const size_t rocks[] = {0, 13, 18, 23};
    for (int32_t d = 0; d <= 3; ++d) {
        SCOPED_TRACE(d);
        Prepare(-1, d);
        float highest = 0.0f;
        gessamy->SetAction(720);
        size_t made = 0;
        for (int frame = 0; frame < 900 && gessamy->action == 720; ++frame) {
            harness.Step();
            made += Made(910, 12);
            highest = std::max(highest, gessamy->y);
        }
        EXPECT_EQ(made, rocks[d]);
        EXPECT_GT(highest, 100.0f) << "the carrier lifted her";
        EXPECT_EQ(gessamy->action, kActionStoryIdle);
        EXPECT_FLOAT_EQ(gessamy->y, 0.0f);
    }
}

// The rush raises rocks before her while the pillar rises under her: none on the lowest
// difficulty, every second frame on the highest.
TEST_F(GessamyStory, TheRushRaisesRocksByDifficulty) {
    for (const int32_t d : {0, 3}) {
        SCOPED_TRACE(d);
        Prepare(-1, d);
        gessamy->SetAction(721);
        size_t rocks = 0;
        int risingFrames = 0;
        for (int frame = 0; frame < 900 && gessamy->action == 721; ++frame) {
            harness.Step();
            rocks += Made(910, 12);
            risingFrames += gessamy->sequenceIndex == 1 && gessamy->frameIndex == 1 ? 1 : 0;
        }
        EXPECT_GT(risingFrames, 4);
        if (d == 0) {
            EXPECT_EQ(rocks, 0u);
        } else {
            EXPECT_GE(rocks, static_cast<size_t>(risingFrames / 2));
        }
        EXPECT_EQ(gessamy->action, kActionStoryIdle) << "she lands and idles";
    }
}

// A circle sends one far point on difficulty 0, two on 1 and three above.
TEST_F(GessamyStory, TheCircleSendsFarPointsByDifficulty) {
    const size_t points[] = {1, 2, 3, 3};
    for (int32_t d = 0; d <= 3; ++d) {
        SCOPED_TRACE(d);
        Prepare(-1, d);
        ASSERT_NE(gessamy->SpawnObject(930, 640.0f, 200.0f, 1, 1, 0.0f, 0.0f, 0.0f), nullptr);
        size_t made = 0;
        for (int frame = 0; frame < 120; ++frame) {
            harness.Step();
            made += Made(930, 1);
        }
        EXPECT_EQ(made, points[d]);
    }
}

// 740 places 3, 3, 4 or 5 circles, the first at the opponent; 741 starts the edge volleys that her
// story player fires: one circle, then pairs 75 farther apart above and below, every 10 frames.
TEST_F(GessamyStory, CirclesAndEdgeVolleysFollowTheDifficulty) {
    const size_t circles[] = {3, 3, 4, 5};
    for (int32_t d = 0; d <= 3; ++d) {
        SCOPED_TRACE(d);
        Prepare(-1, d);
        gessamy->SetAction(740);
        std::vector<GessamyObject*> placed;
        for (int frame = 0; frame < 300 && gessamy->action == 740; ++frame) {
            harness.Step();
            for (GessamyObject* o : Objects(930))
                if (o->sequenceIndex == 0 && o->sequenceElapsed == 1)
                    placed.push_back(o);
        }
        ASSERT_EQ(placed.size(), circles[d]);
        EXPECT_FLOAT_EQ(placed[0]->x, 800.0f);
        EXPECT_FLOAT_EQ(placed[0]->y, 100.0f);
        for (GessamyObject* o : placed) {
            EXPECT_GE(o->x, 80.0f);
            EXPECT_LE(o->x, 1200.0f);
        }
    }
    for (const int32_t d : {0, 3}) {
        SCOPED_TRACE(d);
        Prepare(12, d);
        gessamy->fighterCounters[kCpuState] = 2;
        gessamy->SetAction(741);
        std::vector<float> heights;
        for (int frame = 0; frame < 400; ++frame) {
            harness.Step();
            for (GessamyObject* o : Objects(930))
                if (o->sequenceIndex == 1 && o->sequenceElapsed == 1 && o->x == 0.0f)
                    heights.push_back(o->y);
            if (gessamy->action != 741 && gessamy->storyTimerD <= 0)
                break;
        }
        const size_t volleys = d == 0 ? 4 : 15;
        ASSERT_EQ(heights.size(), 2 * volleys - 1);
        EXPECT_FLOAT_EQ(heights[0], 100.0f);
        EXPECT_FLOAT_EQ(heights[1], 175.0f);
        EXPECT_FLOAT_EQ(heights[2], 25.0f);
    }
}

// In the shower her story player makes a beam source every 10 to 6 frames around her; her life
// running out ends the shower after one last source.
TEST_F(GessamyStory, TheShowerPacesByDifficultyAndEndsWithHerLife) {
    for (const int32_t d : {0, 3}) {
        SCOPED_TRACE(d);
        Prepare(8, d);
        gessamy->fighterCounters[kCpuState] = 1;
        gessamy->storyTimerB = 1000;
        gessamy->storyTimerA = 60;
        size_t made = 0;
        for (int frame = 0; frame < 60; ++frame) {
            harness.Step();
            made += Made(920, 0);
        }
        EXPECT_EQ(made, d == 0 ? 6u : 10u);
    }
    Prepare(8);
    gessamy->fighterCounters[kCpuState] = 1;
    gessamy->storyTimerB = 1000;
    gessamy->storyTimerA = 55;
    gessamy->life = 0;
    gessamy->UpdateStoryComputerInput();
    EXPECT_EQ(Objects(920).size(), 1u);
    EXPECT_LE(gessamy->storyTimerA, 0);
}

// Cards 16..19: she fades out, hangs at the top centre, declares there, and every 300 frames casts
// a ring of 6 to 10 turning rays with a flash; each ray drops its shots farther out each time.
TEST_F(GessamyStory, TheCentreCastsRingsOfRays) {
    for (const int32_t d : {0, 3}) {
        SCOPED_TRACE(d);
        Prepare(16, d);
        gessamy->storyStep = 0;
        size_t rays = 0, flashes = 0;
        for (int frame = 0; frame < 700 && rays == 0; ++frame) {
            harness.Step();
            rays += Made(940, 1);
            flashes += Made(940, 5);
        }
        EXPECT_EQ(gessamy->action, 750);
        EXPECT_FLOAT_EQ(gessamy->x, 640.0f);
        EXPECT_FLOAT_EQ(gessamy->y, 200.0f);
        EXPECT_EQ(gessamy->storyCardDeclared, 1);
        EXPECT_EQ(rays, d == 0 ? 6u : 10u);
        EXPECT_EQ(flashes, 1u);
    }
    // A turning ray drops shots from points 10 farther out per frame of its life, never past 1480.
    Prepare(-1, 3);
    gessamy->SetAction(750);
    GessamyObject* ray =
        static_cast<GessamyObject*>(gessamy->SpawnObject(940, 640.0f, 300.0f, 1, 1, 0.0f, 60.0f, 2.0f));
    ASSERT_NE(ray, nullptr);
    float farthest = 0.0f;
    for (int frame = 0; frame < 200 && ray->alive != 0; ++frame) {
        harness.Step();
        for (GessamyObject* o : Objects(940))
            if (o->sequenceIndex == 4 && o->sequenceElapsed == 1)
                farthest = std::max(farthest, o->x - 640.0f);
    }
    EXPECT_GT(farthest, 600.0f);
    EXPECT_LE(farthest, 1480.0f);
}

TEST_F(GessamyStory, ScenarioCodesPlaceAndPoseHerAndAnUnknownCodeIsDone) {
    struct Case {
        int32_t code;
        int16_t action;  // -1: unchanged
        float x;         // -1: not checked
        float y;
        int8_t direction;  // 0: not checked
    };
    const Case cases[] = {
        {1, -1, 100.0f, -1.0f, 0},    {3, -1, -1.0f, -1.0f, 0},     {4, -1, -1.0f, -1.0f, 0},
        {5, 0, 0.0f, 0.0f, 0},        {6, 790, 480.0f, 800.0f, 0},  {9, 797, 100.0f, 2.0f, 1},
        {50, 797, 240.0f, 0.0f, 1},   {101, 798, 960.0f, 0.0f, -1}, {104, -1, -1.0f, -1.0f, 0},
        {110, 796, -1.0f, -1.0f, 0},  {120, 796, 100.0f, 0.0f, 1},  {155, 794, -1.0f, -1.0f, 0},
        {12345, -1, -1.0f, -1.0f, 0}, {0, -1, -1.0f, -1.0f, 0},     {190, -1, -1.0f, -1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(-1);
        const int16_t before = gessamy->action;
        EXPECT_FALSE(gessamy->HandleScenarioCommand(c.code));
        EXPECT_EQ(gessamy->action, c.action < 0 ? before : c.action);
        if (c.x >= 0.0f) {
            EXPECT_FLOAT_EQ(gessamy->x, c.x);
        }
        if (c.y >= 0.0f) {
            EXPECT_FLOAT_EQ(gessamy->y, c.y);
        }
        if (c.direction != 0) {
            EXPECT_EQ(gessamy->direction, c.direction);
        }
        EXPECT_EQ(gessamy->storySignal, 0) << "no code of hers releases a scene prop";
    }
    // The waits: 7 and 51 until she stands, 102, 106, 111 and 121 until she idles in her story
    // pose, 156 until her scene pose 794 reaches its sequence 1.
    Prepare(-1);
    for (const int32_t code : {7, 51})
        EXPECT_TRUE(gessamy->HandleScenarioCommand(code)) << code;
    for (const int32_t code : {102, 106, 111, 121})
        EXPECT_FALSE(gessamy->HandleScenarioCommand(code)) << code;
    gessamy->SetAction(kActionStand);
    EXPECT_FALSE(gessamy->HandleScenarioCommand(7));
    EXPECT_TRUE(gessamy->HandleScenarioCommand(121));
    EXPECT_FALSE(gessamy->HandleScenarioCommand(155));
    int busy = 0;
    while (gessamy->HandleScenarioCommand(156) && busy < 300) {
        harness.Step();
        ++busy;
    }
    EXPECT_GT(busy, 0);
    EXPECT_LT(busy, 300);
    EXPECT_EQ(gessamy->action, 794);
    EXPECT_EQ(gessamy->sequenceIndex, 1);
    EXPECT_EQ(Objects(899).size(), 4u) << "the gap, its two sparks and the rising flash";

    // The camera pan: code 1 pins the camera 640 high, code 2 lowers it by 5 a call and holds it
    // at 0; the 187th call is done.
    Prepare(-1);
    EXPECT_FALSE(gessamy->HandleScenarioCommand(1));
    EXPECT_EQ(CCameraInstance.forceXEnabled, 1);
    EXPECT_FLOAT_EQ(CCameraInstance.forcedY, 640.0f);
    int calls = 1;
    while (gessamy->HandleScenarioCommand(2) && calls < 400)
        ++calls;
    EXPECT_EQ(calls, 187);
    EXPECT_FLOAT_EQ(CCameraInstance.forcedY, 0.0f);
    EXPECT_FALSE(gessamy->HandleScenarioCommand(3));
    EXPECT_EQ(CCameraInstance.forceXEnabled, 0);
}

// A move that loses the floor falls, and the fall takes its first animation step in that frame.
TEST_F(GessamyStory, AMoveThatLosesTheFloorStepsItsFallInTheSameFrame) {
    struct Case {
        int16_t action;
        int16_t sequence;
        int16_t fallsInto;
    };
    const Case cases[] = {{720, 3, gessamy_ids::kStoryFall},
                          {721, 3, gessamy_ids::kStoryFall},
                          {740, 0, gessamy_ids::kStoryFall},
                          {741, 0, gessamy_ids::kStoryFall},
                          {656, 5, kActionFall},
                          {657, 1, kActionFall},
                          {201, 0, kActionFall}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Prepare(-1);
        gessamy->SetAction(c.action);
        gessamy->SetSequence(c.sequence);
        gessamy->y = 100.0f;
        gessamy->Update();
        EXPECT_EQ(gessamy->action, c.fallsInto);
        EXPECT_EQ(gessamy->sequenceElapsed, 1);
    }
}

// The walk-ins come out of a gap at a fixed point and stop where the scene wants her: 797 at 480
// (standing), 798 at 800 (in her story pose).
TEST_F(GessamyStory, TheWalkInsStopAtTheirMarks) {
    struct Case {
        int32_t code;
        float stop;
        int16_t after;
    };
    for (const Case& c : {Case{50, 480.0f, kActionStand}, Case{101, 800.0f, kActionStoryIdle}}) {
        SCOPED_TRACE(c.code);
        Prepare(-1);
        gessamy->HandleScenarioCommand(c.code);
        ASSERT_EQ(Objects(899).size(), 1u);
        EXPECT_FLOAT_EQ(Objects(899)[0]->x, c.code == 50 ? 360.0f : 920.0f);
        for (int frame = 0; frame < 600 && gessamy->action >= 797; ++frame)
            harness.Step();
        EXPECT_EQ(gessamy->action, c.after);
        EXPECT_FLOAT_EQ(gessamy->x, c.stop);
    }
}

// A story stage against a story-computer Gessamy, on the cards the data set's story deals her,
// runs to its end: she declares, fights and wins against the player who stands still.
using GessamyStoryStage = StoryStageRun;

TEST_F(GessamyStoryStage, RunsToItsEnd) {
    RunToItsEnd(&MakeCharacter<Gessamy>);
}

}  // namespace
}  // namespace gessamy_test
