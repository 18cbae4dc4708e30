// The objects of Tundrel's story attacks, started by their story actions: how fast they fire by the
// battle's difficulty, that they hurt the opponent through hit resolution, and that none of them
// goes on hitting once he is beaten.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "fighter/shared_object_conventions.h"
#include "tundrel_story_fixture.h"

namespace tundrel_test {
namespace {

struct TundrelStoryObjects : TundrelStory {
    // He starts the story action at difficulty d, idle with no card in his hand.
    void StartAction(int16_t id, int32_t d) {
        Prepare(-1);
        BattleStateInstance.difficulty = d;
        tundrel->SetAction(id);
    }

    // The objects of the action in the sequence that were made since the last call for them (a pool
    // slot that was freed and made again shows a younger sequence).
    size_t NewOnes(int16_t action, int16_t sequence) {
        size_t count = 0;
        std::map<const TundrelObject*, int32_t>& known = seen[{action, sequence}];
        std::map<const TundrelObject*, int32_t> now;
        for (TundrelObject* o : Objects(action, sequence)) {
            const auto before = known.find(o);
            if (before == known.end() || before->second >= o->sequenceElapsed)
                ++count;
            now[o] = o->sequenceElapsed;
        }
        known = std::move(now);
        return count;
    }

    std::map<std::pair<int16_t, int16_t>, std::map<const TundrelObject*, int32_t>> seen;
};

// At full size the drawing vortex fires one shot every 20, 10, 4 or 2 frames by the difficulty,
// the scattering one every 12, 7, 3 or 1.
TEST_F(TundrelStoryObjects, TheVorticesFireFasterTheHarderTheBattle) {
    struct Case {
        int16_t call;
        int16_t vortex;
        int32_t every[4];
    };
    for (const Case& c : {Case{710, 900, {20, 10, 4, 2}}, Case{711, 901, {12, 7, 3, 1}}}) {
        for (int32_t d = 0; d < 4; ++d) {
            SCOPED_TRACE(testing::Message() << c.vortex << " at difficulty " << d);
            StartAction(c.call, d);
            for (int i = 0; i < 120 && (Objects(c.vortex, 0).empty() || Objects(c.vortex, 0).front()->scaleX < 1.0f); ++i)
                harness.Step();
            ASSERT_EQ(Objects(c.vortex, 0).size(), 1u);
            seen.clear();
            NewOnes(c.vortex, 2);
            size_t fired = 0;
            constexpr int kFrames = 60;
            for (int i = 0; i < kFrames; ++i) {
                harness.Step();
                fired += NewOnes(c.vortex, 2);
            }
            EXPECT_EQ(fired, static_cast<size_t>(kFrames / c.every[d]));
        }
    }
}

// The story giant's wave strike throws one homing shock wave at difficulty 1, eleven at 2 and
// twenty-one at 3 (none at 0); the waves steer toward the opponent except at the easiest.
TEST_F(TundrelStoryObjects, TheGiantsStrikeThrowsShockWavesByDifficulty) {
    constexpr size_t kWaves[4] = {0, 1, 11, 21};
    for (int32_t d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        StartAction(730, d);
        ASSERT_TRUE(StepUntilSequence(1, 200)) << "grown";
        tundrel->SetSequence(7);
        seen.clear();
        size_t waves = 0;
        size_t shots = 0;
        for (int i = 0; i < 120; ++i) {
            harness.Step();
            waves += NewOnes(921, 0);
            shots += NewOnes(921, 4);
        }
        EXPECT_EQ(waves + shots, kWaves[d]);
        EXPECT_EQ(waves, d > 0 ? 1u : 0u);
    }
}

// The boulder he holds in his slam sends a ring of converging shots every fourth frame: the small
// one 3 at the easiest, 4 at difficulty 1 and none above; the medium 5 and the large 6 at any.
TEST_F(TundrelStoryObjects, TheHeldBoulderSendsRingsOfShotsBySizeAndDifficulty) {
    struct Case {
        int32_t difficulty;
        int16_t held;
        size_t perRing;
    };
    const Case cases[] = {{0, 7, 3}, {1, 7, 4}, {2, 7, 0}, {3, 7, 0}, {0, 8, 5}, {3, 9, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.held << " at difficulty " << c.difficulty);
        StartAction(751, c.difficulty);
        tundrel->SetSequence(1);
        tundrel->SpawnObject(940, tundrel->x, tundrel->y + 250.0f, tundrel->direction, 1, 0.0f, 0.0f,
                             static_cast<float>(c.held));
        seen.clear();
        size_t shots = 0;
        for (int i = 0; i < 40; ++i) {
            harness.Step();
            shots += NewOnes(940, 17);
        }
        ASSERT_EQ(Objects(940, c.held).size(), 1u) << "still held";
        EXPECT_EQ(shots, 10 * c.perRing);
    }
}

// A thrown boulder that leaves the stage sideways bursts there into its ground wave, as on the floor.
TEST_F(TundrelStoryObjects, AThrownBoulderBurstsAtTheStagesSide) {
    StartAction(700, 0);
    tundrel->SpawnObject(940, 1200.0f, 300.0f, 1, 1, 0.0f, 10.0f, 2.0f);
    for (int i = 0; i < 30 && Objects(940, 14).empty(); ++i)
        harness.Step();
    ASSERT_EQ(Objects(940, 14).size(), 1u);
    EXPECT_GT(Objects(940, 14).front()->x, 1280.0f);
    EXPECT_GT(Objects(940, 14).front()->y, 250.0f) << "not on the floor";
    EXPECT_TRUE(Objects(940, 2).empty());
}

// A hunting orb of the chase fades in, then drifts at the opponent for 120, 180, 240 or 300 frames
// by the difficulty before it bursts harmlessly.
TEST_F(TundrelStoryObjects, AHuntingOrbHuntsLongerTheHarderTheBattle) {
    constexpr int kHunt[4] = {120, 180, 240, 300};
    for (int32_t d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        StartAction(700, d);
        tundrel->SpawnObject(930, 100.0f, 100.0f, 1, 1, 0.0f, 0.0f, 4.0f);
        TundrelObject& orb = *Objects(930, 4).front();
        int hunted = 0;
        for (int i = 0; i < 1000 && orb.objectCounters[0] != 2; ++i) {
            harness.Step();
            if (orb.objectCounters[0] == 1)
                ++hunted;
        }
        EXPECT_EQ(hunted, kHunt[d]);
        EXPECT_EQ(orb.hitCounter, 0);
        EXPECT_LT(orb.x, 101.0f + 0.1f * static_cast<float>(kHunt[d])) << "a slow drift";
    }
}

// Once he is beaten, the final boulder's thrown boulder fades harmlessly and its ground wave stops,
// even where they reach the opponent.
TEST_F(TundrelStoryObjects, TheFinalBouldersThrowAndWaveStopOnceHeIsBeaten) {
    StartAction(700, 3);
    harness.afterFighterUpdates = [this] { tundrel->life = 0; };
    const int32_t life = dummy->life;
    tundrel->SpawnObject(940, dummy->x - 200.0f, 300.0f, 1, 1, -45.0f, 10.0f, 2.0f);
    tundrel->SpawnObject(940, dummy->x, dummy->y, 1, 1, 0.0f, 0.0f, 14.0f, 210.0f);
    harness.Step(2);
    ASSERT_EQ(Objects(940, 2).size(), 1u);
    EXPECT_EQ(Objects(940, 2).front()->hitCounter, 0);
    ASSERT_EQ(Objects(940, 14).size(), 1u);
    EXPECT_EQ(Objects(940, 14).front()->hitCounter, 0);
    harness.Step(120);
    EXPECT_EQ(dummy->life, life);
    EXPECT_TRUE(Objects(940, 2).empty());
    harness.afterFighterUpdates = nullptr;
}

// A converging shot of the final boulder that stops (its parent gone, its owner beaten or a hit)
// doubles its scale and, in that same frame, begins to shrink and thin.
TEST_F(TundrelStoryObjects, AConvergingShotShrinksAndThinsFromTheFrameItStops) {
    struct Case {
        const char* stop;
        bool parent;
        bool beaten;
        int16_t hit;
    };
    const Case cases[] = {{"no parent", false, false, 0}, {"owner beaten", true, true, 0}, {"a hit", true, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop);
        StartAction(700, 0);
        tundrel->life = c.beaten ? 0 : 1000;
        auto* flash = static_cast<TundrelObject*>(tundrel->SpawnObject(940, 100.0f, 600.0f, 1, 1, 0.0f, 0.0f, 15.0f));
        auto* shot = static_cast<TundrelObject*>(tundrel->SpawnObject(940, 100.0f, 600.0f, 1, 1, 0.0f, 0.0f, 17.0f));
        ASSERT_NE(shot, nullptr);
        if (c.parent)
            shot->SetParent(flash);
        shot->hitResult = c.hit;
        const float scale = shot->scaleX;
        harness.Step();
        EXPECT_EQ(shot->objectCounters[0], 1);
        EXPECT_FLOAT_EQ(shot->scaleX, scale * 2.0f * 0.9f);
        EXPECT_EQ(shared_objects::Alpha(*shot), 245);
        EXPECT_EQ(shot->hitCounter, 0);
    }
}

// A story card, the attack its pattern starts and the object that hurts for it.
struct Attack {
    int16_t card;
    int16_t action;
    int16_t object;
};
constexpr Attack kAttacks[] = {{0, 710, 900}, {1, 711, 901}, {4, 720, 910}, {8, 730, 921}, {12, 740, 930}, {16, 751, 940}};

// Played from the story card at the hardest difficulty until one of the attack's objects hits;
// false when none did. The giant, whose story player may walk him anywhere, strikes at once with
// the opponent 700 ahead, in the way of his shock wave.
bool TundrelStoryObjectsHitWith(TundrelStoryObjects& t, const Attack& a) {
    if (a.action == 730) {
        t.StartAction(730, 3);
        if (!t.StepUntilSequence(1, 200))
            return false;
        t.dummy->x = t.tundrel->x + 700.0f;
        t.tundrel->SetSequence(7);
    } else {
        t.Prepare(a.card);
        BattleStateInstance.difficulty = 3;
    }
    for (int i = 0; i < 3000; ++i) {
        t.harness.Step();
        for (const TundrelObject* o : t.Objects(a.object))
            if (o->hitResult == 1 || o->hitResult == 7)
                return true;
    }
    return false;
}

TEST_F(TundrelStoryObjects, EachStoryAttackHurtsThroughItsObjects) {
    for (const Attack& a : kAttacks) {
        SCOPED_TRACE(a.object);
        EXPECT_TRUE(TundrelStoryObjectsHitWith(*this, a));
        EXPECT_LT(dummy->life, dummy->maxLife);
    }
}

// Once he is beaten, his story objects stop, burst or fade within a frame: the opponent takes no
// more damage from them (his life held at 0 and his own body disarmed after his update each frame,
// as his story armour keeps him at 1). The giant's homing waves end and its straight shots burst.
TEST_F(TundrelStoryObjects, NoStoryObjectHitsOnceHeIsBeaten) {
    for (const Attack& a : kAttacks) {
        SCOPED_TRACE(a.object);
        ASSERT_TRUE(TundrelStoryObjectsHitWith(*this, a));
        harness.afterFighterUpdates = [this] {
            tundrel->life = 0;
            tundrel->hitCounter = 0;
        };
        harness.Step();
        if (a.object == 921) {
            EXPECT_TRUE(Objects(921, 0).empty()) << "the waves end";
            EXPECT_TRUE(Objects(921, 4).empty()) << "the straight shots burst";
        }
        const int32_t after = dummy->life;
        harness.Step(300);
        EXPECT_EQ(dummy->life, after);
        harness.afterFighterUpdates = nullptr;
    }
}

}  // namespace
}  // namespace tundrel_test
