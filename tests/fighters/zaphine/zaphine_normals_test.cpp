// Zaphine's normals through their real frames: the charged attacks, the volleys and shots they
// fire with their parameters, the second hit of 321 and the swing effects 848.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
namespace {

using ZaphineNormals = ZaphineFixture;

// A charged attack still held at its charge frame plays effect 62 and skips into its charged
// sequence 1; let go earlier, sequence 0 plays out and the attack ends as it would enter 1 (the
// air attacks in a fall).
TEST_F(ZaphineNormals, AChargeHeldSkipsIntoTheChargedSequenceAndOneLetGoEndsUncharged) {
    struct Case {
        int16_t action;
        int button;  // 1..3
        bool air;
    };
    const Case cases[] = {{302, 1, false}, {400, 2, false}, {401, 2, false}, {410, 3, false},
                          {404, 2, true},  {406, 2, true},  {414, 3, true},  {416, 3, true}};
    for (const Case& c : cases) {
        for (const bool held : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.action << (held ? " held" : " let go"));
            Zaphine& z = Start();
            dummy->x = 800.0f;
            z.spirit = 1000;
            if (c.air)
                z.y = 300.0f;
            harness.SetInputScript(0, std::vector<InputWord>(held ? 200 : 0, input_bits::Button(c.button)));
            Begin(c.action);
            bool charged = false;
            int frames = 0;
            for (; frames < 200 && z.action == c.action; ++frames) {
                harness.Step();
                charged = charged || (z.action == c.action && z.sequenceIndex == 1);
            }
            EXPECT_EQ(charged, held);
            EXPECT_EQ(effects.Count(62), held ? 1 : 0);
            if (!held) {
                EXPECT_EQ(z.action, c.air ? kActionFall : kActionStand);
            }
        }
    }
}

// A volley fires its bullets on one frame, bullet i at speed i + s and at the aim (clamped to the
// move's range) plus a random spread of RandomInt(r) - r / 2; it pays 200 spirit once.
TEST_F(ZaphineNormals, VolleysFireAtTheClampedAimWithRisingSpeeds) {
    struct Case {
        int16_t action;
        bool opponentAbove;
        float aim;  // after the clamp
        size_t count;
        float firstSpeed;
        float spread;
    };
    const Case cases[] = {
        {400, false, 0.0f, 6, 15.0f, 20.0f},
        {400, true, -5.0f, 6, 15.0f, 20.0f},
        {401, false, -25.0f, 6, 15.0f, 20.0f},
        {401, true, -65.0f, 6, 15.0f, 20.0f},
        {402, false, -45.0f, 8, 10.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << (c.opponentAbove ? " above" : " level"));
        Zaphine& z = Start();
        z.spirit = 1000;
        dummy->x = c.opponentAbove ? z.x + 1.0f : z.x + 300.0f;
        dummy->y = c.opponentAbove ? 400.0f : 0.0f;
        dummy->snapToFloor = 0;
        Begin(c.action);
        std::vector<ZaphineObject*> bullets;
        for (int frame = 0; frame < 60 && bullets.empty(); ++frame) {
            harness.Step();
            for (ZaphineObject* o : Objects(800))
                if (o->sequenceIndex == 0)
                    bullets.push_back(o);
        }
        ASSERT_EQ(bullets.size(), c.count);
        for (size_t i = 0; i < bullets.size(); ++i) {
            const float offset = bullets[i]->Param(0) - (c.aim - c.spread / 2.0f);
            EXPECT_GE(offset, 0.0f) << i;
            EXPECT_LT(offset, c.spread) << i;
            EXPECT_EQ(bullets[i]->Param(1), c.firstSpeed + static_cast<float>(i)) << i;
        }
        EXPECT_EQ(z.spirit, 800);
        EXPECT_EQ(z.hitResult, 1) << "a fired volley counts as connected";
    }
}

// The charged C fires a straight shot and two at 20 degrees either side, all in sequence 2, and
// pays once; the uncharged one fires one shot in sequence 0.
TEST_F(ZaphineNormals, StandingCFiresOneShotOrThreeCharged) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        Zaphine& z = Start();
        z.spirit = 1000;
        dummy->x = 900.0f;
        std::vector<std::pair<float, float>> shots;  // angle, sequence
        harness.afterFighterUpdates = [&] {
            for (ZaphineObject* o : Objects(801))
                if (o->sequenceElapsed == 0 && o->frameTimer == 0 && o->frameIndex == 0 && o->sequenceIndex != 1)
                    shots.emplace_back(o->rotationZ, o->Param(2));
        };
        harness.SetInputScript(0, std::vector<InputWord>(held ? 60 : 0, input_bits::Button(3)));
        Begin(410);
        RunWhile(410);
        harness.afterFighterUpdates = nullptr;
        const std::vector<std::pair<float, float>> expected =
            held ? std::vector<std::pair<float, float>>{{0.0f, 2.0f}, {20.0f, 2.0f}, {-20.0f, 2.0f}}
                 : std::vector<std::pair<float, float>>{{0.0f, 0.0f}};
        EXPECT_EQ(shots, expected);
        EXPECT_EQ(z.spirit, 800);
    }
}

// 321 hits twice: its second swing at frame 7 re-arms it and shows the second swing effect.
TEST_F(ZaphineNormals, TheSecondChainAttackReArmsAtItsSecondSwing) {
    Zaphine& z = Start();
    dummy->x = 900.0f;
    Begin(321);
    std::vector<float> swings;
    harness.afterFighterUpdates = [&] {
        for (ZaphineObject* o : Objects(848))
            if (o->sequenceElapsed == 0 && o->frameTimer == 0 && o->frameIndex == 0)
                swings.push_back(o->Param(2));
    };
    while (z.action == 321 && !(z.frameIndex == 6)) {
        harness.Step();
        z.hitResult = 1;  // the first swing connected
    }
    while (z.action == 321 && z.frameIndex != 7)
        harness.Step();
    harness.afterFighterUpdates = nullptr;
    EXPECT_EQ(z.hitResult, 0);
    EXPECT_FLOAT_EQ(z.vx, 10.0f);
    EXPECT_EQ(swings, (std::vector<float>{1.0f, 2.0f}));
}

// The swing effect rides along its attack and ends with it; while she is in hit-stop it holds.
TEST_F(ZaphineNormals, TheSwingEffectFollowsItsAttackAndEndsWithIt) {
    Zaphine& z = Start();
    dummy->x = 900.0f;
    Begin(303);
    while (Objects(848).empty() && z.action == 303)
        harness.Step();
    ASSERT_EQ(Objects(848).size(), 1u);
    ZaphineObject* swing = Objects(848)[0];
    EXPECT_EQ(swing->sequenceIndex, 3);
    EXPECT_FLOAT_EQ(swing->x, z.x);
    z.hitStop = 3;
    const int16_t frame = swing->frameIndex;
    const int16_t timer = swing->frameTimer;
    harness.Step();
    EXPECT_EQ(swing->frameIndex, frame);
    EXPECT_EQ(swing->frameTimer, timer);
    z.hitStop = 0;
    RunWhile(303);
    harness.Step();
    EXPECT_TRUE(Objects(848).empty());
}

// Her landings go on with the rest of their frame: the sequence or action a landing puts her in
// takes its first animation step on the landing frame itself.
TEST_F(ZaphineNormals, ALandingTakesTheFirstStepOfWhatItLandsIn) {
    struct Case {
        int16_t action;
        int16_t sequence;  // the airborne sequence she lands from
        int16_t landsIn;
        int16_t landingSequence;
    };
    const Case cases[] = {
        {kActionFall, 0, kActionStandAlt, 0}, {7, 1, kActionStandAlt, 0}, {306, 0, kActionStandAlt, 0},
        {208, 2, kActionStandAlt, 0},          {202, 2, kActionStandAlt, 0}, {404, 0, 404, 2},
        {414, 1, 414, 2},                      {200, 2, 200, 3},            {197, 2, 197, 3},
        {224, 2, 224, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Zaphine& z = Start();
        dummy->x = 900.0f;
        Begin(c.action);
        z.SetSequence(c.sequence);
        z.y = z.GetFloorHeight();
        z.vy = -5.0f;
        harness.Step();
        EXPECT_EQ(z.action, c.landsIn);
        EXPECT_EQ(z.sequenceIndex, c.landingSequence);
        EXPECT_EQ(z.sequenceElapsed, 1);
    }
}

// Her wake-up hops do not fall before they leave the floor: a take-off that finds gravity left
// over from the knock-down still hops.
TEST_F(ZaphineNormals, AWakeUpHopFallsOnlyOnceItIsOffTheFloor) {
    Zaphine& z = Start();
    dummy->x = 900.0f;
    Begin(197);
    z.ay = 0.5f;
    z.vy = 0.0f;
    harness.Step();
    EXPECT_EQ(z.action, 197);
    EXPECT_EQ(z.sequenceIndex, 0) << "no landing out of the take-off";
    EXPECT_FLOAT_EQ(z.vy, 0.0f);
}

// A lunge 307 that lands into 10 keeps the landing even when a catch left its hit result behind:
// the bounce of a catch belongs to the lunge.
TEST_F(ZaphineNormals, ALungeThatLandsKeepsItsLandingWhateverTheCatchLeft) {
    Zaphine& z = Start();
    dummy->x = 900.0f;
    z.y = 400.0f;
    Begin(307);
    while (z.action == 307 && z.frameIndex < 6)
        harness.Step();
    ASSERT_EQ(z.action, 307);
    z.y = z.GetFloorHeight();
    z.vy = -5.0f;
    z.hitResult = 2;
    harness.Step();
    EXPECT_EQ(z.action, kActionStandAlt);
    EXPECT_EQ(z.sequenceIndex, 0);
}

}  // namespace
}  // namespace zaphine_test
