// The shots of the B and C normals: the charged branch, the fan's seven shots, and the objects'
// flight, bursts, hits and re-arming frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/input_types.h"
#include "jossary_fixture.h"
#include "support/fighter_arena.h"

namespace jossary_test {
namespace {

using namespace test_support::pad;

using JossaryShots = JossaryFixture;

// 400 with B held through its branch frame shows the flash, goes on into its charged sequence and
// throws one short shot of the charged kind there, for 200 spirit; let go, it throws the plain one.
TEST_F(JossaryShots, TheHeldShotTakesItsChargedForm) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        Jossary& j = Start();
        dummy->x = 1200.0f;
        j.spirit = 1000;
        Play(std::vector<InputWord>(held ? 200 : 1, kB));
        harness.Step();
        j.SetAction(400);
        int frames = 0;
        while (Objects(800).empty() && frames++ < 60)
            harness.Step();
        ASSERT_EQ(Objects(800).size(), 1u);
        EXPECT_EQ(j.sequenceIndex, held ? 1 : 0);
        EXPECT_FLOAT_EQ(Objects(800)[0]->P(2), held ? 1.0f : 0.0f);
        EXPECT_EQ(EffectsOf(62), held ? 1u : 0u);
        EXPECT_EQ(j.spirit, 800);
    }
}

// The fan: seven shots in one frame, from 30 degrees above the aim to 30 below, the middle one at
// 23 and the outer ones at 17.
TEST_F(JossaryShots, TheFanThrowsSevenShotsAroundTheAim) {
    Jossary& j = Start();
    dummy->x = 900.0f;
    j.spirit = 1000;
    j.SetAction(401);
    int frames = 0;
    while (Objects(801).empty() && frames++ < 60)
        harness.Step();
    std::vector<JossaryObject*> fan;
    for (JossaryObject* o : Objects(801))
        if (o->sequenceIndex < 7)
            fan.push_back(o);
    ASSERT_EQ(fan.size(), 7u);
    const float aim = j.aimAngle;
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(fan[static_cast<size_t>(i)]->P(0), 30.0f - 10.0f * static_cast<float>(i) + aim) << i;
        EXPECT_EQ(fan[static_cast<size_t>(i)]->sequenceIndex, i) << i;
    }
    EXPECT_FLOAT_EQ(fan[3]->P(1) + 0.75f, 23.0f);  // one frame of slowing already
    EXPECT_FLOAT_EQ(fan[0]->P(1) + 0.75f, 17.0f);
    EXPECT_EQ(j.spirit, 800);
}

// The fan's shot slows by 0.75 a frame to 3 and bursts into six particles after 40 frames, or at
// once on a contact.
TEST_F(JossaryShots, TheFansShotSlowsAndBursts) {
    for (const bool contact : {false, true}) {
        SCOPED_TRACE(contact);
        Jossary& j = Start();
        dummy->x = 1200.0f;
        j.SpawnObject(801, 300.0f, 200.0f, 1, 1, 0.0f, 10.0f, 3.0f);
        JossaryObject& shot = *Objects(801)[0];
        shot.Update();
        EXPECT_FLOAT_EQ(shot.P(1), 9.25f);
        for (int i = 0; i < 20; ++i)
            shot.Update();
        EXPECT_FLOAT_EQ(shot.P(1), 3.0f);
        if (contact)
            shot.hitResult = 1;
        size_t before = 0;
        int frames = 0;
        for (; frames < 30 && shot.alive != 0; ++frames) {
            before = Objects(801, 10).size();
            shot.Update();
        }
        EXPECT_EQ(shot.alive, 0);
        EXPECT_EQ(frames, contact ? 1 : 21);  // the burst on its 42nd frame, more than 40 flown
        EXPECT_EQ(Objects(801, 10).size() - before, 6u);
    }
}

// The heavy shot takes three hits, re-armed ten frames after each; a graze re-arms it at once, so
// it uses up no hit; the third hit sends it into its slowing end.
TEST_F(JossaryShots, TheHeavyShotTakesThreeHitsAndAGrazeUsesNone) {
    Jossary& j = Start();
    dummy->x = 1200.0f;
    j.SpawnObject(805, 300.0f, 100.0f, 1, 1, 0.0f, 16.0f, 0.0f);
    JossaryObject& shot = *Objects(805)[0];
    shot.hitResult = 6;  // grazed: re-armed by CheckGuardedCount
    shot.Update();
    EXPECT_EQ(shot.hitResult, 0);
    EXPECT_EQ(shot.hitCounter, 4);
    for (int hit = 0; hit < 4; ++hit) {
        shot.hitResult = 1;
        shot.hitCounter -= 1;
        for (int i = 0; i < 12 && shot.hitResult != 0 && shot.sequenceIndex < 2; ++i)
            shot.Update();
    }
    EXPECT_EQ(shot.sequenceIndex, 2);
    EXPECT_NE(shot.alive, 0);
}

// The homing shot turns toward the point above the opponent by at most its P3 a frame and bursts
// after 60 frames; its halo follows it and fades with the burst.
TEST_F(JossaryShots, TheHomingShotTurnsByItsLimitAndBurstsAfterSixtyFrames) {
    Jossary& j = Start();
    dummy->x = 1000.0f;
    dummy->y = 0.0f;
    j.SpawnObject(806, 400.0f, 600.0f, 1, 1, 0.0f, 5.0f, 0.0f, 2.0f);
    JossaryObject& shot = *Objects(806, 0)[0];
    ASSERT_EQ(Objects(806, 2).size(), 1u);
    shot.Update();
    EXPECT_FLOAT_EQ(shot.P(0), 2.0f);  // down toward the opponent, 2 degrees
    shot.Update();
    EXPECT_FLOAT_EQ(shot.P(0), 4.0f);
    for (int i = 0; i < 70 && shot.sequenceIndex == 0; ++i)
        shot.Update();
    EXPECT_EQ(shot.sequenceIndex, 1);
    EXPECT_EQ(shot.sequenceElapsed, 0);
    harness.Step(40);
    EXPECT_TRUE(Objects(806, 2).empty());
}

// The held shot of 402 goes on out of its active part as soon as she leaves 402, and fades
// instead of ending when she is hurt.
TEST_F(JossaryShots, TheHeldShotFollowsHerMove) {
    Jossary& j = Start();
    dummy->x = 1200.0f;
    j.SetAction(402);
    j.SpawnObject(802, 500.0f, 0.0f, 1, 1, 0.0f, 0.0f, 1.0f);
    JossaryObject& shot = *Objects(802)[0];
    shot.Update();
    EXPECT_EQ(shot.sequenceIndex, 1);
    j.SetAction(kActionStand);
    shot.Update();
    EXPECT_EQ(shot.sequenceIndex, 2);
    j.SpawnObject(802, 500.0f, 0.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    JossaryObject& second = *Objects(802, 0)[0];
    j.SetAction(60);
    second.Update();
    EXPECT_EQ(second.sequenceIndex, 2);
    EXPECT_NE(second.alive, 0);
}

}  // namespace
}  // namespace jossary_test
