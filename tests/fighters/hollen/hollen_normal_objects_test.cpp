// The objects of Hollen's B and C normals: the ring normals lay one shot a frame (a second, larger
// ring while B is held) and let them all fly at once; a waiting shot whose normal is left fizzles
// and one that flies gives up 180 frames after it was made; the charged shot fires its blast (or
// its ring of five sharing one hit) after 30 frames; the pillar fires its fan as the normal lets it
// rise, or fades when she leaves the normal first; the post and the runner hold their cooldowns
// while they stand, and the move starter refuses their moves meanwhile.
#include <gtest/gtest.h>

#include <vector>

#include "engine/util/math.h"
#include "hollen_fixture.h"
#include "support/stub_battle_manager.h"

namespace hollen_test {
namespace {

using HollenNormalObjects = HollenFixture;

std::vector<HollenObject*> InSequence(const std::vector<HollenObject*>& objects, int16_t sequence) {
    std::vector<HollenObject*> found;
    for (HollenObject* o : objects)
        if (o->sequenceIndex == sequence)
            found.push_back(o);
    return found;
}

// Tapped, a ring normal lays its first ring (8 shots, 10 for 402) one a frame; held, the second
// ring brings them to 20 (22); at the release every shot flies at 15 along its tilt.
TEST_F(HollenNormalObjects, TheRingNormalsLayTheirRingsAndLetThemFlyAtOnce) {
    struct Case {
        int16_t action;
        bool held;
        size_t shots;
    };
    for (const Case c :
         {Case{400, false, 8}, Case{400, true, 20}, Case{401, true, 20}, Case{402, false, 10}, Case{402, true, 22}}) {
        SCOPED_TRACE(testing::Message() << c.action << (c.held ? " held" : " tapped"));
        Hollen& h = Start();
        dummy->x = 1200.0f;
        h.spirit = 1000;
        harness.SetInputScript(0, std::vector<InputWord>(200, c.held ? input_bits::Button(2) : 0));
        h.SetAction(c.action);
        for (int i = 0; i < 120 && h.releaseFlagA == 0; ++i)
            harness.Step();
        ASSERT_EQ(h.releaseFlagA, 1);
        EXPECT_EQ(h.spirit, 800) << "one orb, paid at the release";
        std::vector<HollenObject*> shots = InSequence(Objects(HollenObject::kRingShot), 0);
        EXPECT_EQ(shots.size(), c.shots);
        harness.Step();
        shots = InSequence(Objects(HollenObject::kRingShot), 0);
        ASSERT_EQ(shots.size(), c.shots);
        for (HollenObject* s : shots) {
            EXPECT_EQ(s->objectCounters[0], 1) << "launched";
            EXPECT_FLOAT_EQ(s->P(1), 15.0f);
            EXPECT_FLOAT_EQ(s->vx, CosDeg(s->P(0)) * 15.0f);
        }
    }
}

// A waiting shot whose normal is left (not for a hurt action) fizzles on its next frame: it turns
// into a growing copy and a second one grows from its place; a shot in flight fizzles 180 frames
// after it was made, or on its first contact.
TEST_F(HollenNormalObjects, AShotFizzlesWhenItsNormalIsLeftOrItsTimeIsUp) {
    Hollen& h = Start();
    h.SetAction(400);
    h.SpawnObject(HollenObject::kRingShot, 500.0f, 150.0f, 1, 1, 10.0f, 0.0f, 0.0f, 45.0f);
    HollenObject& shot = *InSequence(Objects(HollenObject::kRingShot), 0).front();
    EXPECT_EQ(InSequence(Objects(HollenObject::kRingShot), 1).size(), 1u) << "its companion";
    shot.Update();
    EXPECT_EQ(shot.sequenceIndex, 0) << "it waits while she is in the normal";
    h.SetAction(kActionStand);
    shot.Update();
    EXPECT_EQ(shot.sequenceIndex, 3);
    EXPECT_EQ(InSequence(Objects(HollenObject::kRingShot), 3).size(), 3u) << "its copy, and the two of the fizzle";

    h.SetAction(400);
    h.SpawnObject(HollenObject::kRingShot, 500.0f, 150.0f, 1, 1, 0.0f, 0.0f, 0.0f, 0.0f);
    HollenObject& flying = *InSequence(Objects(HollenObject::kRingShot), 0).front();
    h.releaseFlagA = 1;
    int frames = 0;
    while (flying.sequenceIndex == 0 && flying.alive != 0 && frames < 400) {
        flying.x = 500.0f;  // kept on the stage
        flying.y = 150.0f;
        flying.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 182) << "flying until its 181st frame of life";
}

// The charged shot gathers for 30 frames and fires: its spinning blast (4 hits), or from the held
// version the ring of five, one leader and four members that share its hit.
TEST_F(HollenNormalObjects, TheChargedShotFiresItsBlastOrItsRingAfter30Frames) {
    for (const float sequence : {0.0f, 5.0f}) {
        SCOPED_TRACE(sequence);
        Hollen& h = Start();
        h.SetAction(410);
        h.SpawnObject(HollenObject::kChargedShot, 500.0f, 112.0f, 1, 1, 0.0f, 20.0f, sequence);
        HollenObject& body = *Objects(HollenObject::kChargedShot).front();
        for (int i = 0; i < 31; ++i)
            body.Update();
        EXPECT_EQ(body.objectCounters[0], 1);
        const std::vector<HollenObject*> blasts =
            InSequence(Objects(HollenObject::kChargedShot), sequence == 0.0f ? 4 : 6);
        if (sequence == 0.0f) {
            ASSERT_EQ(blasts.size(), 1u);
            EXPECT_EQ(blasts[0]->hitCounter, 4);
        } else {
            ASSERT_EQ(blasts.size(), 5u);
            for (size_t i = 1; i < blasts.size(); ++i)
                EXPECT_EQ(blasts[i]->parentObject, blasts[0]) << "the members follow the leader";
        }
    }
}

// The pillar sits at her effect point and fires five shots (50 to 130 degrees) as the normal lets
// it rise; left before that, it fades where it is.
TEST_F(HollenNormalObjects, ThePillarFiresItsFanOnTheReleaseOrFadesWhenTheNormalIsLeft) {
    Hollen& h = Start();
    h.spirit = 1000;
    h.SetAction(412);
    for (int i = 0; i < 60 && h.releaseFlagB == 0; ++i)
        harness.Step();
    ASSERT_EQ(h.releaseFlagB, 1);
    harness.Step();
    const std::vector<HollenObject*> fan = InSequence(Objects(HollenObject::kPillar), 4);
    ASSERT_EQ(fan.size(), 5u);
    for (size_t i = 0; i < fan.size(); ++i)
        EXPECT_EQ(fan[i]->P(0), 50.0f + 20.0f * static_cast<float>(i));
    EXPECT_TRUE(InSequence(Objects(HollenObject::kPillar), 0).empty());

    Hollen& again = Start();
    again.SetAction(412);
    again.SpawnObject(HollenObject::kPillar, 500.0f, 100.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    HollenObject& body = *InSequence(Objects(HollenObject::kPillar), 0).front();
    again.SetAction(kActionStand);
    int frames = 0;
    while (body.alive != 0 && frames < 60) {
        body.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 26) << "the body fades out, 10 alpha a frame from its first frame on";
    EXPECT_TRUE(InSequence(Objects(HollenObject::kPillar), 4).empty());
}

// A spent shot slows and fades in the frame that spends it: the spinning blast once its four hits
// have landed on the opponent, the fan shot once it is below the floor line. From full alpha it
// is 245 in that frame and gone 26 frames after it was spent, its speed cut in the same frame.
TEST_F(HollenNormalObjects, ASpentBlastOrFanShotFadesInTheFrameItIsSpent) {
    struct Case {
        const char* name;
        int16_t action;
        float angle;
        float sequence;
        float y;
        float slowedBy;
    };
    StubBattleManager manager;
    for (const Case c : {Case{"805 spinning blast on the opponent", HollenObject::kChargedShot, 0.0f, 4.0f, 100.0f, 0.5f},
                         Case{"806 fan shot below the floor", HollenObject::kPillar, 90.0f, 4.0f, -10.0f, 0.75f}}) {
        SCOPED_TRACE(c.name);
        Hollen& h = Start();
        harness.ResolveHitsWith(&manager);
        h.SpawnObject(c.action, dummy->x, c.y, 1, 1, c.angle, 10.0f, c.sequence);
        HollenObject& shot = *InSequence(Objects(c.action), static_cast<int16_t>(c.sequence)).front();
        int frames = 0;
        float speedBefore = 0.0f;
        while (shot.alive != 0 && shot.objectCounters[0] == 0 && frames < 120) {
            speedBefore = shot.P(1);
            shot.x = dummy->x;  // kept on the opponent
            harness.Step();
            ++frames;
        }
        ASSERT_EQ(shot.objectCounters[0], 1) << "spent";
        ASSERT_NE(shot.alive, 0);
        EXPECT_EQ(shot.colour >> 24, 245u) << "faded in the frame it was spent";
        const float grown = c.action == HollenObject::kChargedShot ? speedBefore + 1.5f : speedBefore;
        EXPECT_FLOAT_EQ(shot.P(1), grown * c.slowedBy) << "slowed in the frame it was spent";
        int fading = 1;
        while (shot.alive != 0 && fading < 60) {
            harness.Step();
            ++fading;
        }
        EXPECT_EQ(fading, 26);
    }
    harness.ResolveHitsWith(nullptr);
}

// While the post stands cooldown A is held at 210 (its length 180 and 30 more), and the move
// starter keeps refusing the forward C; once it has gone the cooldown runs out and the gauge bar
// fills. The runner holds cooldown B the same way.
TEST_F(HollenNormalObjects, ThePostAndTheRunnerHoldTheirCooldownsWhileTheyStand) {
    struct Case {
        int16_t action;
        float sequence;
        bool a;
    };
    for (const Case c : {Case{HollenObject::kLowPieces, 3.0f, true}, Case{HollenObject::kWave, 0.0f, false}}) {
        SCOPED_TRACE(c.action);
        Hollen& h = Start();
        dummy->x = 1200.0f;
        h.SpawnObject(c.action, 500.0f, c.a ? 20.0f : -150.0f, 1, c.a ? 255 : 1, c.a ? 0.0f : -65.0f,
                      c.a ? 0.0f : 20.0f, c.sequence);
        harness.Step();
        EXPECT_EQ(c.a ? h.cooldownAStart : h.cooldownBStart, 180);
        EXPECT_GE(c.a ? h.cooldownA : h.cooldownB, 209);
        int frames = 0;
        while (!Objects(c.action).empty() && frames < 600) {
            harness.Step();
            ++frames;
        }
        ASSERT_LT(frames, 600) << "it ends by itself";
        const int32_t left = c.a ? h.cooldownA : h.cooldownB;
        EXPECT_GT(left, 150);
        harness.Step(left + 1);
        EXPECT_EQ(c.a ? h.cooldownA : h.cooldownB, 0);
    }
}

// The post's satellites turn by the frame their dash shows: 1 on frame 0, 8 on frame 1, -1 on
// frame 2, where they also fade; a dash on any other frame (longer data than the stand-in's three)
// neither turns nor fades them.
TEST_F(HollenNormalObjects, TheSatellitesTurnByTheDashsFrame) {
    struct Case {
        int16_t frame;
        float turn;
        uint32_t alpha;
    };
    for (const Case c : {Case{0, 1.0f, 30}, Case{1, 8.0f, 30}, Case{2, -1.0f, 15}, Case{3, 0.0f, 30}}) {
        SCOPED_TRACE(c.frame);
        Start();
        hollen->SpawnObject(HollenObject::kLowPieces, 500.0f, 100.0f, 1, 1, 0.0f, 0.0f, 0.0f);
        HollenObject& dash = *InSequence(Objects(HollenObject::kLowPieces), 0).front();
        const std::vector<HollenObject*> satellites = InSequence(Objects(HollenObject::kLowPieces), 1);
        ASSERT_EQ(satellites.size(), 8u);
        HollenObject& satellite = *satellites[2];
        dash.frameIndex = c.frame;
        const float before = satellite.P(0);
        satellite.Update();
        EXPECT_EQ(satellite.P(0), before + c.turn);
        EXPECT_EQ(satellite.colour >> 24, c.alpha);
    }
}

}  // namespace
}  // namespace hollen_test
