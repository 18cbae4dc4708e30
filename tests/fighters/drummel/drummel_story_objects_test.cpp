// Drummel's story objects: the star barrage's spirals and closing burst by the difficulty, a spiral
// shot's curve and its stop when he is hurt, the ring shot's flight, the rush's warning strips, the
// blade ring's pillars where the sinking blades reach the floor, the orbit formation's orbs by the
// difficulty and its burst when the lead orb is struck down; a story stage against him runs to its
// end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/battle_state.h"
#include "drummel_fixture.h"
#include "fighter/character_factory.h"
#include "support/story_stage_run.h"

namespace drummel_test {
namespace {

struct DrummelStoryObjects : DrummelFixture {
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        DrummelFixture::TearDown();
    }
    // The newest object of the action.
    DrummelObject& Newest(int16_t object) { return *Objects(object).back(); }
    // Keeps him hurt.
    void Hurt(Drummel& d) {
        if (!d.IsInHurtAction())
            d.SetAction(60);
    }
};

// 710: two spirals of N arms every fourth frame of its sequence 3 (4, 6, 6, 8 arms by the
// difficulty), then the closing burst of 0, 10, 30 or 60 great stars.
TEST_F(DrummelStoryObjects, TheStarBarrageFiresByTheDifficulty) {
    constexpr size_t kArms[4] = {4, 6, 6, 8};
    constexpr size_t kBurst[4] = {0, 10, 30, 60};
    for (const int32_t difficulty : {0, 1, 2, 3}) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Drummel& d = Start();
        dummy->x = 1200.0f;
        d.SetAction(710);
        ASSERT_TRUE(StepUntilSequence(3, 600));
        EXPECT_TRUE(Objects(900, 0).empty()) << "the gathering's spirals are harmless trails";
        EXPECT_FALSE(Objects(900, 5).empty());
        harness.Step();
        EXPECT_EQ(Objects(900, 0).size(), 2 * kArms[difficulty]);
        ASSERT_TRUE(StepUntilSequence(4, 600));
        EXPECT_EQ(Objects(900, 4).size(), kBurst[difficulty]);
    }
}

// A spiral shot curves by P3 degrees a frame while it speeds up by 0.5, and flies on after a hit;
// once he is hurt it stops and fades out within 13 frames.
TEST_F(DrummelStoryObjects, ASpiralShotCurvesFliesOnAfterAHitAndStopsWhenHeIsHurt) {
    Drummel& d = Start();
    dummy->x = 1200.0f;
    d.SpawnObject(900, 300.0f, 300.0f, 1, 1, 10.0f, 10.0f, 0.0f, 3.0f);
    DrummelObject& shot = Newest(900);
    for (int i = 0; i < 5; ++i)
        harness.Step();
    EXPECT_FLOAT_EQ(shot.P(0), 25.0f);
    EXPECT_FLOAT_EQ(shot.P(1), 12.5f);
    shot.hitResult = 1;
    shot.hitCounter = 0;
    harness.Step();
    EXPECT_FLOAT_EQ(shot.P(0), 28.0f) << "a spent shot keeps its curve";
    EXPECT_NE(shot.vx, 0.0f);
    EXPECT_EQ(shot.objectCounters[0], 0);
    Hurt(d);
    harness.Step();
    int frames = 0;
    while (!Objects(900).empty() && frames < 40) {
        Hurt(d);
        harness.Step();
        ++frames;
        if (!Objects(900).empty()) {
            EXPECT_FLOAT_EQ(Objects(900).front()->vx, 0.0f);
            EXPECT_FLOAT_EQ(Objects(900).front()->vy, 0.0f);
        }
    }
    EXPECT_LE(frames, 13);
}

// 911 with P3 30.9 flies through its frame 30 and bursts on its frame 31.
TEST_F(DrummelStoryObjects, TheRingShotFliesItsFramesThenBursts) {
    Drummel& d = Start();
    dummy->x = 1200.0f;
    d.SpawnObject(911, 300.0f, 300.0f, 1, 1, 180.0f, 2.0f, 0.0f, 30.9f);
    ASSERT_EQ(Objects(911, 0).size(), 1u);
    DrummelObject& shot = *Objects(911, 0).front();
    EXPECT_EQ(Objects(911, 2).size(), 1u);
    EXPECT_EQ(Objects(911, 3).size(), 1u);
    int updates = 0;
    while (shot.sequenceIndex == 0 && updates < 100) {
        harness.Step();
        ++updates;
    }
    EXPECT_EQ(updates, 32);
    EXPECT_EQ(shot.sequenceIndex, 1);
    for (int i = 0; i < 3; ++i)
        harness.Step();
    EXPECT_TRUE(Objects(911, 2).empty()) << "its rings end with the shot";
}

// The strips scroll their texture by P1 a frame and fade in until P3 frames have gone, then out;
// in his hit-stop their animation waits but the texture still scrolls.
TEST_F(DrummelStoryObjects, TheStripsScrollFadeInAndOut) {
    Drummel& d = Start();
    dummy->x = 1200.0f;
    d.SpawnObject(910, 0.0f, 300.0f, 1, 1, 0.0f, 1.0f, 6.0f, 20.0f);
    DrummelObject& strip = Newest(910);
    EXPECT_EQ(shared_objects::Alpha(strip), 0);
    for (int i = 0; i < 5; ++i)
        harness.Step();
    EXPECT_FLOAT_EQ(strip.objectValues[0], 5.0f);
    EXPECT_EQ(shared_objects::Alpha(strip), 125);
    const int32_t elapsed = strip.sequenceElapsed;
    d.hitStop = 2;
    harness.Step();
    EXPECT_EQ(strip.sequenceElapsed, elapsed);
    EXPECT_FLOAT_EQ(strip.objectValues[0], 6.0f);
    d.hitStop = 0;
    int frames = 0;
    while (!Objects(910, 6).empty() && frames < 100) {
        harness.Step();
        ++frames;
    }
    EXPECT_LT(frames, 100) << "faded out";
}

// 730 on difficulty 0: six blades on the ring; released, each sinks a unit a frame from his hand's
// height and turns into a pillar on the floor, which falls at once (held 0 frames), with a flash
// and eight pieces of debris.
TEST_F(DrummelStoryObjects, TheReleasedBladesSinkIntoPillars) {
    Drummel& d = Start();
    dummy->x = 1200.0f;
    d.y = 200.0f;
    d.SetAction(730);
    ASSERT_TRUE(StepUntilSequence(1, 60));
    EXPECT_EQ(Objects(920, 6).size(), 6u);
    ASSERT_TRUE(StepUntilSequence(3, 400));
    harness.Step();
    ASSERT_EQ(Objects(920, 0).size(), 6u);
    const float height = Objects(920, 0).front()->objectValues[1];
    int frames = 0;
    std::set<const DrummelObject*> pillars;
    size_t debris = 0;
    while (frames < 1000 && (pillars.empty() || !Objects(920, 0).empty())) {
        harness.Step();
        ++frames;
        for (DrummelObject* pillar : Objects(920, 1))
            pillars.insert(pillar);
        debris = std::max(debris, Objects(920, 5).size());
    }
    EXPECT_NEAR(static_cast<float>(frames), height, 3.0f);
    EXPECT_EQ(pillars.size(), 6u);
    EXPECT_EQ(debris, 48u);
}

// 930 on difficulty 3: the lead orb and nine satellites 36 degrees apart, with the formation's core.
// The lead struck down bursts once (a flash and twelve pieces of debris) and takes the satellites
// with it.
TEST_F(DrummelStoryObjects, TheFormationStandsByTheDifficultyAndFallsWithItsLead) {
    BattleStateInstance.difficulty = 3;
    Drummel& d = Start();
    dummy->x = 1200.0f;
    d.SpawnObject(930, 640.0f, 300.0f, -1, DrummelObject::kLayerBehind, 10.0f, 0.0f, 0.0f, 1.5f);
    DrummelObject* lead = Objects(930, 0).front();
    ASSERT_EQ(Objects(930, 2).size(), 9u);
    EXPECT_EQ(Objects(930, 5).size(), 1u);
    for (DrummelObject* satellite : Objects(930, 2)) {
        const float apart = std::fmod(satellite->P(0) - 10.0f + 360.0f, 36.0f);
        EXPECT_NEAR(std::fmin(apart, 36.0f - apart), 0.0f, 1e-3f);
    }
    for (int i = 0; i < 25 && lead->sequenceIndex == 0; ++i)
        harness.Step();
    ASSERT_EQ(lead->sequenceIndex, 1);
    EXPECT_EQ(lead->hitCounter, 1);
    lead->life = -1;
    for (int i = 0; i < 3; ++i)
        harness.Step();
    EXPECT_EQ(Objects(930, 3).size(), 10u) << "each orb burst once";
    EXPECT_TRUE(Objects(930, 5).empty()) << "the core went with its lead";
}

// The lead orb and its satellites grow from 0.1 by 0.05 a frame and are grown once their scale
// passes 1.0: the float sum lies just above 1.0 on their 18th frame, where the lead moves on to its
// sequence 1 and a satellite starts circling, both armed with their hit.
TEST_F(DrummelStoryObjects, TheFormationsOrbsAreGrownOnTheir18thFrame) {
    Drummel& d = Start();
    dummy->x = 1200.0f;
    d.SpawnObject(930, 640.0f, 300.0f, -1, DrummelObject::kLayerBehind, 10.0f, 0.0f, 0.0f, 1.5f);
    DrummelObject* lead = Objects(930, 0).front();
    DrummelObject* satellite = Objects(930, 2).front();
    for (int frame = 1; frame <= 17; ++frame)
        harness.Step();
    EXPECT_LT(lead->scaleX, 1.0f);
    EXPECT_EQ(lead->sequenceIndex, 0);
    EXPECT_EQ(satellite->objectCounters[0], 0);
    harness.Step();
    EXPECT_EQ(lead->sequenceIndex, 1) << "the lead grown on its 18th frame";
    EXPECT_EQ(lead->hitCounter, 1);
    EXPECT_FLOAT_EQ(lead->scaleX, 1.0f);
    EXPECT_EQ(satellite->objectCounters[0], 1) << "a satellite grown on its 18th frame";
    EXPECT_EQ(satellite->hitCounter, 1);
}

using DrummelStoryStage = StoryStageRun;

TEST_F(DrummelStoryStage, AStageAgainstTheStoryDrummelRunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Drummel>, {0, 4, 8, 12});
    EXPECT_EQ(actions.count(710), 1u);
}

}  // namespace
}  // namespace drummel_test
