// The objects of Zaphine's special moves: their motion, lifetimes and ends as tables.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
namespace {

using ZaphineSkillObjects = ZaphineFixture;

ZaphineObject* Make(Zaphine& z, int16_t action, std::initializer_list<float> params, float x = 600.0f,
                    float y = 300.0f) {
    const std::vector<float> values(params);
    return static_cast<ZaphineObject*>(
        z.SpawnObject(action, x, y, 1, 1, values.data(), static_cast<int32_t>(values.size())));
}

int Count(const std::vector<ZaphineObject*>& objects, int16_t sequence) {
    int n = 0;
    for (const ZaphineObject* o : objects)
        n += o->sequenceIndex == sequence ? 1 : 0;
    return n;
}

// A ring carrier opens after its fourth parameter's frames into a homing shot (two hits) and two
// flashes.
TEST_F(ZaphineSkillObjects, ARingCarrierOpensAfterItsFramesIntoAShotAndTwoFlashes) {
    Zaphine& z = Start();
    dummy->x = 1100.0f;
    ZaphineObject* carrier = Make(z, 815, {90.0f, 7.0f, 0.0f, 60.0f});
    int frames = 0;
    while (carrier->alive != 0 && frames < 100) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 61);
    const std::vector<ZaphineObject*> opened = Objects(815);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(Count(opened, 1), 1);
    EXPECT_EQ(Count(opened, 2), 1);
    EXPECT_EQ(Count(opened, 3), 1);
    for (const ZaphineObject* o : opened) {
        if (o->sequenceIndex == 1) {
            EXPECT_EQ(o->hitCounter, 2);
        }
    }
}

// A lance leaves a trail puff every second frame and keeps flying through guards.
TEST_F(ZaphineSkillObjects, ALanceLeavesATrailEverySecondFrameAndFliesThroughGuards) {
    Zaphine& z = Start();
    dummy->x = 1100.0f;
    ZaphineObject* lance = Make(z, 817, {0.0f, 42.0f, 0.0f}, 100.0f, 400.0f);
    harness.Step(6);
    EXPECT_EQ(Count(Objects(817), 2), 3);
    lance->hitResult = 6;
    lance->hitCounter = 0;
    harness.Step();
    EXPECT_EQ(lance->hitCounter, 1);
    EXPECT_EQ(lance->hitResult, 0);
    EXPECT_NE(lance->alive, 0);
}

// A pillar makes a flash every 10, 7 or 5 frames by its sequence.
TEST_F(ZaphineSkillObjects, APillarFlashesByItsSequencesPeriod) {
    for (const auto& [sequence, period] : std::vector<std::pair<float, int>>{{0.0f, 10}, {3.0f, 7}, {4.0f, 5}}) {
        SCOPED_TRACE(sequence);
        Zaphine& z = Start();
        dummy->x = 1100.0f;
        Make(z, 821, {-90.0f, 0.1f, sequence}, 600.0f, 300.0f);
        harness.Step(3 * period);
        EXPECT_EQ(Count(Objects(821), 1), 3);
    }
}

// A ground wave that leaves the floor's band ends, but still moves, lays one more trail piece and takes
// its animation step.
TEST_F(ZaphineSkillObjects, AGroundWaveOffTheFloorEndsAfterItsLastTrailPiece) {
    Zaphine& z = Start();
    dummy->x = 1100.0f;
    ZaphineObject* wave = Make(z, 826, {0.0f, 35.0f, 4.0f}, 600.0f, 0.0f);
    harness.Step();
    EXPECT_EQ(Count(Objects(826), 5), 1);
    const float x = wave->x;
    wave->y = 30.0f;
    const int32_t elapsed = wave->sequenceElapsed;
    harness.Step();
    EXPECT_EQ(wave->alive, 0);
    EXPECT_GT(wave->x, x);
    EXPECT_EQ(Count(Objects(826), 5), 2);
    EXPECT_EQ(wave->sequenceElapsed, elapsed + 1) << "its animation step in the frame it ended";
}

// A spinning shot speeds up by 0.75 a frame to at most 20; with its hits spent it goes on into its
// next sequence and slows by a tenth a frame.
TEST_F(ZaphineSkillObjects, ASpinningShotSpeedsUpToTwentyAndSlowsOnceSpent) {
    Zaphine& z = Start();
    dummy->x = 1100.0f;
    ZaphineObject* shot = Make(z, 827, {0.0f, 10.0f, 0.0f}, 200.0f, 400.0f);
    harness.Step();
    EXPECT_FLOAT_EQ(shot->Param(1), 10.75f);
    harness.Step(20);
    EXPECT_FLOAT_EQ(shot->Param(1), 20.0f);
    shot->hitCounter = 0;
    harness.Step();
    EXPECT_EQ(shot->sequenceIndex, 1);
    harness.Step();
    EXPECT_FLOAT_EQ(shot->Param(1), 18.0f);
}

// The plain chain grows a link (and a joint) every second frame while she holds the claw, each
// link turning toward the opponent by at most 20 degrees (30 at card 105's level 4).
TEST_F(ZaphineSkillObjects, ThePlainChainGrowsTowardTheOpponentWithinItsTurnLimit) {
    for (const auto& [level, limit] : std::vector<std::pair<int8_t, float>>{{0, 20.0f}, {4, 30.0f}}) {
        SCOPED_TRACE(int{level});
        Zaphine& z = Start();
        Learn(5, level);
        dummy->x = z.x + 40.0f;
        dummy->y = 0.0f;
        harness.SetInputScript(0, std::vector<InputWord>(60, input_bits::Button(2)));
        z.SetAction(525);
        z.SetSequence(2);
        ZaphineObject* link = Make(z, 816, {0.0f, 0.0f, 1.0f, 0.0f}, z.x + 20.0f, 300.0f);
        harness.Step(2);
        std::vector<ZaphineObject*> links;
        for (ZaphineObject* o : Objects(816))
            if (o != link && (o->sequenceIndex == 1 || o->sequenceIndex == 2))
                links.push_back(o);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0]->sequenceIndex, 2);
        EXPECT_FLOAT_EQ(links[0]->Param(0), limit) << "turned down toward the opponent below";
        EXPECT_EQ(Count(Objects(816), 3), 1) << "one joint";
    }
}

}  // namespace
}  // namespace zaphine_test
