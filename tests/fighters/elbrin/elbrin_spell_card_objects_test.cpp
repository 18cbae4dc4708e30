// The objects of Elbrin's spell cards beyond hurting: the volley's twenty pairs and the ring
// burst's three rings of twelve, the slow orb's life and its last ring, the shots of the screen
// burst that stop and set off again, the disc's growth, the beams steered by his stick, the
// slam's burst point that bursts once, 200 ahead, and which pieces run on while he holds the
// opponent still.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elbrin_fixture.h"
#include "platform/os/rounding.h"
#include "support/spell_card_run.h"

namespace elbrin_test {
namespace {

using namespace test_support::pad;

using ElbrinCardObjects = ElbrinFixture;

// The shots a card throws while it runs (the angles they were thrown at), and the frames it ends
// in its sequence 3.
struct Thrown {
    std::vector<float> shots;
    int framesInThree = 0;
};

TEST_F(ElbrinCardObjects, TheVolleyThrowsTwentyPairsAndTheRingBurstThreeRingsOfTwelve) {
    struct Case {
        int16_t card;
        int16_t action;
        int16_t object;
        size_t shots;
        int framesInThree;
    };
    // The volley stays 91 frames in its sequence 3 (it moves on once more than 90 have passed),
    // the ring burst 44.
    const Case cases[] = {{200, 600, 850, 20, 91}, {205, 605, 855, 36, 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        test_support::PressCardButton(f, {c.card});
        ASSERT_EQ(f.action, c.action);
        Thrown thrown;
        for (int i = 0; i < 600 && f.action == c.action; ++i) {
            for (ElbrinObject* o : test_support::StepAndCollect<ElbrinObject>(harness, f, c.object))
                if (o->sequenceIndex == 5)
                    thrown.shots.push_back(o->P(0));
            thrown.framesInThree += f.action == c.action && f.sequenceIndex == 3 ? 1 : 0;
        }
        EXPECT_EQ(thrown.shots.size(), c.shots);
        EXPECT_EQ(thrown.framesInThree, c.framesInThree);
        if (c.object == 855)
            for (const float angle : thrown.shots)
                EXPECT_EQ(static_cast<int>(angle) % 30, 15) << "no shot straight up, down or sideways";
    }
}

// The orb throws 56 shots round itself from frame 15 and, at frame 180, a ring of 18, and ends.
TEST_F(ElbrinCardObjects, TheSlowOrbEndsWithARingOfEighteen) {
    Elbrin& f = Start();
    dummy->x = 1200.0f;
    f.SpawnObject(852, 600.0f, 300.0f, 1, 1, 0.0f, 0.0f, 1.0f);
    ElbrinObject* orb = Objects(852, 1).front();
    int frames = 0;
    size_t shots = 0;
    size_t lastShots = 0;
    while (frames < 300 && orb->alive != 0 && orb->action == 852 && orb->sequenceIndex == 1) {
        lastShots = 0;
        for (ElbrinObject* o : test_support::StepAndCollect<ElbrinObject>(harness, f, 852))
            lastShots += o->sequenceIndex == 5 ? 1 : 0;
        shots += lastShots;
        ++frames;
    }
    EXPECT_EQ(frames, 181);
    EXPECT_EQ(lastShots, 19u) << "the last thrown round it and the ring of 18";
    EXPECT_EQ(shots, 56u + 18u);
}

// A stopped shot of the screen burst waits 90 frames, then sets off at a new angle from speed 0,
// speeding up by 0.1 a frame, armed again. Broken by a hit it still moves and steps on that
// frame, where a sprayed shot's break ends its frame.
TEST_F(ElbrinCardObjects, AStoppedShotSetsOffAgainAfterNinetyFrames) {
    Elbrin& f = Start();
    dummy->x = 1200.0f;
    f.SpawnObject(854, 600.0f, 300.0f, 1, 1, 0.0f, 0.0f, 5.0f);
    ElbrinObject* shot = Objects(854, 5).front();
    for (int i = 0; i < 90; ++i)
        harness.Step();
    ASSERT_EQ(shot->sequenceIndex, 5);
    harness.Step();
    ASSERT_EQ(shot->sequenceIndex, 6);
    EXPECT_EQ(shot->hitCounter, 1);
    EXPECT_EQ(shot->P(1), 0.0f);
    harness.Step();
    EXPECT_FLOAT_EQ(shot->P(1), 0.1f);
    harness.Step(20);
    const float x = shot->x;
    const float y = shot->y;
    shot->hitResult = 1;
    harness.Step();
    ASSERT_EQ(shot->sequenceIndex, 7);
    EXPECT_FLOAT_EQ(shot->x, x + shot->vx) << "moved on the frame it broke";
    EXPECT_FLOAT_EQ(shot->y, y + shot->vy);
    EXPECT_NE(shot->vx * shot->vx + shot->vy * shot->vy, 0.0f);
    EXPECT_EQ(shot->sequenceElapsed, 1) << "and stepped";
}

// The disc grows by 0.1 a frame to ten times its width, a third as high, and stays there.
TEST_F(ElbrinCardObjects, TheDiscGrowsToTenTimesItsWidth) {
    Elbrin& f = Start();
    dummy->x = 1200.0f;
    f.SetAction(606);
    f.SetSequence(4);
    f.SpawnObject(856, f.x, f.y + 115.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    ElbrinObject* disc = Objects(856, 0).front();
    for (int i = 0; i < 80; ++i)
        harness.Step();
    EXPECT_LT(disc->scaleX, 10.0f);
    for (int i = 0; i < 20; ++i)
        harness.Step();
    EXPECT_EQ(disc->scaleX, 10.0f);
    EXPECT_FLOAT_EQ(disc->scaleY, 3.0f);
    EXPECT_EQ(disc->objectCounters[0], 0) << "still running";
}

// A beam at 30 degrees held with the stick forward settles at 15 after 15 frames; held back it
// climbs to 75 and stops there; a level beam is not steered.
TEST_F(ElbrinCardObjects, TheBeamsAreSteeredByHisStick) {
    struct Case {
        float angle;
        InputWord stick;
        int frames;
        float settled;
    };
    const Case cases[] = {{30.0f, kForward, 20, 15.0f}, {30.0f, kBack, 50, 75.0f}, {-30.0f, kForward, 20, -15.0f},
                          {-30.0f, kBack, 50, -75.0f},  {0.0f, kBack, 20, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees");
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        Play(std::vector<InputWord>(60, c.stick));
        f.SetAction(613);
        f.SetSequence(3);
        f.SpawnObject(863, f.x, f.y + 120.0f, 1, 1, c.angle, 35.0f, 0.0f);
        ElbrinObject* beam = Objects(863, 0).front();
        for (int i = 0; i < c.frames; ++i)
            harness.Step();
        EXPECT_EQ(beam->P(0), c.settled);
        EXPECT_EQ(beam->rotationZ, c.settled);
        EXPECT_EQ(f.action, 613) << "still held";
    }
}

// The burst point where he lands from 608 bursts once, at its frame 1, 200 ahead of it: 16 falling
// fragments, 8 on a flat ring and a flash.
TEST_F(ElbrinCardObjects, TheSlamBurstsOnceTwoHundredAhead) {
    Elbrin& f = Start();
    dummy->x = 1200.0f;
    f.SetAction(608);
    f.SetSequence(2);
    f.SpawnObject(858, f.x, f.y, 1, 1, 0.0f, 0.0f, 0.0f);
    std::vector<ElbrinObject*> pieces;
    for (int i = 0; i < 60; ++i)
        for (ElbrinObject* o : test_support::StepAndCollect<ElbrinObject>(harness, f, 858))
            pieces.push_back(o);
    int falling = 0, ring = 0, flashes = 0;
    for (ElbrinObject* o : pieces) {
        falling += o->sequenceIndex == 1 || o->sequenceIndex == 2 ? 1 : 0;
        ring += o->sequenceIndex == 4 ? 1 : 0;
        if (o->sequenceIndex == 5) {
            ++flashes;
            EXPECT_EQ(o->x, f.x + 200.0f);
        }
    }
    EXPECT_EQ(falling, 16);
    EXPECT_EQ(ring, 8);
    EXPECT_EQ(flashes, 1);
}

// The sparks of the high slam's leap lie at (point + 40 - a draw of 80) round his effect point,
// summed in that order. With the point just below 256, adding 40 first rounds the fine bits away,
// (the game rounds upward), so a spark placed as point + (40 - draw) would keep them.
TEST_F(ElbrinCardObjects, TheSlamsSparksAreSummedFromHisEffectPointOutward) {
    Elbrin& f = Start();
    dummy->x = 1200.0f;
    f.SetActionSequence(608, 1);
    f.x = 255.0f + std::ldexp(1.0f, -16);
    f.y = 300.0f;
    std::vector<ElbrinObject*> sparks;
    for (int i = 0; i < 6; ++i)
        for (ElbrinObject* o : test_support::StepAndCollect<ElbrinObject>(harness, f, 858))
            if (o->sequenceIndex == 6)
                sparks.push_back(o);
    ASSERT_EQ(f.action, 608);
    const float pointX = f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
    ASSERT_EQ(sparks.size(), 6u);
    platform::ScopedRoundingUpward rounding;  // as the game rounds
    volatile float point = pointX;
    for (const ElbrinObject* spark : sparks) {
        bool placed = false;
        for (int draw = 0; draw < 80; ++draw)
            placed = placed || spark->x == point + 40.0f - static_cast<float>(draw);
        EXPECT_TRUE(placed) << spark->x;
    }
}

// The runner's held piece, over him while he holds his floor burst, falls from the very frame he
// reaches its sequence 2, as the burst's own orb does.
TEST_F(ElbrinCardObjects, TheRunnersHeldPieceFallsFromTheFrameItIsLetGo) {
    Elbrin& f = Start();
    dummy->x = 1200.0f;
    f.SetAction(505);
    f.SpawnObject(851, f.x, f.y + 300.0f, 1, 1, 90.0f, 10.0f, 0.0f);
    ElbrinObject* piece = Objects(851, 0).front();
    harness.Step();
    ASSERT_EQ(f.action, 505);
    EXPECT_EQ(piece->y, f.y + 300.0f);
    f.SetSequence(2);
    harness.Step();
    ASSERT_EQ(piece->alive, 1);
    EXPECT_FLOAT_EQ(piece->y, f.y + 290.0f);
}

// While he holds the opponent still, the card objects' drifting and spinning particles run on (as
// the volley's charge marker does); the shots, the fragments and the runner's particles wait.
TEST_F(ElbrinCardObjects, WhileHeHoldsTheOpponentStillTheCardParticlesRunOn) {
    struct Case {
        int16_t action;
        int16_t sequence;
        bool runs;
    };
    const Case cases[] = {
        {850, 0, true},  {850, 2, true},  {852, 2, true},  {852, 3, true},   {854, 3, true},
        {856, 2, true},  {860, 2, true},  {900, 3, true},  {910, 2, true},   {850, 5, false},
        {851, 2, false}, {852, 8, false}, {854, 4, false}, {860, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " sequence " << c.sequence);
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.opponentFreeze = 40;
        f.SpawnObject(c.action, 600.0f, 300.0f, 1, 1, 0.0f, 0.0f, static_cast<float>(c.sequence));
        ElbrinObject* piece = Objects(c.action, c.sequence).front();
        for (int i = 0; i < 3; ++i)
            harness.Step();
        ASSERT_NE(f.opponentFreeze, 0);
        EXPECT_EQ(piece->sequenceElapsed > 0, c.runs);
    }
}

}  // namespace
}  // namespace elbrin_test
