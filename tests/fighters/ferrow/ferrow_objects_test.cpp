// Ferrow's objects of her normals: their lives, deaths, clashes, re-arming and random draws, object
// by object, driven by the pool's update as in a battle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/util/random.h"
#include "ferrow_fixture.h"
#include "fighter/shared_object_conventions.h"

namespace ferrow_test {
namespace {

struct FerrowObjects : FerrowFixture {
    void SetUp() override {
        FerrowFixture::SetUp();
        Start();
        dummy->x = 1200.0f;
    }
    FerrowObject* Spawn(int16_t action, float p0, float p1, float p2, float atX = 400.0f, float atY = 100.0f) {
        return static_cast<FerrowObject*>(ferrow->SpawnObject(action, atX, atY, 1, 1, p0, p1, p2));
    }
    // The objects of the action in the sequence.
    std::vector<FerrowObject*> InSequence(int16_t action, int16_t sequence) const {
        std::vector<FerrowObject*> found;
        for (FerrowObject* o : Objects(action))
            if (o->sequenceIndex == sequence)
                found.push_back(o);
        return found;
    }
};

// The muzzle burst draws its turn, its scale, then per spark its angle and its speed.
TEST_F(FerrowObjects, TheMuzzleBurstDrawsItsSparksInOrder) {
    SeedRandom(41);
    FerrowObject* burst = Spawn(Ferrow::kBullet, 0.0f, 0.0f, 1.0f);
    const std::vector<FerrowObject*> sparks = InSequence(Ferrow::kBullet, 2);
    ASSERT_EQ(sparks.size(), 5u);
    SeedRandom(41);
    EXPECT_FLOAT_EQ(burst->rotationZ, static_cast<float>(RandomInt(360)));
    EXPECT_FLOAT_EQ(burst->scaleX, 0.8f + static_cast<float>(RandomInt(20)) * 0.1f);
    for (FerrowObject* spark : sparks) {
        const auto angle = static_cast<float>(RandomInt(360));
        const auto speed = 10.0f + static_cast<float>(RandomInt(15));
        (void)RandomInt(50);  // the spark's own scale, drawn as it starts
        EXPECT_FLOAT_EQ(spark->P(0), angle);
        EXPECT_FLOAT_EQ(spark->P(1), speed);
    }
}

// A bullet lives 121 frames and then bursts into five sparks as though it had hit; one that leaves
// the stage ends without a burst; a first won clash re-arms it, a second bursts it.
TEST_F(FerrowObjects, ABulletBurstsWhenItLivesTooLongOrWinsASecondClash) {
    FerrowObject* bullet = Spawn(Ferrow::kBullet, -90.0f, 0.0f, 0.0f);  // straight up, held still
    bullet->P(1) = 3.0f;
    bullet->vx = 0.0f;
    for (int i = 0; i < 121; ++i) {
        bullet->P(1) = 0.0f;
        bullet->y = 100.0f;
        bullet->Update();
        ASSERT_NE(bullet->alive, 0) << i;
    }
    bullet->P(1) = 0.0f;
    bullet->y = 100.0f;
    bullet->Update();
    EXPECT_EQ(bullet->alive, 0);
    EXPECT_EQ(InSequence(Ferrow::kBullet, 2).size(), 5u);

    FerrowObject* clashing = Spawn(Ferrow::kBullet, 0.0f, 10.0f, 0.0f);
    clashing->hitResult = 8;
    clashing->Update();
    EXPECT_NE(clashing->alive, 0) << "the first won clash re-arms it";
    EXPECT_EQ(clashing->hitResult, 0);
    clashing->hitResult = 8;
    clashing->Update();
    EXPECT_EQ(clashing->alive, 0);

    FerrowObject* leaving = Spawn(Ferrow::kBullet, 0.0f, 30.0f, 0.0f, 1370.0f);
    const size_t sparks = InSequence(Ferrow::kBullet, 2).size();
    leaving->Update();  // still on the stage before this frame's move
    leaving->Update();
    EXPECT_EQ(leaving->alive, 0);
    EXPECT_EQ(InSequence(Ferrow::kBullet, 2).size(), sparks);
}

// The ring of the puppet's homing bolt keeps its hits after a lost clash and is armed again six
// frames on, as after a hit; 900's ring is armed again at once.
TEST_F(FerrowObjects, APuppetRingKeepsItsHitsAfterALostClash) {
    struct Case {
        int16_t action;
        int frames;  // updates from the clash until it is armed again
    };
    for (const Case c : {Case{825, 6}, Case{900, 1}}) {
        SCOPED_TRACE(c.action);
        Start();
        FerrowObject* ring = Spawn(c.action, 0.0f, 0.0f, c.action == 825 ? 10.0f : 1.0f, 600.0f, 300.0f);
        for (int i = 0; i < 4; ++i)
            ring->Update();
        ASSERT_EQ(ring->hitCounter, 4);
        ring->hitResult = 4;
        int frames = 0;
        for (; frames < 10 && ring->hitResult != 0; ++frames)
            ring->Update();
        EXPECT_EQ(ring->hitCounter, 4);
        EXPECT_EQ(ring->frameIndex, 0);
        EXPECT_EQ(frames, c.frames);
    }
}

// A bolt that hits bursts with its ring at a quarter of its speed, one that times out at full
// speed; the ring grows, arms four hits, and after a lost clash shrinks away.
TEST_F(FerrowObjects, ABoltBurstsIntoARingThatArmsFourHits) {
    struct Case {
        const char* what;
        int32_t hit;
        float share;
    };
    for (const Case c : {Case{"hit", 1, 0.25f}, Case{"timed out", 0, 1.0f}}) {
        SCOPED_TRACE(c.what);
        Start();
        dummy->x = 1200.0f;
        FerrowObject* bolt = Spawn(Ferrow::kBolt, -90.0f, 0.0f, 0.0f, 600.0f, 300.0f);
        int frames = 0;
        while (bolt->alive != 0 && frames < 40) {
            bolt->hitResult = c.hit != 0 && frames == 5 ? c.hit : bolt->hitResult;
            bolt->Update();
            ++frames;
        }
        ASSERT_EQ(bolt->alive, 0);
        EXPECT_EQ(frames, c.hit != 0 ? 6 : 31);  // a bolt flies while fewer than 30 frames have passed
        const std::vector<FerrowObject*> rings = InSequence(Ferrow::kBolt, 1);
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_FLOAT_EQ(rings[0]->P(1), bolt->P(1) * c.share);
        EXPECT_EQ(InSequence(Ferrow::kBolt, 5).size() + InSequence(Ferrow::kBolt, 6).size(), 4u);
    }
    FerrowObject* ring = InSequence(Ferrow::kBolt, 1).front();
    for (int i = 0; i < 4; ++i)
        ring->Update();
    EXPECT_GE(ring->scaleX, 1.0f) << "grown, and pulsing";
    EXPECT_EQ(ring->hitCounter, 4);
    ring->hitResult = 4;
    ring->Update();
    EXPECT_EQ(ring->hitCounter, 0);
    EXPECT_EQ(ring->frameIndex, 1);
    for (int i = 0; i < 12 && ring->alive != 0; ++i)
        ring->Update();
    EXPECT_EQ(ring->alive, 0);
}

// The decoys fade where they were left; the leap's decoy, carried on without fading, ends when it
// leaves the stage instead of flying on for ever.
TEST_F(FerrowObjects, DecoysFadeOrLeaveTheStage) {
    FerrowObject* left = Spawn(Ferrow::kDecoy, 0.0f, 2.0f, 1.0f);
    EXPECT_EQ(left->frameIndex, 2);
    int frames = 0;
    for (; frames < 40 && left->alive != 0; ++frames)
        left->Update();
    EXPECT_EQ(frames, 17);  // 255 down by 15 until 15 or less
    FerrowObject* carried = Spawn(Ferrow::kDecoy, 0.0f, 12.0f, 9.0f, 1000.0f, 0.0f);
    frames = 0;
    for (; frames < 100 && carried->alive != 0; ++frames)
        carried->Update();
    EXPECT_EQ(carried->alive, 0);
    EXPECT_EQ(frames, 32);  // from 1000 to past 1380 at 12 a frame
}

// The slash trail follows her while her normal runs, stands still in her hit-stop, and ends when
// she leaves the normal.
TEST_F(FerrowObjects, TheSlashTrailFollowsItsNormalOnly) {
    ferrow->SetAction(301);
    FerrowObject* slash = Spawn(Ferrow::kSlashTrail, 0.0f, 0.0f, 1.0f);
    ferrow->x = 450.0f;
    slash->Update();
    EXPECT_FLOAT_EQ(slash->x, 450.0f);
    ferrow->hitStop = 3;
    const int32_t elapsed = slash->sequenceElapsed;
    slash->Update();
    EXPECT_EQ(slash->sequenceElapsed, elapsed);
    ferrow->SetAction(kActionStand);
    slash->Update();
    EXPECT_EQ(slash->alive, 0);
}

}  // namespace
}  // namespace ferrow_test
