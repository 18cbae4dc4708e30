// Dorrick's objects of the normals: their motion, lifetimes and ends, and the hit results they
// report to him.
#include <gtest/gtest.h>

#include "battle/battle_manager_base.h"
#include "dorrick_fixture.h"

namespace dorrick_test {
namespace {

using DorrickObjects = DorrickFixture;

DorrickObject* Spawn(Dorrick& d, int16_t action, float p0, float p1, float p2, float dy = 100.0f) {
    return static_cast<DorrickObject*>(d.SpawnObject(action, d.x, d.y + dy, d.direction, 1, p0, p1, p2));
}

// A homing shot 800 flies faster by 0.2 a frame: on its 11th frame at P1 + 2.0.
TEST_F(DorrickObjects, TheHomingShotGainsSpeedEveryFrame) {
    Dorrick& d = Start();
    dummy->x = 1200.0f;  // far ahead: the steering turns the shot a little upward
    DorrickObject* shot = Spawn(d, 800, 0.0f, 12.0f, 0.0f, 0.0f);
    ASSERT_NE(shot, nullptr);
    harness.Step(11);
    ASSERT_EQ(Objects(800).size(), 1u);
    EXPECT_NEAR(SqrtF(shot->vx * shot->vx + shot->vy * shot->vy), 12.0f + 2.0f, 1e-3f);
    EXPECT_NE(shot->trail, nullptr);
}

// Objects without behaviour of their own (819, which only attack 322 asks for) end on their first
// update instead of staying on the stage until the next reset; an object overpowered in a clash
// (hit result 5) ends before it moves.
TEST_F(DorrickObjects, AnObjectWithoutBehaviourEndsAtOnceAndAnOverpoweredOneBeforeItMoves) {
    Dorrick& d = Start();
    Spawn(d, 819, 0.0f, 0.0f, 0.0f);
    DorrickObject* shot = Spawn(d, 801, 0.0f, 27.5f, 6.0f);
    shot->hitResult = kHitClashOverrun;
    const float x = shot->x;
    harness.afterFighterUpdates = [&] { EXPECT_EQ(shot->x, x); };
    harness.Step();
    harness.afterFighterUpdates = nullptr;
    EXPECT_TRUE(Objects(819).empty());
    EXPECT_TRUE(Objects(801).empty());
}

// The lobbed orb of crouching C lands on the first frame its speed after gravity is 0 or less at
// the floor, then slides forward at 3.0; it is spent after 60 frames in eight puffs.
TEST_F(DorrickObjects, TheLobbedOrbLandsSlidesAndBurstsIntoPuffs) {
    Dorrick& d = Start();
    dummy->x = 1200.0f;
    DorrickObject* orb = Spawn(d, 801, 10.0f, 15.0f, 12.0f, 56.0f);
    ASSERT_NE(orb, nullptr);
    bool slid = false;
    for (int frame = 0; frame < 40; ++frame) {
        harness.Step();
        slid = slid || (orb->y == 0.0f && orb->vx == 3.0f);
    }
    EXPECT_TRUE(slid);
    harness.Step(25);
    EXPECT_EQ(orb->objectCounters[0], 1) << "spent";
    int puffs = 0;
    for (DorrickObject* o : Objects(801))
        puffs += o->sequenceIndex == 10 ? 1 : 0;
    EXPECT_GE(puffs, 8);
}

// The hitting burst of jumping forward A reports its hit result to Dorrick, so his attack counts
// as connected; it goes when he leaves frames 5..12 of the attack.
TEST_F(DorrickObjects, TheBurstOfJumpingForwardAReportsItsHitAndEndsWithItsFrames) {
    Dorrick& d = Start();
    d.y = 300.0f;
    Begin(307);
    while (Objects(848).empty() && d.action == 307)
        harness.Step();
    ASSERT_EQ(Objects(848).size(), 1u);
    DorrickObject* burst = Objects(848)[0];
    EXPECT_EQ(burst->sequenceIndex, 5);
    burst->hitResult = kHitLanded;
    harness.Step();
    EXPECT_EQ(d.hitResult, kHitLanded);
    d.SetAction(kActionFall);
    harness.Step();
    EXPECT_TRUE(Objects(848).empty());
}

}  // namespace
}  // namespace dorrick_test
