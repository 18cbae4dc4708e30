// Gorbul's normals and their objects: the fans fire their volleys of orbs (more held), the
// streams their wave shots (more and faster held), the burst its four rising bursts; the orb's
// burst into fragments, the wave shot's bounded climb.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/input_types.h"
#include "gorbul_fixture.h"

namespace gorbul_test {
namespace {

using GorbulNormals = GorbulFixture;

size_t CountInSequences(const std::vector<GorbulObject*>& objects, int16_t first, int16_t last) {
    size_t n = 0;
    for (const GorbulObject* o : objects)
        n += o->sequenceIndex >= first && o->sequenceIndex <= last ? 1 : 0;
    return n;
}

// The chain's later blows, which do not slide, drop a dash's slide flag where each has it: the
// second link with its voice (frame 3), not as it steps in; the third never.
TEST_F(GorbulNormals, TheChainsBlowsDropASlideFlagAtTheirOwnFrames) {
    struct Case {
        int16_t blow;
        int16_t lastFrameWithFlag;  // 99: never dropped
    };
    const Case cases[] = {{321, 2}, {322, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blow);
        Gorbul& g = Start();
        g.SetAction(c.blow);
        g.dashMomentum = 1;
        for (int i = 0; i < 200 && g.action == c.blow && g.frameIndex <= 4; ++i) {
            g.Update();
            if (g.action != c.blow)
                break;
            EXPECT_EQ(g.dashMomentum, g.frameIndex <= c.lastFrameWithFlag ? 1 : 0) << "frame " << g.frameIndex;
        }
    }
}

// The drop 310 (no input of his starts it) moves on from its run (sequence 1) past 30 frames and
// steps its fall's sequence in that same frame, up at 6 with half its run's speed.
TEST_F(GorbulNormals, TheDropStepsItsFallInTheFrameItLeavesItsRun) {
    Gorbul& g = Start();
    g.SetAction(310);
    for (int i = 0; i < 400 && g.action == 310 && g.sequenceIndex < 1; ++i)
        g.Update();
    ASSERT_EQ(g.sequenceIndex, 1);
    for (int i = 0; i < 400 && g.action == 310 && g.sequenceIndex == 1; ++i)
        g.Update();
    ASSERT_EQ(g.action, 310);
    ASSERT_EQ(g.sequenceIndex, 2);
    EXPECT_EQ(g.sequenceElapsed, 1) << "the fall's sequence stepped in the frame it began";
    EXPECT_FLOAT_EQ(g.vy, 6.0f) << "its air motion starts on the next frame";
}

// Let go, a fan fires three volleys of five orbs and a fading piece (401: no piece); held, four
// (401: three); 200 spirit once.
TEST_F(GorbulNormals, TheFansFireTheirVolleys) {
    struct Case {
        int16_t fan;
        bool held;
        size_t volleys;
        size_t pieces;
    };
    const Case cases[] = {
        {400, false, 3, 6}, {400, true, 4, 6},  {401, false, 3, 5},
        {401, true, 3, 5},  {404, false, 3, 6}, {404, true, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fan << (c.held ? " held" : ""));
        Gorbul& g = Start();
        g.x = 300.0f;
        dummy->x = 1200.0f;
        if (c.fan == 404)
            g.y = 300.0f;
        g.spirit = 1000;
        Play(std::vector<InputWord>(120, c.held ? input_bits::Button(2) : 0));
        g.SetAction(c.fan);
        int16_t lowest = g.spirit;
        for (int i = 0; i < 56; ++i) {
            harness.Step();
            lowest = std::min(lowest, g.spirit);
        }
        const std::vector<GorbulObject*> orbs = Objects(800);
        EXPECT_EQ(CountInSequences(orbs, 0, 3), 5 * c.volleys);
        EXPECT_EQ(CountInSequences(orbs, 16, 19), c.pieces == 6 ? c.volleys : 0);
        EXPECT_EQ(CountInSequences(orbs, 8, 11), 5 * c.volleys) << "a glow on every orb";
        EXPECT_EQ(lowest, 800) << "paid once";
    }
}

// Let go, a stream fires six wave shots five frames apart; held, nine on the floor or eleven in
// the air, three frames apart.
TEST_F(GorbulNormals, TheStreamsFireTheirWaveShots) {
    struct Case {
        int16_t stream;
        bool held;
        size_t shots;
    };
    const Case cases[] = {{410, false, 6}, {410, true, 9}, {414, false, 6}, {414, true, 11}, {416, true, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stream << (c.held ? " held" : ""));
        Gorbul& g = Start();
        g.x = 640.0f;
        dummy->x = 1240.0f;
        if (c.stream != 410)
            g.y = 400.0f;
        g.spirit = 1000;
        Play(std::vector<InputWord>(120, c.held ? input_bits::Button(3) : 0));
        g.SetAction(c.stream);
        size_t most = 0;
        for (int i = 0; i < 60; ++i) {
            harness.Step();
            most = std::max(most, Objects(801, 1).size());
        }
        EXPECT_EQ(most, c.shots);
    }
}

// The rising burst: four bursts of three slowing orbs and four fragments, each higher than the
// last.
TEST_F(GorbulNormals, TheRisingBurstThrowsFourBurstsEachHigher) {
    Gorbul& g = Start();
    g.x = 640.0f;
    dummy->x = 1240.0f;
    g.spirit = 1000;
    g.SetAction(402);
    harness.Step(24);
    const std::vector<GorbulObject*> slowing = Objects(800);
    ASSERT_EQ(CountInSequences(slowing, 12, 15), 12u);
    for (int16_t k = 0; k < 4; ++k)
        EXPECT_EQ(CountInSequences(Objects(800, static_cast<int16_t>(12 + k)), 12 + k, 12 + k), 3u) << k;
}

// An orb that meets nothing bursts when 120 frames have passed into four fragments of its look; struck
// out (result 5) it dies without any.
TEST_F(GorbulNormals, AnOrbBurstsIntoFragmentsUnlessStruckOut) {
    for (const bool struck : {false, true}) {
        SCOPED_TRACE(struck);
        Gorbul& g = Start();
        dummy->x = 1240.0f;
        GorbulObject* orb = static_cast<GorbulObject*>(g.SpawnObject(800, 640.0f, 300.0f, 1, 1, -90.0f, 0.0f, 2.0f));
        ASSERT_NE(orb, nullptr);
        if (struck) {
            orb->hitResult = 5;
            harness.Step();
            EXPECT_TRUE(Objects(800, 2).empty());
            EXPECT_TRUE(Objects(800, 6).empty());
            continue;
        }
        orb->P(1) = -12.0f;  // down, then up as its speed grows: it stays on the stage
        harness.Step(120);
        ASSERT_EQ(Objects(800, 2).size(), 1u) << "its frames 0..119";
        harness.Step();
        EXPECT_TRUE(Objects(800, 2).empty());
        EXPECT_EQ(Objects(800, 6).size(), 4u);
    }
}

// A wave shot's climb never passes 8 either way while its forward speed grows by 0.3 a frame.
TEST_F(GorbulNormals, AWaveShotsClimbIsBounded) {
    Gorbul& g = Start();
    dummy->x = 1240.0f;
    dummy->y = 900.0f;
    GorbulObject* shot = static_cast<GorbulObject*>(g.SpawnObject(801, 100.0f, 100.0f, 1, 1, 0.0f, 2.0f, 1.0f));
    ASSERT_NE(shot, nullptr);
    float last = shot->vx;
    for (int i = 0; i < 40 && !Objects(801, 1).empty(); ++i) {
        harness.Step();
        if (Objects(801, 1).empty())
            break;
        EXPECT_LE(std::abs(shot->vy), 8.0f);
        EXPECT_NEAR(shot->vx - last, 0.3f, 0.001f);
        last = shot->vx;
    }
}

// A dash's slide carried into a blow ends as its speed goes to 0, on that very frame: the speed
// braked to exactly 0 drops the flag.
TEST_F(GorbulNormals, ASlideBrakedToExactlyZeroDropsTheFlag) {
    struct Case {
        int16_t blow;
        float brake;
    };
    const Case cases[] = {{300, 0.5f}, {301, 0.5f}, {302, 0.5f}, {303, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blow);
        Gorbul& g = Start();
        g.dashMomentum = 1;
        g.SetAction(c.blow);
        g.vx = c.brake;
        g.Update();
        ASSERT_EQ(g.action, c.blow);
        EXPECT_EQ(g.vx, 0.0f);
        EXPECT_EQ(g.dashMomentum, 0);
    }
}

}  // namespace
}  // namespace gorbul_test
