// Dorrick's normals through their real frames: the hold-to-extend attacks, the shots they fire in
// order with their parameters, the fragment ring's draws, and the objects 848 they place.
#include <gtest/gtest.h>

#include <vector>

#include "dorrick_fixture.h"
#include "engine/input/input_types.h"
#include "engine/util/math.h"
#include "engine/util/random.h"

namespace dorrick_test {
namespace {

using DorrickNormals = DorrickFixture;

// Runs until the action changes or `limit` frames ran; the frames run.
int RunWhile(BattleHarness& harness, const Dorrick& d, int16_t action, int limit = 200) {
    int frames = 0;
    while (d.action == action && frames < limit) {
        harness.Step();
        ++frames;
    }
    return frames;
}

// Far A released before its check frame plays the short version: the box 848 of sequence 0, then
// the attack ends as its first sequence runs out. Held through it, effect 62 and the extended
// sequence, with the box of sequence 1.
TEST_F(DorrickNormals, FarAReleasedRunsShortAndHeldExtends) {
    struct Case {
        bool held;
        float box;  // P2 of the 848 placed
    };
    for (const Case c : {Case{false, 0.0f}, Case{true, 1.0f}}) {
        SCOPED_TRACE(c.held);
        Dorrick& d = Start();
        dummy->x = d.x + 200.0f;  // far: A is far A
        // A tap starts it as it is let go; a hold starts it on its second frame and stays.
        std::vector<InputWord> script =
            c.held ? std::vector<InputWord>(60, input_bits::Button(1)) : std::vector<InputWord>{input_bits::Button(1)};
        harness.SetInputScript(0, script);
        std::vector<float> boxes;
        harness.afterFighterUpdates = [&] {
            for (DorrickObject* o : Objects(848))
                if (o->sequenceElapsed == 0 && o->frameTimer == 0 && o->frameIndex == 0)
                    boxes.push_back(o->Param(2));
        };
        harness.Step(2);
        ASSERT_EQ(d.action, 301);
        bool sawExtended = false;
        for (int frame = 0; frame < 80 && d.action == 301; ++frame) {
            harness.Step();
            sawExtended = sawExtended || (d.action == 301 && d.sequenceIndex == 1);
        }
        harness.afterFighterUpdates = nullptr;
        EXPECT_EQ(d.action, kActionStand);
        EXPECT_EQ(sawExtended, c.held);
        EXPECT_EQ(effects.Count(62), c.held ? 1 : 0);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.front(), c.box);
    }
}

// Standing B aims at sequence 0, frame 4 and fires three homing shots three frames apart at
// aim + 15, aim, aim - 15; held, five at aim + 30 down to aim - 30. Each pays 200 spirit once.
TEST_F(DorrickNormals, StandingBFiresThreeShotsShortAndFiveHeld) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        Dorrick& d = Start();
        dummy->x = d.x + 300.0f;  // level: the aim is 0
        d.spirit = 1000;
        std::vector<float> angles;
        std::vector<uint32_t> at;
        harness.afterFighterUpdates = [&] {
            for (DorrickObject* o : Objects(800))
                if (o->objectCounters[0] == 0 && o->sequenceIndex == 0 && o->sequenceElapsed == 0) {
                    angles.push_back(o->Param(0));
                    at.push_back(harness.FramesRun());
                }
        };
        harness.SetInputScript(0, held ? std::vector<InputWord>(60, input_bits::Button(2))
                                       : std::vector<InputWord>{input_bits::Button(2)});
        harness.Step(2);
        ASSERT_EQ(d.action, 400);
        for (int frame = 0; frame < 80 && d.action == 400; ++frame)
            harness.Step();
        harness.afterFighterUpdates = nullptr;
        const std::vector<float> expected =
            held ? std::vector<float>{30.0f, 15.0f, 0.0f, -15.0f, -30.0f} : std::vector<float>{15.0f, 0.0f, -15.0f};
        EXPECT_EQ(angles, expected);
        for (size_t i = 1; i < at.size(); ++i)
            EXPECT_EQ(at[i] - at[i - 1], 3u);
        EXPECT_EQ(d.spirit, 800);
    }
}

// Standing C releases seven homing orbs at 0, 45, ..., 270 degrees (none at 315) and the opening
// flash, on frame 5.
TEST_F(DorrickNormals, StandingCReleasesSevenOrbsAndItsFlash) {
    Dorrick& d = Start();
    std::vector<std::pair<float, float>> shots;  // angle, sequence
    harness.afterFighterUpdates = [&] {
        if (!shots.empty())
            return;
        for (DorrickObject* o : Objects(801))
            shots.emplace_back(o->Param(0), o->Param(2));
    };
    Begin(410);
    RunWhile(harness, d, 410);
    harness.afterFighterUpdates = nullptr;
    const std::vector<std::pair<float, float>> expected = {{0.0f, 0.0f},   {45.0f, 0.0f},  {90.0f, 0.0f},
                                                           {135.0f, 0.0f}, {180.0f, 0.0f}, {225.0f, 0.0f},
                                                           {270.0f, 0.0f}, {270.0f, 2.0f}};
    EXPECT_EQ(shots, expected);
    EXPECT_EQ(d.hitResult, 1) << "a fired attack counts as connected";
}

// The fragment ring: eight fragments 820, one random draw each in the order of their eighths
// (each fragment then draws its spin as it starts), each at a + its eighth, in front of Dorrick
// below 180 degrees and behind him above.
TEST_F(DorrickNormals, TheFragmentRingDrawsOncePerFragmentInOrder) {
    Dorrick& d = Start(9);
    SeedRandom(77);
    d.ThrowFragmentRing(d.AheadX(77.0f), d.y, 50.0f, 12.0f);
    std::vector<DorrickObject*> fragments = Objects(820);
    ASSERT_EQ(fragments.size(), 8u);
    SeedRandom(77);
    for (size_t i = 0; i < fragments.size(); ++i) {
        const float a = static_cast<float>(RandomInt(30)) + 45.0f * static_cast<float>(i);
        EXPECT_EQ(fragments[i]->objectValues[0], 5.0f + static_cast<float>(RandomInt(10))) << "its spin";
        EXPECT_EQ(fragments[i]->Param(0), a) << i;
        EXPECT_EQ(fragments[i]->Param(1), 12.0f);
        EXPECT_EQ(fragments[i]->layer, a < 180.0f ? 1 : 255) << i;
        EXPECT_FLOAT_EQ(fragments[i]->x, d.AheadX(77.0f) + 50.0f * CosDeg(-a)) << "not mirrored";
        EXPECT_FLOAT_EQ(fragments[i]->y, d.y + 12.5f * SinDeg(-a));
    }
    EXPECT_EQ(d.actionCounters[0], -1) << "the last fragment's layer";
}

// Second A hits three times, five frames apart, as its re-arm lets it.
// The jumping forward A (307) lands only from its frame 12 on: on the floor a frame earlier it just
// stops falling.
TEST_F(DorrickNormals, TheJumpingForwardALandsOnlyFromItsFrame12) {
    Dorrick& d = Start();
    for (const int16_t frame : {11, 12}) {
        SCOPED_TRACE(frame);
        d.SetAction(307);
        d.SetFrame(frame);
        ASSERT_EQ(d.frameIndex, frame);
        d.y = 0.0f;
        d.vy = -1.0f;
        d.ay = 0.0f;
        d.Update();
        EXPECT_EQ(d.action, frame < 12 ? int16_t{307} : int16_t{kActionStandAlt});
        EXPECT_EQ(d.vy, 0.0f);
    }
}

TEST_F(DorrickNormals, SecondARearmsFiveFramesAfterEachHit) {
    Dorrick& d = Start();
    Begin(320);
    d.hitResult = 1;
    d.hitCounter = 2;
    int rearmedAt = -1;
    for (int frame = 1; frame <= 5; ++frame) {
        harness.Step();
        if (d.hitResult == 0 && rearmedAt < 0)
            rearmedAt = frame;
    }
    EXPECT_EQ(rearmedAt, 5);
}

}  // namespace
}  // namespace dorrick_test
