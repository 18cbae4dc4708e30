// Ombrel's normals through their real frames: the held forms of 302 and 304, the volleys of 400
// and the streams of 410 by their counts and timing, the spread of 402, the ring of 412, the heavy
// orb of 411, the air shots that land, and where each attack ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ombrel_fixture.h"

namespace ombrel_test {
namespace {

constexpr int kPadA = 1;
constexpr int kPadB = 2;
constexpr int kPadC = 3;

struct OmbrelNormals : OmbrelFixture {
    // Button 1..3 (A, B, C) held for the next 200 frames, or nothing pressed.
    void Hold(bool held, int button) {
        harness.SetInputScript(0, std::vector<InputWord>(held ? 200 : 0, input_bits::Button(button)));
    }
};

bool Crouched(int16_t action) {
    return action == kActionCrouching || action == kActionStandUp;
}

TEST_F(OmbrelNormals, ForwardAHeldThroughFrameFourLungesFromSequenceOne) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "tapped");
        Ombrel& o = Start();
        Hold(held, kPadA);
        o.SetAction(302);
        for (int frame = 0; frame < 120 && o.action == 302 && o.sequenceIndex == 0 && o.frameIndex < 4; ++frame)
            harness.Step();
        if (held) {
            EXPECT_EQ(o.sequenceIndex, 1);
            EXPECT_EQ(EffectsOf(62), 1u);
            EXPECT_TRUE(Objects(848).empty()) << "the long form strikes at 1:1";
        } else {
            EXPECT_EQ(o.sequenceIndex, 0);
            EXPECT_EQ(Objects(848, 4).size(), 1u);
            EXPECT_FLOAT_EQ(o.vx, 10.0f);
        }
        StepWhile(302);
        EXPECT_EQ(o.action, kActionStand);
    }
}

// 304 strikes at 0:3 either way; held through that frame it goes on in sequence 1 (effect 62) and
// strikes again at 1:1; it ends crouched.
TEST_F(OmbrelNormals, SweepHeldStrikesAgainAndEndsCrouched) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "tapped");
        Ombrel& o = Start();
        Hold(held, kPadA);
        o.SetAction(304);
        bool second = false;
        for (int frame = 0; frame < 200 && o.action == 304; ++frame) {
            harness.Step();
            second = second || (o.sequenceIndex == 1 && !Objects(848, 5).empty());
        }
        EXPECT_EQ(second, held);
        EXPECT_EQ(EffectsOf(62), held ? 1u : 0u);
        EXPECT_TRUE(Crouched(o.action)) << o.action;
    }
}

// Each ground normal ends standing (303 and 304 crouched, 418 in the fall); out of a dash the
// near A keeps her speed and slides to a stop.
TEST_F(OmbrelNormals, TheNormalsEndWhereTheyShould) {
    struct Case {
        int16_t action;
        int16_t ends;
    };
    for (const Case c : {Case{300, kActionStand}, Case{301, kActionStand}, Case{303, kActionCrouching},
                         Case{305, kActionStand}, Case{320, kActionStand}, Case{321, kActionStand},
                         Case{330, kActionStand}, Case{408, kActionStand}}) {
        SCOPED_TRACE(c.action);
        Ombrel& o = Start();
        dummy->x = 1000.0f;
        o.SetAction(c.action);
        StepWhile(c.action);
        if (c.ends == kActionCrouching)
            EXPECT_TRUE(Crouched(o.action)) << o.action;
        else
            EXPECT_EQ(o.action, c.ends);
    }
    // 418 leaps, lands into its sequence 2 and ends in the fall, which is on the floor at once.
    Ombrel& o = Start();
    dummy->x = 1000.0f;
    o.SetAction(418);
    bool landed = false;
    for (int frame = 0; frame < 300 && o.action == 418; ++frame) {
        harness.Step();
        landed = landed || (o.action == 418 && o.sequenceIndex == 2);
    }
    EXPECT_TRUE(landed);
    EXPECT_NE(o.action, 418);
    EXPECT_FLOAT_EQ(o.y, 0.0f);

    Ombrel& slid = Start();
    slid.vx = 6.0f;
    slid.dashMomentum = 1;
    slid.SetAction(300);
    EXPECT_FLOAT_EQ(slid.vx, 6.0f);
    harness.Step();
    EXPECT_FLOAT_EQ(slid.vx, 5.5f);
}

// 400 tapped: three volleys of six bullets, 10 frames apart from the fire at 0:6; held: four.
// The fan opens by 5 (n + 3) degrees a bullet in the short form and 5 (n + 2) in the long one.
TEST_F(OmbrelNormals, TheBVolleyFiresThreeOrFourFansTenFramesApart) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "tapped");
        Ombrel& o = Start();
        dummy->x = 700.0f;
        o.spirit = 1000;
        Hold(held, kPadB);
        o.SetAction(400);
        std::vector<int> volleyFrames;
        std::vector<float> spreads;
        for (int frame = 1; frame <= 200 && o.action == 400; ++frame) {
            const int16_t fired = o.actionCounters[1];
            harness.Step();
            if (o.actionCounters[1] > fired) {
                volleyFrames.push_back(frame);
                // Volley n's fan flies in sequence n.
                std::vector<float> angles;
                for (OmbrelObject* b : Objects(800, static_cast<int16_t>(fired)))
                    angles.push_back(b->P(0));
                ASSERT_EQ(angles.size(), 5u);
                std::sort(angles.begin(), angles.end());
                spreads.push_back(angles[1] - angles[0]);
                EXPECT_EQ(Objects(800, static_cast<int16_t>(fired + 16)).size(), 1u);
            }
        }
        ASSERT_EQ(volleyFrames.size(), held ? 4u : 3u);
        for (size_t i = 1; i < volleyFrames.size(); ++i)
            EXPECT_EQ(volleyFrames[i] - volleyFrames[i - 1], 10);
        for (size_t n = 0; n < spreads.size(); ++n)
            EXPECT_FLOAT_EQ(spreads[n], 5.0f * static_cast<float>(n + (held ? 2 : 3)));
    }
}

// The aim follows the opponent but never beyond 20 degrees.
TEST_F(OmbrelNormals, TheAimStaysWithinTwentyDegrees) {
    Ombrel& o = Start();
    dummy->x = 420.0f;
    dummy->y = 400.0f;
    o.spirit = 1000;
    o.SetAction(400);
    for (int frame = 0; frame < 40 && o.actionCounters[0] == 0; ++frame)
        harness.Step();
    EXPECT_EQ(o.actionCounters[2], -20);
}

// 410 tapped: six pairs of shots 801 five frames apart; held: ten, three apart.
TEST_F(OmbrelNormals, TheCStreamFiresSixOrTenShots) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "tapped");
        Ombrel& o = Start();
        dummy->x = 1000.0f;
        o.spirit = 1000;
        Hold(held, kPadC);
        o.SetAction(410);
        std::vector<int> shotFrames;
        for (int frame = 1; frame <= 200 && o.action == 410; ++frame) {
            const int16_t shots = o.actionCounters[2];
            harness.Step();
            if (o.actionCounters[2] > shots) {
                shotFrames.push_back(frame);
                EXPECT_EQ(Objects(801, 0).size() >= 1, true);
            }
        }
        ASSERT_EQ(shotFrames.size(), held ? 10u : 6u);
        for (size_t i = 1; i < shotFrames.size(); ++i)
            EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], held ? 3 : 5);
    }
}

// 402: four steps three frames apart, each of three aimed, slowing bullets and four random ones
// (28 in all), for one payment.
TEST_F(OmbrelNormals, TheSpreadFiresFourStepsOfSevenBullets) {
    Ombrel& o = Start();
    dummy->x = 1000.0f;
    o.spirit = 1000;
    o.SetAction(402);
    for (int frame = 0; frame < 200 && o.action == 402 && o.actionCounters[2] < 4; ++frame)
        harness.Step();
    ASSERT_EQ(o.actionCounters[2], 4);
    size_t aimed = 0;
    size_t random = 0;
    for (int16_t s = 0; s < 4; ++s) {
        aimed += Objects(800, static_cast<int16_t>(12 + s)).size();
        random += Objects(800, static_cast<int16_t>(4 + s)).size();
    }
    EXPECT_EQ(aimed, 12u);
    EXPECT_EQ(random, 16u);
    EXPECT_EQ(o.spirit, 800);
}

// 412 at the start of its sequence 2: six shots on a circle of radius 100 around (x, y + 100) and
// six puffs 100 ahead.
TEST_F(OmbrelNormals, TheRingLeapSpawnsTwelveShotsAtItsTop) {
    Ombrel& o = Start();
    dummy->x = 1000.0f;
    o.spirit = 1000;
    o.SetAction(412);
    for (int frame = 0; frame < 200 && o.sequenceIndex != 2; ++frame)
        harness.Step();
    ASSERT_EQ(o.sequenceIndex, 2);
    const std::vector<OmbrelObject*> ring = Objects(801, 1);
    ASSERT_EQ(ring.size(), 6u);
    EXPECT_EQ(Objects(801, 0).size(), 6u);
    // On the circle when spawned; each has flown one step of about 6 since.
    for (OmbrelObject* shot : ring) {
        const float dx = shot->x - o.x;
        const float dy = shot->y - (o.y + 100.0f);
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 100.0f, 8.0f);
    }
    StepWhile(412);
    EXPECT_EQ(o.action, kActionStand);
}

// An air B that lands fires no more and plays its landing on the floor before standing.
TEST_F(OmbrelNormals, AnAirVolleyThatLandsStopsFiring) {
    Ombrel& o = Start();
    dummy->x = 1000.0f;
    o.spirit = 1000;
    o.y = 60.0f;
    o.SetAction(404);
    int16_t volleys = 0;
    for (int frame = 0; frame < 200 && o.action == 404 && o.sequenceIndex != 2; ++frame) {
        if (frame == 20)
            o.ay = 2.0f;
        harness.Step();
        volleys = o.actionCounters[1];
    }
    ASSERT_EQ(o.action, 404);
    EXPECT_EQ(o.sequenceIndex, 2);
    EXPECT_EQ(o.actionCounters[0], 0);
    StepWhile(404);
    EXPECT_EQ(o.action, kActionStand);
    EXPECT_LE(volleys, 3);
}

// The air forward A brakes by 0.5 a frame but never below 2: from a jump straight up (or back) it
// is carried forward at 2 from its first frame, before its lunge.
TEST_F(OmbrelNormals, TheAirForwardAIsCarriedForwardAtTwoAtLeast) {
    for (const float before : {0.0f, -4.0f, 4.0f}) {
        SCOPED_TRACE(before);
        Ombrel& o = Start();
        o.y = 200.0f;
        o.SetAction(307);
        o.vx = before;
        o.Update();
        EXPECT_FLOAT_EQ(o.vx, before > 2.5f ? before - 0.5f : 2.0f);
    }
}

}  // namespace
}  // namespace ombrel_test
