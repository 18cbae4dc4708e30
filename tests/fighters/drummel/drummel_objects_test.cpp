// Drummel's object conventions and small objects: the start sequence from P2, the ellipse
// placement, the glow with its four sparks and their motion, the backdrop's tiles, the companion's
// trail and the scenario carrier.
#include <gtest/gtest.h>

#include "drummel_fixture.h"

namespace drummel_test {
namespace {

using DrummelObjects = DrummelFixture;

TEST_F(DrummelObjects, TheStartSequenceIsP2TruncatedTowardZero) {
    Drummel& d = Start();
    struct Case {
        float p2;
        int16_t sequence;
    };
    for (const Case c : {Case{3.9f, 3}, Case{-0.5f, 0}, Case{2.9f, 2}}) {
        SCOPED_TRACE(c.p2);
        auto* object = d.SpawnObject(970, 0.0f, 0.0f, 1, 1, 0.0f, 1.0f, c.p2, 60.0f);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->sequenceIndex, c.sequence);
    }
}

// A skill object forgets its hit once its counter reaches the interval: the charging grab's shot
// (817, sequence 3) may hit again 3 frames after a hit, not 4.
TEST_F(DrummelObjects, ASkillShotIsReArmedAsItsCounterReachesTheInterval) {
    Drummel& d = Start();
    auto* shot = static_cast<DrummelObject*>(d.SpawnObject(817, 600.0f, 200.0f, 1, 1, 0.0f, 10.0f, 3.0f));
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->sequenceIndex, 3);
    shot->hitResult = 1;
    harness.Step(2);
    EXPECT_EQ(shot->hitResult, 1) << "still spent after 2 frames";
    harness.Step();
    EXPECT_EQ(shot->hitResult, 0) << "re-armed on the third";
}

// The charging grab's shot, spent after 30 frames, turns about its own frame's third point.
TEST_F(DrummelObjects, ASpentChargeShotTurnsAboutItsFramesThirdPoint) {
    Drummel& d = Start();
    auto* shot = static_cast<DrummelObject*>(d.SpawnObject(817, 600.0f, 200.0f, 1, 1, 0.0f, 2.0f, 3.0f));
    ASSERT_NE(shot, nullptr);
    shot->colour = 0xFFFFFFFFu;
    harness.Step(29);
    EXPECT_FLOAT_EQ(shot->pivotOffsetX, 0.0f) << "still live";
    harness.Step(2);
    const CharacterFrameData* frame = shot->CurrentFrameData();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(shot->hitCounter, 0);
    EXPECT_FLOAT_EQ(shot->pivotOffsetX, static_cast<float>(frame->frameParams[4]));
    EXPECT_FLOAT_EQ(shot->pivotOffsetY, -static_cast<float>(frame->frameParams[5]));
    EXPECT_NE(frame->frameParams[4], 0) << "the stand-in frame gives the point";
}

// The charging grab's held orb is placed at his hand by its own facing, and takes his only after:
// made facing away from him, its first frame puts it on the far side of the hand point.
TEST_F(DrummelObjects, TheHeldChargeOrbIsPlacedByItsOwnFacingFirst) {
    Drummel& d = Start();
    d.SetAction(530);
    auto* orb = static_cast<DrummelObject*>(d.SpawnObject(817, d.x, d.y, -d.direction, 1, 0.0f, 15.0f, 6.0f));
    ASSERT_NE(orb, nullptr);
    harness.Step();
    ASSERT_EQ(d.action, 530);
    const float point = static_cast<float>(d.FramePointX(kFrameSpawnPoint));
    ASSERT_NE(point, 0.0f);
    EXPECT_FLOAT_EQ(orb->x, d.x - static_cast<float>(d.direction) * point);
    EXPECT_EQ(orb->direction, d.direction);
}

// Radius 100, angle 90, no tilt, scale (1, 0.5), facing left: the object lands 50 above the centre;
// a tilt turns the point about it.
TEST_F(DrummelObjects, EllipsePlaceTurnsAndMirrorsThePoint) {
    Drummel& d = Start();
    auto* object = static_cast<DrummelObject*>(d.SpawnObject(999, 0.0f, 0.0f, -1, 1, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(object, nullptr);
    struct Case {
        float radius, angle, tilt;
        float scaleX, scaleY;
        float x, y;
    };
    const Case cases[] = {
        {100.0f, 90.0f, 0.0f, 1.0f, 0.5f, 300.0f, 250.0f},
        {100.0f, 0.0f, 0.0f, 1.0f, 0.5f, 200.0f, 200.0f},
        {100.0f, 0.0f, 90.0f, 1.0f, 0.5f, 300.0f, 300.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " tilted " << c.tilt);
        object->EllipsePlace(c.radius, c.angle, c.tilt, 300.0f, 200.0f, c.scaleX, c.scaleY);
        EXPECT_NEAR(object->x, c.x, 0.01f);
        EXPECT_NEAR(object->y, c.y, 0.01f);
    }
}

// The glow of the air A rides on him and throws exactly four sparks (frames 3 to 6); a spark moves
// its x speed and a quarter of its y speed twice a frame, slowing to 0.5, and fades by 5.
TEST_F(DrummelObjects, TheGlowThrowsFourSparksThatSlowAndFade) {
    Drummel& d = Start();
    d.y = 300.0f;
    d.SetAction(306);
    harness.Step(8);
    ASSERT_EQ(Objects(848, 1).size(), 1u) << "306 puts the glow on at its frame 3";
    int frames = 0;
    while (!Objects(848, 1).empty() && frames < 60) {
        harness.Step();
        ++frames;
        d.y = 300.0f;
    }
    EXPECT_EQ(Objects(848, 2).size(), 4u);

    auto* spark = static_cast<DrummelObject*>(d.SpawnObject(848, 500.0f, 300.0f, 1, 1, 0.0f, 1.0f, 2.0f));
    ASSERT_NE(spark, nullptr);
    spark->Update();
    EXPECT_FLOAT_EQ(spark->x, 502.0f) << "twice the step at the speed before it slows";
    EXPECT_FLOAT_EQ(spark->Param(1), 0.5f);
    EXPECT_EQ(spark->colour >> 24, 250u);
    spark->Update();
    EXPECT_FLOAT_EQ(spark->Param(1), 0.5f) << "no slower than 0.5";
}

// The tiles slide right by P1 and fade in by 25 while their frames are below P3, then out by 15.
TEST_F(DrummelObjects, TheBackdropTilesFadeInUntilTheirTimeThenOut) {
    Drummel& d = Start();
    auto* tile = static_cast<DrummelObject*>(d.SpawnObject(970, 320.0f, 240.0f, 1, 1, 240.0f, 1.0f, 4.0f, 3.0f));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->screenSpace, 1);
    EXPECT_EQ(tile->colour >> 24, 0u);
    const uint32_t expected[] = {25, 50, 75, 60, 45};
    for (const uint32_t alpha : expected) {
        tile->Update();
        EXPECT_EQ(tile->colour >> 24, alpha);
    }
    EXPECT_FLOAT_EQ(tile->x, 325.0f);
    EXPECT_FLOAT_EQ(tile->y, 240.0f);
}

// The carrier holds him at its x, leaps as its sequence 1 begins and dies outside -200..1480,
// leaving him at the last x it gave him.
TEST_F(DrummelObjects, TheCarrierDragsHimUntilItLeavesTheStage) {
    Drummel& d = Start();
    auto* carrier = static_cast<DrummelObject*>(d.SpawnObject(999, 700.0f, 0.0f, 1, 1, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(carrier, nullptr);
    carrier->Update();
    EXPECT_FLOAT_EQ(d.x, 700.0f);
    for (int i = 0; i < 300 && carrier->sequenceIndex == 0; ++i)
        carrier->Update();
    ASSERT_EQ(carrier->sequenceIndex, 1);
    EXPECT_FLOAT_EQ(carrier->vx, 15.0f);
    for (int i = 0; i < 300 && carrier->alive != 0; ++i)
        carrier->Update();
    EXPECT_EQ(carrier->alive, 0);
    EXPECT_GT(d.x, 1480.0f - 15.0f);
    EXPECT_LE(d.x, 1480.0f + 15.0f);
}

}  // namespace
}  // namespace drummel_test
