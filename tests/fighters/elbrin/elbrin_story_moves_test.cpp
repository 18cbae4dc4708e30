// Elbrin's story moves and their objects: a story stage against him runs to its end with each of
// his patterns; the barrage's scattered phase by difficulty; the ring volley's spacing; the choosing
// hover's target; the large shot's burst by difficulty, and its break when shot down; a falling shot
// that ends when he is hurt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "battle/battle_state.h"
#include "elbrin_fixture.h"
#include "fighter/character_factory.h"
#include "fighter/shared_object_conventions.h"
#include "support/story_stage_run.h"

namespace elbrin_test {
namespace {

using ElbrinStoryStage = StoryStageRun;

// Each pattern's attacks beat the player who stands still.
TEST_F(ElbrinStoryStage, AStageAgainstHimRunsToItsEndWithEachPattern) {
    const std::set<int16_t> barrages = RunToItsEnd(&MakeCharacter<Elbrin>, {0, 1, 2, 3});
    EXPECT_EQ(barrages.count(715), 1u);
    EXPECT_EQ(barrages.count(710), 1u);
}

// With the ring volleys' card at the head of his hand from the fight's call on (the routine back at
// its opening and him standing, as at a new round), his hover and volleys beat the player who stands still.
TEST_F(ElbrinStoryStage, AStageOfRingVolleysRunsToItsEnd) {
    harness.BeginMatch(kModeStory, 13, &MakeCharacter<Elbrin>);
    CBattleManagerBase* manager = harness.Manager();
    ASSERT_NE(manager, nullptr);
    for (int tick = 0; tick < 2000 && manager->state != kBattleFight; ++tick)
        harness.Tick();
    ASSERT_EQ(manager->state, kBattleFight);
    auto& story = dynamic_cast<Elbrin&>(*manager->fighters[1]);
    story.hand.assign({HandCard{4, 1, {}}, HandCard{5, 1, {}}, HandCard{6, 1, {}}, HandCard{7, 1, {}}});
    story.cardsInHand = 4;
    std::fill(std::begin(story.fighterCounters), std::end(story.fighterCounters), int16_t{0});
    story.storyEngaged = 0;
    story.SetAction(kActionStand);
    std::set<int16_t> actions;
    for (int tick = 0; tick < 60000 && manager->state < kBattleFinished; ++tick) {
        harness.Tick();
        actions.insert(story.action);
    }
    EXPECT_GE(manager->state, kBattleFinished);
    EXPECT_EQ(manager->fighters[0]->defeated, 1);
    EXPECT_EQ(actions.count(725), 1u);
    EXPECT_EQ(actions.count(721), 1u);
}

// With the cards of his jumps and strikes (8..11) at the head of his hand, the strikes 730 and 732
// hurt a player who stands within their reach, each strike again.
TEST_F(ElbrinStoryStage, HisStoryStrikesHurtAPlayerInTheirReach) {
    harness.BeginMatch(kModeStory, 13, &MakeCharacter<Elbrin>);
    CBattleManagerBase* manager = harness.Manager();
    ASSERT_NE(manager, nullptr);
    for (int tick = 0; tick < 2000 && manager->state != kBattleFight; ++tick)
        harness.Tick();
    ASSERT_EQ(manager->state, kBattleFight);
    auto& story = dynamic_cast<Elbrin&>(*manager->fighters[1]);
    Character& player = *manager->fighters[0];
    story.hand.assign({HandCard{8, 1, {}}, HandCard{9, 1, {}}, HandCard{10, 1, {}}, HandCard{11, 1, {}}});
    story.cardsInHand = 4;
    std::fill(std::begin(story.fighterCounters), std::end(story.fighterCounters), int16_t{0});
    story.SetAction(kActionStand);
    int strikes = 0;
    int strikesThatHurt = 0;
    int16_t last = story.action;
    bool hurtThisStrike = false;
    for (int tick = 0; tick < 6000 && manager->state == kBattleFight; ++tick) {
        const int16_t lifeBefore = player.life;
        harness.Tick();
        const bool striking = story.action == 730 || story.action == 732;
        if (striking && last != story.action) {
            ++strikes;
            hurtThisStrike = false;
            // The player steps in front of him.
            player.x = story.x + 100.0f * static_cast<float>(story.direction);
            player.y = 0.0f;
        }
        if (striking && !hurtThisStrike && player.life < lifeBefore && player.IsInHurtAction()) {
            hurtThisStrike = true;
            ++strikesThatHurt;
        }
        if (strikes == 3 && !striking)
            break;
        last = story.action;
    }
    EXPECT_EQ(strikes, 3);
    EXPECT_EQ(strikesThatHurt, strikes);
}

struct ElbrinStoryMoves : ElbrinFixture {
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        ElbrinFixture::TearDown();
    }
    Elbrin& StartAt(int32_t difficulty) {
        BattleStateInstance.difficulty = difficulty;
        Elbrin& e = Start();
        dummy->x = 1200.0f;
        return e;
    }
    // Steps `frames` frames and counts the objects of (action, sequence) that appeared.
    int CountNew(int16_t action, int16_t sequence, int frames) {
        std::set<std::tuple<const void*, float, float>> seen;
        for (ElbrinObject* o : Objects(action, sequence))
            seen.insert(std::make_tuple(static_cast<const void*>(o), o->P(0), o->P(1)));
        int appeared = 0;
        for (int i = 0; i < frames; ++i) {
            harness.Step();
            std::set<std::tuple<const void*, float, float>> now;
            for (ElbrinObject* o : Objects(action, sequence)) {
                const auto key = std::make_tuple(static_cast<const void*>(o), o->P(0), o->P(1));
                now.insert(key);
                if (seen.count(key) == 0)
                    ++appeared;
            }
            seen = now;
        }
        return appeared;
    }
};

// Barrage A's scattered phase: every second frame up to frame 60 at difficulty 3, every fifth up to
// 30 at difficulty 0, one falling shot each.
TEST_F(ElbrinStoryMoves, TheScatteredBarrageFiresByDifficulty) {
    struct Case {
        int32_t difficulty;
        int shots;
    };
    // Counted from the frame after the phase begins (its first shot, or its first particle, comes
    // with the draw of the mode).
    for (const Case& c : {Case{0, 6}, Case{3, 30}}) {
        SCOPED_TRACE(c.difficulty);
        Elbrin& e = StartAt(c.difficulty);
        e.SetAction(710);
        ASSERT_TRUE(StepUntilSequence(1));
        e.actionCounters[0] = 0;  // the scattered mode, whatever the draw
        EXPECT_EQ(CountNew(900, 5, 60), c.shots);
        harness.Step();
        EXPECT_EQ(e.action, 715) << "on to the choosing hover";
    }
}

// The ring volley spaces its n shots by the whole-number 360 / n: at difficulty 1 721 throws ten
// large shots 36 degrees apart, twice; 720 at difficulty 3 three rings of four falling shots.
TEST_F(ElbrinStoryMoves, TheRingVolleysSpaceTheirShots) {
    Elbrin& e = StartAt(1);
    e.SetAction(721);
    for (int i = 0; i < 60 && Objects(910, 6).empty(); ++i)
        harness.Step();
    std::vector<float> angles;
    for (ElbrinObject* o : Objects(910, 6))
        angles.push_back(o->P(0));
    ASSERT_EQ(angles.size(), 10u);
    std::sort(angles.begin(), angles.end());
    for (size_t i = 1; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i] - angles[i - 1], 36.0f, 0.01f);
    EXPECT_EQ(e.actionCounters[1], 1) << "one volley left";

    Elbrin& g = StartAt(3);
    g.SetAction(720);
    EXPECT_EQ(CountNew(910, 5, 20), 12);
}

// From the floor the choosing hover always rises: a target 150..249 high, somewhere on the stage,
// and he faces it; he glides toward it from its first frame, whatever an earlier move left in the
// values the target is kept in.
TEST_F(ElbrinStoryMoves, TheChoosingHoverRisesFromTheFloor) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        Elbrin& e = Start(seed);
        e.actionValues[0] = -500.0f;  // as if a target below the floor and behind him were left
        e.actionValues[1] = e.x - 300.0f;
        e.SetAction(715);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_GT(e.vy, 0.0f);
        EXPECT_GE(e.vx, 0.0f);
        EXPECT_EQ(e.actionCounters[0], 0);
        EXPECT_GE(e.actionValues[0], 150.0f);
        EXPECT_LT(e.actionValues[0], 250.0f);
        EXPECT_EQ(e.direction, e.actionValues[1] < e.x ? -1 : 1);
        harness.Step(20);
        EXPECT_GT(e.y, 0.0f);
    }
}

// 910's large shot bursts after 180 frames into 4 / 7 / 7 / 9 shots by difficulty and a flash; shot
// down it breaks into its four fragments without the burst.
TEST_F(ElbrinStoryMoves, TheLargeShotBurstsByDifficulty) {
    for (const auto& [difficulty, shots] : {std::pair{0, 4u}, std::pair{1, 7u}, std::pair{2, 7u}, std::pair{3, 9u}}) {
        SCOPED_TRACE(difficulty);
        Elbrin& e = StartAt(difficulty);
        e.SpawnObject(910, 600.0f, 400.0f, 1, 1, 0.0f, 10.0f, 6.0f);
        for (int i = 0; i < 200 && !Objects(910, 6).empty(); ++i)
            harness.Step();
        EXPECT_TRUE(Objects(910, 6).empty());
        EXPECT_EQ(Objects(910, 5).size(), shots);
        EXPECT_EQ(Objects(910, 15).size(), 1u);
        EXPECT_EQ(Objects(910, 16).size() + Objects(910, 17).size(), 8u);
    }
    Elbrin& e = StartAt(3);
    e.SpawnObject(910, 600.0f, 400.0f, 1, 1, 0.0f, 10.0f, 6.0f);
    harness.Step(10);
    ASSERT_EQ(Objects(910, 6).size(), 1u);
    Objects(910, 6).front()->life = -1;
    harness.Step();
    EXPECT_TRUE(Objects(910, 6).empty());
    EXPECT_TRUE(Objects(910, 5).empty());
    EXPECT_EQ(Objects(910, 16).size() + Objects(910, 17).size(), 4u);
}

// A gathering particle of barrage A (900 in sequence 10) follows the charge for 20 frames counted
// from the frame it is fully shown (its first, as it comes fully shown), and fades from the
// twentieth: its phase 1 counts on the frame it begins, as its phase 2 fades on the frame it begins.
TEST_F(ElbrinStoryMoves, AGatheringParticleFadesOnItsTwentiethFrameOfTheCharge) {
    Elbrin& e = StartAt(0);
    e.SetActionSequence(710, 1);
    e.actionCounters[0] = 0;  // the scattered mode: no particles of its own
    e.SpawnObject(900, e.x, e.y + 400.0f, 1, 1, 90.0f, 300.0f, 10.0f);
    ASSERT_EQ(Objects(900, 10).size(), 1u);
    ElbrinObject* particle = Objects(900, 10).front();
    int shown = 0;
    while (particle->alive != 0 && shared_objects::Alpha(*particle) == 255 && shown < 40) {
        harness.Step();
        ++shown;
    }
    ASSERT_EQ(e.action, 710);
    ASSERT_EQ(e.sequenceIndex, 1) << "the charge lasted";
    EXPECT_EQ(shown, 20) << "the frame whose alpha first drops below full";
}

// A falling shot of 900 breaks wherever it is once he is hurt.
TEST_F(ElbrinStoryMoves, AFallingShotEndsWhenHeIsHurt) {
    Elbrin& e = StartAt(0);
    e.SpawnObject(900, 600.0f, 600.0f, 1, 1, -90.0f, 20.0f, 5.0f);
    harness.Step(3);
    ASSERT_EQ(Objects(900, 5).size(), 1u);
    e.SetAction(60);
    harness.Step();
    EXPECT_TRUE(Objects(900, 5).empty());
    EXPECT_EQ(Objects(900, 8).size() + Objects(900, 9).size(), 2u);
}

}  // namespace
}  // namespace elbrin_test
