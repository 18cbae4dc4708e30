// The objects of Quessa's normals, spawned by hand and stepped through the harness.
#include <gtest/gtest.h>

#include <vector>

#include "engine/util/random.h"
#include "quessa_object_fixture.h"

namespace quessa_test {
namespace {

// A star shot that touches the floor bursts into six debris and a ring, drawing six angles.
TEST_F(QuessaObjects, AStarShotAtTheFloorBurstsIntoDebrisAndARing) {
    Start();
    QuessaObject* shot = Spawn(800, 600.0f, 100.0f, {90.0f, 30.0f, 0.0f});
    ASSERT_NE(shot, nullptr);
    SeedRandom(11);
    for (int frame = 0; frame < 20 && shot->alive != 0; ++frame)
        shot->Update();
    EXPECT_EQ(shot->alive, 0);
    EXPECT_EQ(CountIn(800, 7), 6u);
    EXPECT_EQ(CountIn(800, 8), 1u);
    // Each debris draws its scale, turn and speed as it starts: 6 angles + 6 x 3.
    EXPECT_EQ(DrawsSinceSeed(11), 24);
}

// 809 starts as its row says: scale P1, half alpha, the sequence P2, turned by P0; it has no
// per-frame code and plays its one look where it was put.
TEST_F(QuessaObjects, TheStillPictureStartsHalfClearScaledAndTurned) {
    Start();
    QuessaObject* o = Spawn(809, 500.0f, 200.0f, {30.0f, 1.5f, 0.0f});
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->action, 809);
    EXPECT_FLOAT_EQ(o->scaleX, 1.5f);
    EXPECT_FLOAT_EQ(o->scaleY, 1.5f);
    EXPECT_EQ(o->colour >> 24, 128u);
    EXPECT_FLOAT_EQ(o->rotationZ, 30.0f);
    EXPECT_EQ(o->sequenceIndex, 0);
}

// The aimed laser's head (0) and end (4) are masked stage-wide; its glow (2) is not.
TEST_F(QuessaObjects, TheAimedLaserHeadAndEndCarryTheStageWideMask) {
    Start();
    for (const float sequence : {0.0f, 4.0f, 2.0f}) {
        SCOPED_TRACE(sequence);
        QuessaObject* o = Spawn(853, 500.0f, 200.0f, {0.0f, 0.0f, sequence});
        ASSERT_NE(o, nullptr);
        if (sequence == 2.0f) {
            EXPECT_EQ(o->maskSprite, nullptr);
            continue;
        }
        ASSERT_NE(o->maskSprite, nullptr);
        EXPECT_FLOAT_EQ(o->maskSprite->scaleX, 22.0f);
        EXPECT_FLOAT_EQ(o->maskSprite->scaleY, 22.0f);
        EXPECT_FLOAT_EQ(o->maskSprite->x, 640.0f);
        EXPECT_EQ(o->maskSprite->direction, o->direction);
    }
}

// 921 starts as its row says, its two draws in order: the turn, then the scale.
TEST_F(QuessaObjects, TheFlyingPieceStartsTurnedAimedAndArmed) {
    Start();
    SeedRandom(5);
    const uint32_t turn = RandomInt(360);
    const uint32_t scale = RandomInt(50);
    SeedRandom(5);
    QuessaObject* o = Spawn(921, 500.0f, 200.0f, {0.0f, 8.0f, 0.0f});
    ASSERT_NE(o, nullptr);
    EXPECT_FLOAT_EQ(o->rotationZ, static_cast<float>(turn));
    EXPECT_FLOAT_EQ(o->scaleX, 0.75f + 0.01f * static_cast<float>(scale));
    EXPECT_EQ(o->hitCounter, 1);
    EXPECT_FLOAT_EQ(o->vx, 8.0f);
    EXPECT_FLOAT_EQ(o->vy, 0.0f);
}

TEST_F(QuessaObjects, StarDebrisMovesTwiceAFrame) {
    Start();
    QuessaObject* debris = Spawn(800, 600.0f, 400.0f, {0.0f, 0.0f, 7.0f});
    ASSERT_NE(debris, nullptr);
    debris->P(1) = 2.0f;
    const float before = debris->x;
    debris->Update();
    // Aimed at speed 2 before the slowing, it moves that far in its own step and in the tail.
    EXPECT_NEAR(debris->x - before, 2.0f * 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(debris->P(1), 1.6f);
}

// The beam stops growing and following once Quessa leaves the move, thins out and dies; with
// Quessa hurt it breaks at once.
TEST_F(QuessaObjects, TheBeamStopsWithItsMoveAndBreaksWhenQuessaIsHurt) {
    Quessa& q = Start();
    q.SetAction(411);
    q.SetSequence(3);
    QuessaObject* beam = Spawn(803, q.x + 44.0f, q.y + 85.0f, {0.0f, 0.0f, 4.0f});
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(Objects(803).size(), 3u) << "the beam and its two flares";
    for (int frame = 0; frame < 5; ++frame)
        beam->Update();
    const float grown = beam->objectValues[1];
    EXPECT_GT(grown, 0.0f);
    q.SetAction(kActionStand);
    beam->Update();
    EXPECT_EQ(beam->objectCounters[0], 1);
    EXPECT_EQ(beam->hitCounter, 10) << "the frame it stops keeps its hits";
    const float pace = beam->objectValues[2];
    beam->Update();
    EXPECT_EQ(beam->hitCounter, 0);
    EXPECT_FLOAT_EQ(beam->objectValues[2], pace * 0.8f);
    for (int frame = 0; frame < 200 && beam->alive != 0; ++frame)
        beam->Update();
    EXPECT_EQ(beam->alive, 0);

    q.SetAction(411);
    QuessaObject* second = Spawn(803, q.x + 44.0f, q.y + 85.0f, {0.0f, 0.0f, 4.0f});
    ASSERT_NE(second, nullptr);
    second->Update();
    q.SetAction(60);
    second->Update();
    EXPECT_EQ(second->alive, 0);
}

TEST_F(QuessaObjects, AThrownShardBurstsAtTheFloor) {
    Start();
    QuessaObject* shard = Spawn(804, 600.0f, 40.0f, {90.0f, 20.0f});
    ASSERT_NE(shard, nullptr);
    for (int frame = 0; frame < 10 && shard->sequenceIndex == 0; ++frame)
        shard->Update();
    EXPECT_EQ(shard->sequenceIndex, 1);
    EXPECT_FLOAT_EQ(shard->scaleX, 2.0f);
}

TEST_F(QuessaObjects, TheAuraGlowGoesWhenQuessaLeavesHerMove) {
    Quessa& q = Start();
    q.SetAction(322);
    QuessaObject* glow = Spawn(848, q.x, q.y, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(glow, nullptr);
    glow->Update();
    EXPECT_NE(glow->alive, 0);
    q.SetAction(kActionStand);
    glow->Update();
    EXPECT_EQ(glow->alive, 0);
}

// A flask that lands bursts through Quessa into a blast, sixteen debris and a ring, sixteen draws.
TEST_F(QuessaObjects, TheFlaskBurstsIntoItsBlastDebrisAndRing) {
    Start();
    QuessaObject* flask = Spawn(802, 600.0f, 5.0f, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(flask, nullptr);
    flask->vy = -10.0f;
    flask->Update();
    EXPECT_NE(flask->alive, 0);
    flask->Update();
    EXPECT_EQ(flask->alive, 0);
    EXPECT_EQ(CountIn(802, 1), 1u);
    EXPECT_EQ(CountIn(802, 2), 8u);
    EXPECT_EQ(CountIn(802, 3), 8u);
    EXPECT_EQ(CountIn(802, 4), 1u);
}

}  // namespace
}  // namespace quessa_test
