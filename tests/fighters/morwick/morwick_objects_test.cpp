// Her objects of the normal attacks and of her frame: the shot 800 that falls once it hit and the
// large one that breaks into six shards when it loses a clash, the anchor 801 that marks her move
// as having hit and bursts into its ring where its speed runs out, the spark 848 that circles her in
// 307 (still in her hit-stop, gone as she leaves 307) and the shards of her dive, and the stone 997
// that bounces off the view's edges and lets the story event go on as it lands; the orbs and sparks
// of card 609, each made before the next one's words are drawn.
#include <gtest/gtest.h>

#include <vector>

#include "battle/camera.h"
#include "engine/util/random.h"
#include "morwick_fixture.h"

namespace morwick_test {
namespace {

using MorwickObjects = MorwickFixture;

MorwickObject& SpawnOf(Morwick& m, int16_t action, float p0, float p1, float p2, float p3 = 0.0f) {
    return static_cast<MorwickObject&>(
        *m.SpawnObject(action, m.x + 50.0f, m.y + 100.0f, m.direction, 1, p0, p1, p2, p3));
}

TEST_F(MorwickObjects, ASmallShotThatHitFallsFromTheNextFrameWithoutMovingOnTheFrameItHit) {
    Morwick& m = Start();
    MorwickObject& shot = SpawnOf(m, MorwickObject::kShot, 0.0f, 15.0f, 0.0f);
    EXPECT_EQ(Objects(MorwickObject::kShot, 2).size(), 1u) << "its glow";
    EXPECT_EQ(Objects(MorwickObject::kShot, 3).size(), 1u) << "its ring";
    shot.Update();
    const float x = shot.x;
    EXPECT_GT(x, m.x + 50.0f) << "it flies";
    shot.hitResult = 1;
    shot.Update();
    EXPECT_EQ(shot.sequenceIndex, 1);
    EXPECT_EQ(shot.x, x) << "the frame it hit it stays";
    EXPECT_GT(shot.vy, 0.0f);
}

TEST_F(MorwickObjects, ALargeShotThatLosesAClashBreaksIntoSixShards) {
    Morwick& m = Start();
    MorwickObject& shot = SpawnOf(m, MorwickObject::kShot, 0.0f, 5.0f, 4.0f, 1.0f);
    EXPECT_EQ(shot.hitCounter, 8) << "the flagged large shot";
    shot.Update();
    EXPECT_FLOAT_EQ(shot.params[1], 7.0f) << "it speeds up by 2";
    shot.hitResult = 4;
    shot.Update();
    EXPECT_EQ(shot.alive, 0);
    EXPECT_EQ(Objects(MorwickObject::kShot, 7).size() + Objects(MorwickObject::kShot, 8).size(), 6u);
}

TEST_F(MorwickObjects, TheAnchorMarksHerMoveAsHitAndBurstsIntoItsRingWhereItStops) {
    Morwick& m = Start();
    m.action = 410;
    m.hitResult = 0;
    MorwickObject& anchor = SpawnOf(m, MorwickObject::kVolley, -10.0f, 20.0f, 4.0f);
    int frames = 0;
    float x = anchor.x;
    int32_t elapsed = anchor.sequenceElapsed;
    while (m.hitResult == 0 && frames < 20) {
        x = anchor.x;
        elapsed = anchor.sequenceElapsed;
        anchor.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 7) << "20 falls by 3 a frame to 0 or below in the seventh";
    EXPECT_EQ(anchor.x, x) << "the frame of the burst it neither moves";
    EXPECT_EQ(anchor.sequenceElapsed, elapsed) << "nor steps";
    EXPECT_EQ(m.hitResult, 1);
    EXPECT_EQ(Objects(MorwickObject::kVolley, 0).size(), 10u);
    EXPECT_EQ(Objects(MorwickObject::kVolley, 2).size(), 10u);
    m.action = kActionStand;
    anchor.Update();
    anchor.Update();
    EXPECT_LT(anchor.colour >> 24, 255u) << "once she left the move it fades";
}

TEST_F(MorwickObjects, TheCirclingSparkFreezesInHerHitStopAndEndsAsSheLeaves307) {
    Morwick& m = Start();
    m.action = 307;
    MorwickObject& spark = SpawnOf(m, MorwickObject::kAuraSpark, 120.0f, 150.0f, 0.0f);
    spark.Update();
    EXPECT_FLOAT_EQ(spark.objectValues[0], 135.0f);
    EXPECT_EQ(static_cast<int8_t>(spark.layer), -1) << "behind her on the upper half";
    m.hitStop = 3;
    spark.Update();
    EXPECT_FLOAT_EQ(spark.objectValues[0], 135.0f);
    m.hitStop = 0;
    spark.Update();
    EXPECT_FLOAT_EQ(spark.objectValues[0], 150.0f);
    m.action = kActionFall;
    spark.Update();
    EXPECT_EQ(spark.alive, 0);
}

// The dive lands into eight shards, one every 45 degrees plus a draw of 0..29; those pointing below
// the horizon (0..180) in front of her, the others behind.
TEST_F(MorwickObjects, TheDiveScattersEightShardsByAngleAndLayer) {
    Morwick& m = Start();
    m.y = 300.0f;
    m.SetAction(308);
    for (int frame = 0; frame < 200 && Objects(MorwickObject::kAuraSpark, 1).empty(); ++frame)
        harness.Step();
    const std::vector<MorwickObject*> shards = Objects(MorwickObject::kAuraSpark, 1);
    ASSERT_EQ(shards.size(), 8u);
    for (size_t i = 0; i < shards.size(); ++i) {
        const float angle = shards[i]->params[0];
        EXPECT_GE(angle, 45.0f * static_cast<float>(i)) << i;
        EXPECT_LT(angle, 45.0f * static_cast<float>(i) + 30.0f) << i;
        EXPECT_EQ(static_cast<int8_t>(shards[i]->layer), angle <= 180.0f ? 1 : -1) << i;
    }
}

TEST_F(MorwickObjects, TheStoneBouncesOffTheViewsEdgesAndLetsTheEventGoOnAsItLands) {
    Morwick& m = Start();
    MorwickObject& stone = SpawnOf(m, MorwickObject::kFallingStone, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(stone.vx, 5.0f);
    EXPECT_EQ(stone.vy, 20.0f);
    stone.x = CCameraInstance.viewRight + 1.0f;
    stone.Update();
    EXPECT_EQ(stone.vx, -5.0f) << "off the right edge, moving right";
    stone.Update();
    EXPECT_EQ(stone.vx, -5.0f) << "moving back in";
    stone.y = 0.0f;
    stone.vy = -3.0f;
    m.storyKoStage = 1;
    stone.Update();
    EXPECT_EQ(m.storyKoStage, 2);
    EXPECT_EQ(stone.sequenceIndex, 1);
    EXPECT_EQ(stone.vx, 0.0f);
}

// The aura of her rock fan 542 holds on her until she passes its sequence 3; in the frame it lets
// go it already opens out and fades (10 alpha a frame), and it is gone 25 frames after that.
TEST_F(MorwickObjects, TheAuraFadesFromTheFrameItLetsGoOfHer) {
    Morwick& m = Start();
    m.SetAction(542);
    ASSERT_EQ(Objects(MorwickObject::kAuraSpark, 2).size(), 1u);
    MorwickObject& aura = *Objects(MorwickObject::kAuraSpark, 2).front();
    int frames = 0;
    float scaleX = aura.scaleX;
    while (aura.alive != 0 && aura.objectCounters[0] == 0 && frames < 300) {
        scaleX = aura.scaleX;
        harness.Step();
        ++frames;
    }
    ASSERT_EQ(aura.objectCounters[0], 1) << "let go as she passed her sequence 3";
    ASSERT_GT(m.sequenceIndex, 3);
    EXPECT_EQ(aura.colour >> 24, 245u) << "faded in the frame it let go";
    EXPECT_FLOAT_EQ(aura.scaleX, scaleX + 0.1f) << "opened out in that frame";
    int fading = 0;
    while (aura.alive != 0 && fading < 60) {
        harness.Step();
        ++fading;
    }
    EXPECT_EQ(fading, 25) << "245 down by 10 a frame to 5, gone in the frame it finds 10 or less";
}

// A ring of her beam fan closes as the beams do: its green and blue lose 15 a frame, and in the
// frame they drop below 15 it turns red and starts fading (20 alpha a frame).
TEST_F(MorwickObjects, AClosingRingTurnsRedAndFadesInTheFrameItsGreenRunsOut) {
    Morwick& m = Start();
    MorwickObject& ring = SpawnOf(m, MorwickObject::kBeamFan, 0.0f, 0.0f, 2.0f);
    int frames = 0;
    while (ring.alive != 0 && ((ring.colour >> 8) & 0xFFu) >= 15u && frames < 60) {
        ring.Update();
        ++frames;
    }
    ASSERT_NE(ring.alive, 0);
    EXPECT_EQ(frames, 17) << "255 down by 15";
    EXPECT_EQ(ring.colour & 0xFFFFu, 0u) << "green and blue gone";
    EXPECT_EQ(ring.colour >> 24, 235u) << "faded in that frame";
}

// A bullet of her story disc (900 in sequence 1) that hits takes scale 2, moves, and in that very
// frame behaves as the flash: it shrinks and fades.
TEST_F(MorwickObjects, AStoryBulletThatHitsFadesInThatFrame) {
    Morwick& m = Start();
    MorwickObject& bullet = SpawnOf(m, MorwickObject::kDisc, 0.0f, 4.0f, 1.0f);
    bullet.hitResult = 1;
    bullet.Update();
    ASSERT_NE(bullet.alive, 0);
    EXPECT_EQ(bullet.objectCounters[0], 1);
    EXPECT_FLOAT_EQ(bullet.scaleX, 2.0f * 0.95f);
    EXPECT_EQ(bullet.colour >> 24, 245u);
}

// Her objects that fade in test for full before their gain: an alpha above 255 less the gain is set
// to 255, a lower one gains. From 0, the disc of her taunt (40 a frame, full above 215) shows 240 for
// a frame and 255 at its 7th; the gathering ring of her whirlwinds and the orbiting spark of her
// final battle's commander (10, above 245) show 250 and 255 at their 26th, as her orbiting stones
// do; her rising stones (20, from 236) show 240 and 255 at their 13th.
TEST_F(MorwickObjects, ObjectsFadingInShowTheirLastGainForAFrameBeforeTheFull255) {
    struct Row {
        const char* what;
        int16_t action;
        float p0, p1, p2;
        bool asChild;
        int32_t lastGain;
        int framesToFull;
    };
    const Row rows[] = {
        {"taunt's disc", MorwickObject::kDisc, 0.0f, 0.0f, 0.0f, false, 240, 7},
        {"whirlwinds' gathering ring", MorwickObject::kWhirlwind, 0.0f, 500.0f, 3.0f, false, 250, 26},
        {"commander's orbiting spark", MorwickObject::kCommander, 0.0f, 500.0f, 1.0f, true, 250, 26},
        {"orbiting stone", MorwickObject::kOrbitStone, 0.0f, 100.0f, 0.0f, false, 250, 26},
        {"rising stone", MorwickObject::kRisingStones, 0.0f, 1.0f, 1.0f, false, 240, 13},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Morwick& m = Start();
        m.SetAction(545);  // holds the rising stones
        m.summonTimer = 600;  // holds the orbiting stones
        MorwickObject* made = &SpawnOf(m, row.action, row.p0, row.p1, row.p2);
        if (row.asChild) {
            const float params[] = {row.p0, row.p1, row.p2};
            made = static_cast<MorwickObject*>(
                made->CreateChildObject(row.action, made->x, made->y, made->direction, 1, params, 3));
            ASSERT_NE(made, nullptr);
        }
        MorwickObject& o = *made;
        ASSERT_EQ(o.colour >> 24, 0u);
        int frames = 0;
        uint32_t before = 0;
        while (o.alive != 0 && (o.colour >> 24) != 255u && frames < 60) {
            before = o.colour >> 24;
            o.Update();
            ++frames;
        }
        ASSERT_NE(o.alive, 0);
        EXPECT_EQ(frames, row.framesToFull);
        EXPECT_EQ(before, static_cast<uint32_t>(row.lastGain));
    }
}

// The falling boulders of her pillar field give their pillars the twelve slots 0..11 in turn: the
// boulder landing with slot 10 next leaves 11 next, the one with 11 launches pillar 11 and leaves 0.
TEST_F(MorwickObjects, TheFallingBouldersTakeAllTwelvePillarSlotsInTurn) {
    struct Row {
        float next;
        float after;
    };
    for (const Row& row : {Row{0.0f, 1.0f}, Row{10.0f, 11.0f}, Row{11.0f, 0.0f}}) {
        SCOPED_TRACE(row.next);
        Morwick& m = Start();
        m.storyObjectNext = row.next;
        MorwickObject& boulder = SpawnOf(m, MorwickObject::kPillarField, 90.0f, 20.0f, 9.0f);
        boulder.y = boulder.GetFloorHeight() + 10.0f;  // lands on its first frame
        boulder.Update();
        ASSERT_EQ(boulder.objectCounters[0], 2) << "landed";
        const auto pillars = Objects(MorwickObject::kPillarField, 1);
        ASSERT_EQ(pillars.size(), 1u);
        EXPECT_EQ(pillars.front()->params[0], row.next);
        EXPECT_EQ(m.storyObjectNext, row.after);
    }
}

// A falling boulder's shadow follows it, darker and larger as it nears the floor; on the frame the
// boulder lands (255 below it: alpha 255, scale 1.5) the shadow already grows by 0.1 and fades by
// 10, as the boulder's own landing frame runs on.
TEST_F(MorwickObjects, TheBouldersShadowGrowsAndFadesOnTheFrameTheBoulderLands) {
    Morwick& m = Start();
    MorwickObject& boulder = SpawnOf(m, MorwickObject::kPillarField, 90.0f, 20.0f, 9.0f);
    const auto shadows = Objects(MorwickObject::kPillarField, 10);
    ASSERT_EQ(shadows.size(), 1u);
    MorwickObject& shadow = *shadows.front();
    int frames = 0;
    while (shadow.objectCounters[0] == 0 && frames < 30) {
        harness.Step();
        ++frames;
    }
    ASSERT_EQ(boulder.objectCounters[0], 2) << "landed";
    ASSERT_EQ(shadow.objectCounters[0], 1) << "the shadow lets go";
    EXPECT_EQ(shadow.colour >> 24, 245u) << "255 under the landed boulder, less this frame's fade";
    EXPECT_FLOAT_EQ(shadow.scaleX, 1.6f);
    EXPECT_FLOAT_EQ(shadow.scaleY, 1.6f);
    harness.Step();
    EXPECT_EQ(shadow.colour >> 24, 235u);
    EXPECT_FLOAT_EQ(shadow.scaleX, 1.7f);
}

// The final battle's orbiting spark fades in by 10 and closes in on its commander; once fully
// shown, it fades by 15 while its radius is 75 or less: from its 26th frame, the one that shows it
// fully, for a spark that came in from 100 (at 26.4 by then); one from 500 (at 132) stays at 255.
TEST_F(MorwickObjects, TheOrbitingSparkFadesOnTheFrameItIsFullyShownOnceCloseEnough) {
    for (const auto& [radius, shown] : {std::pair<float, uint32_t>{100.0f, 240u}, {500.0f, 255u}}) {
        SCOPED_TRACE(radius);
        Morwick& m = Start();
        m.action = 750;
        MorwickObject& commander = SpawnOf(m, MorwickObject::kCommander, 0.0f, 500.0f, 1.0f);
        const float params[] = {0.0f, radius, 1.0f};
        auto& spark = static_cast<MorwickObject&>(
            *commander.CreateChildObject(MorwickObject::kCommander, commander.x, commander.y, 1, 1, params, 3));
        int frames = 0;
        while (spark.objectCounters[0] == 0 && frames < 60) {
            spark.Update();
            ++frames;
        }
        ASSERT_NE(spark.alive, 0);
        EXPECT_EQ(frames, 26);
        EXPECT_EQ(spark.colour >> 24, shown);
    }
}

// Card 609 in its sequence 1: an orb, then a spark, every second frame. The orb is made (and draws
// its size) before the spark's angle and speed are drawn, so the draws run angle, speed, the orb's
// size, then the spark's angle, speed, size and turn.
TEST_F(MorwickObjects, The609OrbIsMadeBeforeItsSparksWordsAreDrawn) {
    Morwick& m = Start();
    m.SetAction(609);
    for (int frame = 0; frame < 200 && !(m.sequenceIndex == 1 && m.sequenceElapsed == 1); ++frame)
        m.Update();
    ASSERT_EQ(m.sequenceIndex, 1);
    const size_t before = Objects(MorwickObject::kRisingOrb).size();
    SeedRandom(23);
    m.Update();
    ASSERT_EQ(m.sequenceElapsed, 2);
    const std::vector<MorwickObject*> all = Objects(MorwickObject::kRisingOrb);
    ASSERT_EQ(all.size(), before + 2);
    const MorwickObject& orb = *all[before];
    const MorwickObject& spark = *all[before + 1];
    ASSERT_EQ(orb.sequenceIndex, 0);
    ASSERT_EQ(spark.sequenceIndex, 1);
    SeedRandom(23);
    const auto draw = [](uint32_t n) { return static_cast<float>(RandomInt(n)); };
    const float angle = draw(70) - 25.0f;
    const float speed = draw(125) * 0.01f + 17.5f;
    const float orbSize = draw(75) * 0.01f + 0.75f;
    const float sparkAngle = draw(360);
    const float sparkSpeed = draw(15) * 0.1f + 10.0f;
    const float sparkSize = draw(10) * 0.1f + 0.5f;
    const float sparkTurn = draw(360);
    EXPECT_FLOAT_EQ(orb.params[0], angle);
    EXPECT_FLOAT_EQ(orb.params[1], speed);
    EXPECT_FLOAT_EQ(orb.scaleX, orbSize);
    EXPECT_FLOAT_EQ(spark.params[0], sparkAngle);
    EXPECT_FLOAT_EQ(spark.params[1], sparkSpeed);
    EXPECT_FLOAT_EQ(spark.scaleX, sparkSize);
    EXPECT_FLOAT_EQ(spark.rotationZ, sparkTurn);
}

}  // namespace
}  // namespace morwick_test
