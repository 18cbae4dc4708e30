// Drummel's shots: what each B and C normal costs and throws on its frame, the charge of the held B
// shots and the aim of their release.
#include <gtest/gtest.h>

#include <vector>

#include "drummel_fixture.h"
#include "engine/input/input_types.h"

namespace drummel_test {
namespace {

using DrummelShots = DrummelFixture;

// Every B and C shot costs 200 spirit; the B shots hold the regeneration 45 frames, the C ones 60;
// each throws its orb (the charged ones put the charge orb 800 in his hand first).
TEST_F(DrummelShots, EachShotPaysAnOrbAndThrowsItsObject) {
    struct Case {
        int16_t action;
        bool air;
        int16_t orb;
        int16_t sequence;  // the orb's own sequence (its rings, sparks and satellites aside)
        int16_t delay;
    };
    const Case cases[] = {{400, false, 800, 5, 45}, {401, false, 801, 0, 45}, {402, false, 800, 5, 45},
                          {404, true, 800, 5, 45},  {405, true, 801, 0, 45},  {406, true, 800, 5, 45},
                          {410, false, 802, 0, 60}, {411, false, 803, 1, 60}, {412, false, 803, 1, 60},
                          {414, true, 802, 0, 60},  {415, true, 803, 1, 60},  {416, true, 803, 1, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Drummel& d = Start();
        d.x = 400.0f;
        d.y = c.air ? 300.0f : 0.0f;
        dummy->x = 800.0f;
        d.spirit = 1000;
        d.spiritDelay = 0;
        d.SetAction(c.action);
        // His own frames only: the orb is seen before the pool's step.
        for (int i = 0; i < 40 && d.spirit == 1000; ++i)
            d.Update();
        EXPECT_EQ(Objects(c.orb, c.sequence).size(), 1u);
        EXPECT_EQ(d.spirit, 800);
        EXPECT_GE(d.spiritDelay, c.delay - 1);
        EXPECT_LE(d.spiritDelay, c.delay);
    }
}

// B held through frame 4 keeps the charge in the hand for at least 16 and at most 60 more frames
// (406: exactly 16); let go early the shot leaves at frame 7 and the attack ends with sequence 0.
TEST_F(DrummelShots, AHeldBShotChargesBetween16And60Frames) {
    struct Case {
        const char* what;
        int16_t action;
        bool air;
        int holdFrames;  // B held from the start
        int minCharge, maxCharge;
    };
    const Case cases[] = {
        {"400 let go at once", 400, false, 1, 0, 0},
        {"400 held briefly", 400, false, 12, 16, 17},
        {"400 held on", 400, false, 200, 60, 61},
        {"402 held on", 402, false, 200, 60, 61},
        {"406 held on: exactly 16", 406, true, 200, 16, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drummel& d = Start();
        d.y = c.air ? 400.0f : 0.0f;
        d.spirit = 1000;
        Play(std::vector<InputWord>(static_cast<size_t>(c.holdFrames), input_bits::Button(2)));
        d.SetAction(c.action);
        int charge = 0;
        for (int i = 0; i < 120 && d.action == c.action; ++i) {
            harness.Step();
            charge += d.action == c.action && d.sequenceIndex == 1 ? 1 : 0;
        }
        EXPECT_GE(charge, c.minCharge);
        EXPECT_LE(charge, c.maxCharge);
        EXPECT_EQ(d.spirit, 800) << "one release";
    }
}

// The release aims at the opponent within its limits: 400 and 404 -20..20, 402 -90..-70, 406 30..70.
TEST_F(DrummelShots, TheReleaseAimsWithinItsLimits) {
    struct Case {
        int16_t action;
        bool air;
        float opponentX, opponentY;
        float expected;
    };
    const Case cases[] = {
        {400, false, 800.0f, 0.0f, 0.0f},    {400, false, 420.0f, 600.0f, -20.0f},
        {402, false, 800.0f, 0.0f, -70.0f},  {402, false, 401.0f, 900.0f, -89.9363f},
        {406, true, 800.0f, 400.0f, 30.0f},  {406, true, 420.0f, 0.0f, 70.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at " << c.opponentX << ", " << c.opponentY);
        Drummel& d = Start();
        d.y = c.air ? 400.0f : 0.0f;
        d.spirit = 1000;
        dummy->x = c.opponentX;
        dummy->y = c.opponentY;
        d.SetAction(c.action);
        for (int i = 0; i < 40 && d.releaseShot == 0; ++i)
            d.Update();
        ASSERT_EQ(d.releaseShot, 1);
        EXPECT_NEAR(d.aimAngle, c.expected, 0.5f);
    }
}

}  // namespace
}  // namespace drummel_test
