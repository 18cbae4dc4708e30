// Clovan's objects of her normals: the spark burst's draws and layers, the shot that bursts on a
// contact or on the ground line, the bolt that splits after 60 frames, the blast that follows its
// strike and fades from the frame it lets go, the fades that turn a spark or an afterimage blue
// and the burst of a satellite, each starting in the frame that calls for it, and an own object
// without behaviour that ends by itself.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "clovan_fixture.h"
#include "engine/util/random.h"

namespace clovan_test {
namespace {

using ClovanObjects = ClovanFixture;

// Six sparks 60 degrees apart, each turned by 30 + a draw below 30 (drawn in order, one per spark,
// and the spark's own spin draw after it), in front of her when the angle points 0..180, behind
// otherwise; then the blast of the strike.
TEST_F(ClovanObjects, TheSparkBurstDrawsItsAnglesInOrderAndLayersThem) {
    Clovan& c = Start();
    SeedRandom(77);
    std::vector<float> expected;
    for (int i = 0; i < 6; ++i) {
        expected.push_back(static_cast<float>(60 * i + 30 + static_cast<int32_t>(RandomInt(30))));
        RandomInt(100);  // the spark's spin
    }
    SeedRandom(77);
    c.SpawnSparkBurst(155.0f, 9);
    const std::vector<ClovanObject*> sparks = Objects(815);
    ASSERT_EQ(sparks.size(), 6u);
    for (size_t i = 0; i < sparks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(sparks[i]->P(0), expected[i]);
        EXPECT_FLOAT_EQ(sparks[i]->P(1), 25.0f);
        EXPECT_EQ(sparks[i]->sequenceIndex, 2);
        EXPECT_FLOAT_EQ(sparks[i]->x, c.x + 155.0f);
        EXPECT_EQ(sparks[i]->layer, expected[i] <= 180.0f ? 1 : 255);
    }
    const std::vector<ClovanObject*> blasts = Objects(899);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->sequenceIndex, 9);
}

// A shot bursts (sequence 1) on a contact, and on reaching the ground line however high the floor
// is; the burst grows and ends as its animation runs out.
TEST_F(ClovanObjects, AShotBurstsOnAContactOrOnTheGroundLine) {
    for (const bool contact : {true, false}) {
        SCOPED_TRACE(contact);
        Clovan& c = Start();
        c.SpawnObject(800, 300.0f, contact ? 100.0f : 4.0f, 1, 1, 40.0f, 8.0f, 0.0f);
        ClovanObject& shot = *Objects(800).front();
        if (contact)
            shot.hitResult = 2;
        shot.Update();
        EXPECT_EQ(shot.sequenceIndex, contact ? 1 : 0);
        if (!contact) {
            shot.Update();
            EXPECT_EQ(shot.sequenceIndex, 1);
        }
        EXPECT_EQ(shot.vx, 0.0f);
        const float scale = shot.scaleX;
        shot.Update();
        EXPECT_FLOAT_EQ(shot.scaleX, scale + 0.05f);
        for (int i = 0; i < 30 && shot.alive != 0; ++i)
            shot.Update();
        EXPECT_EQ(shot.alive, 0);
    }
}

// The main bolt slows by 0.5 a frame down to 2 and splits into four shots (45, 135, 225, 315) on
// its 60th frame.
TEST_F(ClovanObjects, TheMainBoltSlowsAndSplitsIntoFourAfterSixtyFrames) {
    Clovan& c = Start();
    dummy->x = 1200.0f;
    c.SpawnObject(801, 300.0f, 300.0f, 1, 1, 0.0f, 15.0f, 0.0f);
    ClovanObject& bolt = *Objects(801).front();
    EXPECT_EQ(bolt.hitCounter, 3);
    bolt.Update();
    EXPECT_FLOAT_EQ(bolt.P(1), 14.5f);
    for (int i = 0; i < 80 && bolt.alive != 0; ++i)
        bolt.Update();
    EXPECT_EQ(bolt.alive, 0);
    std::vector<float> angles;
    for (ClovanObject* o : Objects(801))
        if (o != &bolt) {
            EXPECT_EQ(o->sequenceIndex, 1);
            angles.push_back(o->P(0));
        }
    EXPECT_EQ(angles, (std::vector<float>{45.0f, 135.0f, 225.0f, 315.0f}));
}

// The blast of 408 stays at her fist while the strike runs and shrinks away after its frame 7; it
// ends at once when she leaves the strike early.
TEST_F(ClovanObjects, TheDashStrikesBlastFollowsItsStrikeOnly) {
    Clovan& c = Start();
    dummy->x = 1200.0f;
    c.SetAction(408);
    c.SpawnBlast(166.0f, 137.0f, 4);
    ClovanObject& blast = *Objects(899).front();
    c.x += 30.0f;
    blast.Update();
    EXPECT_FLOAT_EQ(blast.x, c.x + 166.0f);
    c.SetAction(kActionStand);
    blast.Update();
    EXPECT_EQ(blast.alive, 0);
}

// Her hit-stop holds the step of a blast that follows her strike, not the end test after it: a
// blast of her down-forward A (sequence 10) made in the frame an opponent's hold, begun in its
// update after hers, puts her in hit-stop still stands at the start of its sequence, and ends there.
// One made in a free frame plays on.
TEST_F(ClovanObjects, ABlastFirstSteppedInHerHitStopEndsAtOnce) {
    using namespace test_support::pad;
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held in the blast's first frame" : "free");
        Clovan& c = Start();
        dummy->x = 1200.0f;
        bool holdDone = false;
        harness.afterFighterUpdates = [this, &c, &holdDone, held] {
            if (held && !holdDone && !Objects(899, 10).empty()) {
                c.hitStop = 2;
                holdDone = true;
            }
        };
        Play(test_support::Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}));
        bool made = false;
        for (int i = 0; i < 60 && !made; ++i) {
            harness.Step();
            made = c.action == 304 && c.sequenceIndex == 0 && c.frameIndex >= 5;
        }
        ASSERT_TRUE(made);
        EXPECT_EQ(Objects(899, 10).empty(), held);
        harness.afterFighterUpdates = nullptr;
    }
}

// The blast of her chain's last strike 323 rides at her fist and, after 5 frames, shrinks by 0.85 a
// frame: its first five frames (0..4) keep their size, the one at 5 shrinks, as her shots split
// after 60 frames at 60.
TEST_F(ClovanObjects, TheChainStrikesBlastShrinksFromItsFifthFrame) {
    Clovan& c = Start();
    dummy->x = 1200.0f;
    c.SetAction(323);
    for (int i = 0; i < 60 && Objects(899, 5).empty(); ++i)
        harness.Step();
    ASSERT_EQ(Objects(899, 5).size(), 1u);
    ClovanObject& blast = *Objects(899, 5).front();
    const float size = blast.scaleX;
    std::vector<int32_t> shrunkAt;
    for (int i = 0; i < 8 && blast.alive != 0 && c.action == 323; ++i) {
        const int32_t frame = blast.sequenceElapsed;
        const float before = blast.scaleX;
        harness.Step();
        if (blast.scaleX != before)
            shrunkAt.push_back(frame);
    }
    ASSERT_FALSE(shrunkAt.empty());
    EXPECT_EQ(shrunkAt.front(), 5);
    EXPECT_FLOAT_EQ(blast.scaleX, size * std::pow(0.85f, static_cast<float>(shrunkAt.size())));
}

// An object id of hers without behaviour (807, which a skill spawns) plays through and ends.
TEST_F(ClovanObjects, AnOwnObjectWithoutBehaviourEndsByItself) {
    Clovan& c = Start();
    c.SpawnObject(807, 300.0f, 100.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    harness.Step(200);
    EXPECT_TRUE(Objects(807).empty());
}

// The blast of her near A 300 rides at her fist until her frame 6; in that very frame it lets go,
// shrinks and starts fading (15 a frame, red and green with it).
TEST_F(ClovanObjects, TheNearStrikesBlastFadesFromTheFrameItLetsGo) {
    using namespace test_support::pad;
    Clovan& c = Start();
    Play(test_support::Script({{kA, 2}}));
    for (int i = 0; i < 60 && Objects(899, 6).empty(); ++i)
        harness.Step();
    ASSERT_EQ(c.action, 300);
    ASSERT_EQ(Objects(899, 6).size(), 1u);
    ClovanObject& blast = *Objects(899, 6).front();
    float scale = blast.scaleX;
    for (int i = 0; i < 30 && blast.alive != 0 && blast.objectCounters[0] == 0; ++i) {
        scale = blast.scaleX;
        harness.Step();
    }
    ASSERT_EQ(blast.objectCounters[0], 1) << "let go";
    ASSERT_NE(blast.alive, 0);
    EXPECT_EQ(c.frameIndex, 6);
    EXPECT_EQ(blast.colour >> 24, 240u) << "faded in that frame";
    EXPECT_EQ((blast.colour >> 8) & 0xFFu, 240u);
    EXPECT_FLOAT_EQ(blast.scaleX, scale * 0.95f);
}

// A spark of the bouncing bolt (801 in sequence 6) and an afterimage of her orb (813 in sequence
// 2, from its frame 20) lose 10 of red and green a frame; in the frame green drops below 10 both
// are gone and the fade (10 alpha a frame) begins.
TEST_F(ClovanObjects, ABlueFadeStartsInTheFrameTheGreenRunsOut) {
    struct Case {
        const char* name;
        int16_t action;
        float sequence;
        int frames;  // until green is below 10
    };
    for (const Case k : {Case{"801 spark", 801, 6.0f, 25}, Case{"813 afterimage", 813, 2.0f, 45}}) {
        SCOPED_TRACE(k.name);
        Clovan& c = Start();
        c.SpawnObject(k.action, 300.0f, 200.0f, 1, 1, 0.0f, 0.0f, k.sequence);
        ClovanObject& o = *Objects(k.action, static_cast<int16_t>(k.sequence)).front();
        int frames = 0;
        while (o.alive != 0 && ((o.colour >> 8) & 0xFFu) >= 10u && frames < 100) {
            o.Update();
            ++frames;
        }
        ASSERT_NE(o.alive, 0);
        EXPECT_EQ(frames, k.frames);
        EXPECT_EQ(o.colour & 0x00FFFF00u, 0u) << "red and green gone";
        EXPECT_EQ(o.colour >> 24, 245u) << "faded in that frame";
    }
}

// A satellite of her slowing ball (850 in sequence 1) bursts after 60 frames, and its burst
// already grows in that frame.
TEST_F(ClovanObjects, ASatellitesBurstGrowsInTheFrameItBursts) {
    Clovan& c = Start();
    c.SpawnObject(850, 300.0f, 200.0f, 1, 1, 0.0f, 0.0f, 1.0f);
    ClovanObject& satellite = *Objects(850, 1).front();
    float scale = satellite.scaleX;
    int frames = 0;
    while (satellite.sequenceIndex == 1 && frames < 100) {
        scale = satellite.scaleX;
        satellite.Update();
        ++frames;
    }
    ASSERT_EQ(satellite.sequenceIndex, 2);
    EXPECT_EQ(frames, 61);
    EXPECT_FLOAT_EQ(satellite.scaleX, scale + 0.05f);
}

}  // namespace
}  // namespace clovan_test
