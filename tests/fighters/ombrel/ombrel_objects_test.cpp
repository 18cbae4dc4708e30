// Ombrel's objects of the normals: the bullets 800 (growth, burst, glow, lifetime), the shots 801
// (the rising shot's curve, the large orb's phases and its end when the next one is fired) and the
// strike visuals 848 (they follow her, freeze in her hit-stop and go with their attack).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ombrel_fixture.h"

namespace ombrel_test {
namespace {

using OmbrelObjects = OmbrelFixture;

// A bullet grows from 0.1 and speeds up by 0.2 a frame, its glow riding where it will be after its
// own move; a hit bursts it into four sparks of its colour, and its glow goes in the next frame.
TEST_F(OmbrelObjects, ABulletGrowsAndBurstsIntoFourSparksWhenItHits) {
    Ombrel& o = Start();
    dummy->x = 1000.0f;
    auto* bullet = static_cast<OmbrelObject*>(o.SpawnObject(800, o.x, o.y + 100.0f, o.direction, 1, 0.0f, 1.0f, 2.0f));
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(bullet->scaleX, 0.1f);
    ASSERT_EQ(Objects(800, 10).size(), 1u) << "its glow";
    harness.Step();
    EXPECT_FLOAT_EQ(bullet->P(1), 1.2f);
    EXPECT_NEAR(bullet->scaleX, 0.12f, 1e-5f);
    OmbrelObject* glow = Objects(800, 10)[0];
    harness.Step();
    // The glow stands where the bullet is after its move, within one step whatever the order in
    // which the two are updated.
    EXPECT_LE(std::abs(glow->x - bullet->x), std::abs(bullet->vx) + 0.001f);
    EXPECT_FLOAT_EQ(glow->y, bullet->y);

    bullet->hitResult = 1;
    harness.Step();
    EXPECT_EQ(bullet->alive, 0);
    EXPECT_EQ(Objects(800, 6).size(), 4u);
    harness.Step();
    EXPECT_TRUE(Objects(800, 10).empty());
}

// Unhit, a bullet bursts after 120 frames, a slowing bullet after 60 into sparks of sequence
// (its own - 8).
TEST_F(OmbrelObjects, BulletsBurstAtTheEndOfTheirLifetime) {
    struct Case {
        int16_t sequence;
        int lifetime;
        int16_t sparks;
        size_t count;
    };
    for (const Case c : {Case{0, 120, 4, 4}, Case{13, 60, 5, 3}}) {
        SCOPED_TRACE(c.sequence);
        Ombrel& o = Start();
        dummy->x = 1000.0f;
        o.SpawnObject(800, 300.0f, 300.0f, 1, 1, -90.0f, 0.0f, static_cast<float>(c.sequence));
        OmbrelObject* bullet = Objects(800, c.sequence)[0];
        // Held in place: its speed stays 0 (a growing bullet gains 0.2 a frame).
        for (int frame = 0; frame < c.lifetime; ++frame) {
            bullet->P(1) = c.sequence < 4 ? -0.2f : 0.0f;
            harness.Step();
        }
        EXPECT_NE(bullet->alive, 0);
        bullet->P(1) = c.sequence < 4 ? -0.2f : 0.0f;
        harness.Step();
        EXPECT_EQ(bullet->alive, 0);
        EXPECT_EQ(Objects(800, c.sparks).size(), c.count);
    }
}

// The large orb slows to a stop, then homes in; it dissolves once its hits are spent, after 150
// frames, or at once when she fires the next one.
TEST_F(OmbrelObjects, TheLargeOrbStopsHomesAndGivesWayToTheNextOne) {
    Ombrel& o = Start();
    dummy->x = 1000.0f;
    o.SpawnObject(801, o.x + 120.0f, o.y + 150.0f, o.direction, 1, 0.0f, 15.0f, 3.0f);
    OmbrelObject* orb = Objects(801, 3)[0];
    EXPECT_EQ(orb->hitCounter, 3);
    harness.Step(31);
    EXPECT_EQ(orb->objectCounters[0], 1) << "stopped and homing";
    EXPECT_FALSE(Objects(801, 4).empty()) << "its sparks";
    o.spirit = 1000;
    o.SetAction(411);
    harness.Step();
    EXPECT_EQ(orb->objectCounters[0], 2);
    EXPECT_EQ(orb->hitCounter, 0);
    // The old orb fades out (its slot may go to the new one, fired at 0:6).
    harness.Step(40);
    const std::vector<OmbrelObject*> orbs = Objects(801, 3);
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_LT(orbs[0]->objectCounters[0], 2) << "the new orb is fresh";
}

// A rising shot curves toward the opponent's height and ends when it hits.
TEST_F(OmbrelObjects, ARisingShotCurvesAndEndsOnItsHit) {
    Ombrel& o = Start();
    dummy->x = 1000.0f;
    o.SpawnObject(801, o.x, o.y + 200.0f, o.direction, 1, -135.0f, 8.0f, 1.0f);
    OmbrelObject* shot = Objects(801, 1)[0];
    const float vx = shot->vx;
    harness.Step();
    EXPECT_FLOAT_EQ(shot->vx, vx + 0.3f);
    shot->hitResult = 1;
    harness.Step();
    EXPECT_EQ(shot->alive, 0);
}

// A strike visual follows her while its attack runs, freezes in her hit-stop and goes the frame
// its attack is cancelled.
TEST_F(OmbrelObjects, AStrikeVisualFollowsItsAttackAndGoesWithIt) {
    Ombrel& o = Start();
    dummy->x = 1000.0f;
    o.SetAction(301);
    for (int frame = 0; frame < 60 && Objects(848).empty(); ++frame)
        harness.Step();
    ASSERT_EQ(Objects(848, 3).size(), 1u);
    OmbrelObject* strike = Objects(848, 3)[0];
    // It stands 30 ahead at 120 up, where she was when it moved (she moves on after it).
    EXPECT_NEAR(strike->x, o.x + 30.0f, std::abs(o.vx) + 0.001f);
    EXPECT_FLOAT_EQ(strike->y, o.y + 120.0f);
    o.hitStop = 3;
    const int16_t frame = strike->frameIndex;
    const int16_t timer = strike->frameTimer;
    harness.Step();
    EXPECT_EQ(strike->frameIndex, frame);
    EXPECT_EQ(strike->frameTimer, timer);
    o.hitStop = 0;
    o.SetAction(kActionStand);
    harness.Step();
    EXPECT_EQ(strike->alive, 0);
}

// The dash A's streak runs behind her while the attack lasts, throwing sparks every other frame,
// then shrinks away.
TEST_F(OmbrelObjects, TheDashStreakThrowsSparksAndShrinksAway) {
    Ombrel& o = Start();
    dummy->x = 1000.0f;
    o.SetAction(305);
    for (int frame = 0; frame < 60 && Objects(848, 10).empty(); ++frame)
        harness.Step();
    ASSERT_EQ(Objects(848, 10).size(), 1u);
    OmbrelObject* streak = Objects(848, 10)[0];
    harness.Step(4);
    EXPECT_GE(Objects(848, 11).size(), 2u);
    o.SetAction(kActionStand);
    harness.Step(17);
    EXPECT_EQ(streak->alive, 0);
}

// Started from the hand out of a dash, the dash A's streak begins to shrink in the very frame she
// leaves the attack (by a tenth, its count at 2), and is gone 14 frames later.
TEST_F(OmbrelObjects, TheDashStreakShrinksFromTheFrameSheLeavesTheDashA) {
    namespace pad = test_support::pad;
    Ombrel& o = Start();
    dummy->x = 1000.0f;
    Play(test_support::Script({{pad::kForward, 2}, {0, 2}, {pad::kForward, 14}, {pad::kForward | pad::kA, 2}}));
    OmbrelObject* streak = nullptr;
    for (int frame = 0; frame < 120 && streak == nullptr; ++frame) {
        harness.Step();
        if (!Objects(848, 10).empty())
            streak = Objects(848, 10)[0];
    }
    ASSERT_NE(streak, nullptr);
    ASSERT_EQ(o.action, 305);
    float scale = streak->scaleX;
    for (int frame = 0; frame < 120 && streak->objectCounters[0] == 0; ++frame) {
        scale = streak->scaleX;
        harness.Step();
    }
    ASSERT_NE(o.action, 305);
    EXPECT_EQ(streak->objectCounters[0], 2);
    EXPECT_FLOAT_EQ(streak->scaleX, scale * 0.9f);
    harness.Step(13);
    EXPECT_NE(streak->alive, 0);
    harness.Step();
    EXPECT_EQ(streak->alive, 0);
}

}  // namespace
}  // namespace ombrel_test
