// Drummel's orbs and beam: the held orb's fan (5 shots, or 9 when let go in the charge), the orb
// shot absorbing four guarded hits, the ring orb's satellites, the heavy orb's satellites and the
// beam's firing window and break.
#include <gtest/gtest.h>

#include "drummel_fixture.h"
#include "fighter/hit_result.h"

namespace drummel_test {
namespace {

using DrummelOrbs = DrummelFixture;

// Let go in his sequence 0 the held orb fires five shots, let go in the charge (sequence 2 after
// it) nine, one every second frame, 10 degrees apart about his aim.
TEST_F(DrummelOrbs, TheHeldOrbFiresFiveShotsOrNineWhenCharged) {
    struct Case {
        const char* what;
        int holdFrames;
        size_t shots;
    };
    for (const Case c : {Case{"let go at once", 1, 5}, Case{"charged", 30, 9}}) {
        SCOPED_TRACE(c.what);
        Drummel& d = Start();
        dummy->x = 1200.0f;
        d.spirit = 1000;
        Play(std::vector<InputWord>(static_cast<size_t>(c.holdFrames), input_bits::Button(2)));
        d.SetAction(400);
        size_t most = 0;
        for (int i = 0; i < 120 && d.action == 400; ++i) {
            harness.Step();
            most = std::max(most, Objects(800, 4).size());
        }
        EXPECT_EQ(most, c.shots);
    }
}

// The orb shot absorbs guarded hits and bursts at the fifth; an ordinary hit bursts it at once.
TEST_F(DrummelOrbs, TheOrbShotAbsorbsFourGuardedHits) {
    Drummel& d = Start();
    auto* orb = static_cast<DrummelObject*>(d.SpawnObject(800, 600.0f, 200.0f, 1, 1, 0.0f, 1.0f, 0.0f));
    ASSERT_NE(orb, nullptr);
    for (int guarded = 1; guarded <= 4; ++guarded) {
        orb->hitResult = kHitGrazed;
        orb->Update();
        ASSERT_EQ(orb->sequenceIndex, 0) << guarded;
        EXPECT_EQ(orb->hitResult, 0);
    }
    orb->hitResult = kHitGrazed;
    orb->Update();
    EXPECT_EQ(orb->sequenceIndex, 1) << "the fifth bursts it";
}

// The ring orb's two satellites spiral out on an ellipse half as tall as wide and die with the orb;
// a satellite that hit is armed again 30 frames later.
TEST_F(DrummelOrbs, TheRingOrbsSatellitesSpiralOutAndReArm) {
    Drummel& d = Start();
    auto* orb = static_cast<DrummelObject*>(d.SpawnObject(801, 600.0f, 200.0f, 1, 1, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(orb, nullptr);
    ASSERT_EQ(Objects(801, 4).size(), 1u);
    ASSERT_EQ(Objects(801, 5).size(), 1u);
    DrummelObject& satellite = *Objects(801, 4).front();
    satellite.Update();
    EXPECT_NEAR(std::abs(satellite.x - orb->x) + std::abs(satellite.y - orb->y), 0.0f, 10.0f);
    for (int i = 0; i < 80; ++i)
        satellite.Update();
    const float dx = satellite.x - orb->x;
    const float dy = satellite.y - orb->y;
    EXPECT_GT(dx * dx + 4.0f * dy * dy, 100.0f * 100.0f) << "out near its radius of 150";
    satellite.hitResult = 1;
    for (int i = 0; i < 29; ++i)
        satellite.Update();
    EXPECT_EQ(satellite.hitResult, 1);
    satellite.Update();
    EXPECT_EQ(satellite.hitResult, 0);
    orb->hitResult = 1;
    orb->Update();
    satellite.Update();
    EXPECT_EQ(satellite.alive, 0) << "the satellites end as the orb leaves its flight";
}

// Thrown held the heavy orb carries eight satellites at 0, 45 .. 315 degrees; thrown plainly none.
TEST_F(DrummelOrbs, OnlyTheHeldHeavyOrbHasSatellites) {
    for (const float held : {0.0f, 1.0f}) {
        SCOPED_TRACE(held);
        Drummel& d = Start();
        const float params[] = {0.0f, 5.0f, 0.0f, held};
        ASSERT_NE(d.SpawnObject(802, 600.0f, 200.0f, 1, 1, params, 4), nullptr);
        const std::vector<DrummelObject*> satellites = Objects(802, 6);
        ASSERT_EQ(satellites.size(), held != 0.0f ? 8u : 0u);
        for (size_t k = 0; k < satellites.size(); ++k)
            EXPECT_FLOAT_EQ(satellites[k]->Param(1), 45.0f * static_cast<float>(k));
    }
}

// The beam fires while the move's window lasts (412: frame 14 of sequence 0 ends it), growing 35 a
// frame; a hit on its owner breaks it into effects 201 along its length, at most 40.
TEST_F(DrummelOrbs, TheBeamFiresInItsWindowAndBreaksWhenHeIsHurt) {
    Drummel& d = Start();
    d.SetAction(412);
    auto* beam = static_cast<DrummelObject*>(d.SpawnObject(803, d.x, d.y, 1, 1, -30.0f, 0.0f, 1.0f));
    ASSERT_NE(beam, nullptr);
    d.frameIndex = 13;
    beam->Update();
    EXPECT_EQ(beam->objectCounters[0], 0);
    EXPECT_FLOAT_EQ(beam->objectValues[1], 35.0f);
    d.frameIndex = 14;
    beam->Update();
    EXPECT_EQ(beam->objectCounters[0], 1) << "out of its window it fades";

    struct Case {
        float scaleX;
        size_t effects;
    };
    for (const Case c : {Case{3.0f, 26}, Case{40.0f, 40}}) {
        SCOPED_TRACE(c.scaleX);
        d.SetAction(411);
        auto* live = static_cast<DrummelObject*>(d.SpawnObject(803, d.x, d.y, 1, 1, 0.0f, 0.0f, 1.0f));
        ASSERT_NE(live, nullptr);
        live->scaleX = c.scaleX;
        d.action = 60;
        const size_t before = EffectsOf(201);
        live->Update();
        EXPECT_EQ(live->alive, 0);
        EXPECT_EQ(EffectsOf(201) - before, c.effects);
    }
}

}  // namespace
}  // namespace drummel_test
