// The objects and holds of Gorbul's last three skill slots: the beam's sweep, the lance's darts by
// the level of card 105, the ring's closing and circling, the core's missiles, steering and fading,
// the hold of 545, the rush's stop before the opponent and the sweep's flashes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/input_types.h"
#include "engine/util/math.h"
#include "gorbul_fixture.h"

namespace gorbul_test {
namespace {

using GorbulSkillObjects = GorbulFixture;

void SetLevel(Gorbul& g, int card, int8_t level) {
    g.learnedSkillLevels[card] = level;
    g.UpdateSkillLevels();
}

// The beams of 520 turn from 0 to their final angle over 30 frames (the sine of a phase rising by 3
// to 90), riding ahead of him, and close once his frame 15 begins.
TEST_F(GorbulSkillObjects, TheBeamsSweepToTheirTurnAndClose) {
    Gorbul& g = Start();
    dummy->x = 1200.0f;
    g.spirit = 1000;
    g.SetAction(520);
    std::vector<GorbulObject*> beams;
    for (int i = 0; i < 40 && beams.empty(); ++i) {
        harness.Step();
        beams = Objects(815, 1);
    }
    ASSERT_EQ(beams.size(), 5u);
    ASSERT_EQ(Objects(815, 0).size(), 1u) << "the light";
    GorbulObject* widest = beams.back();
    float turn = widest->P(0);
    for (GorbulObject* b : beams)
        if (std::abs(b->P(0)) > std::abs(turn)) {
            widest = b;
            turn = b->P(0);
        }
    EXPECT_FLOAT_EQ(std::abs(turn), 10.0f);
    for (int frame = 0; frame < 40 && g.action == 520 && g.frameIndex < 15; ++frame) {
        harness.Step();
        if (widest->frameIndex > 1)
            break;
        EXPECT_NEAR(widest->rotationZ, SinDeg(widest->objectValues[0]) * turn, 1e-4f);
        EXPECT_LE(widest->objectValues[0], 90.0f);
    }
    harness.Step(2);
    EXPECT_EQ(widest->frameIndex, 2) << "closed";
    harness.Step(20);
    EXPECT_TRUE(Objects(815, 1).empty());
}

// Opening while he is hurt the beam bursts into twelve sparks 130 apart along its length, all at
// one height; opening while he does anything else it closes and plays on from its frame 2.
TEST_F(GorbulSkillObjects, TheBeamBurstsOrClosesWhenHeLeavesHisSkill) {
    Gorbul& g = Start();
    g.SpawnObject(815, 500.0f, 150.0f, 1, 1, 10.0f, 0.0f, 1.0f);
    GorbulObject* beam = Objects(815, 1).front();
    beam->rotationZ = 10.0f;
    g.SetAction(60);
    effects.created.clear();
    harness.Step();
    std::vector<CreatedEffect> sparks;
    for (const CreatedEffect& e : effects.created)
        if (e.id == 201)
            sparks.push_back(e);
    ASSERT_EQ(sparks.size(), 12u);
    for (const CreatedEffect& e : sparks)
        EXPECT_FLOAT_EQ(e.y, sparks.front().y);
    EXPECT_FLOAT_EQ(sparks.back().x - sparks.front().x, 11.0f * 130.0f * CosDeg(10.0f));
    EXPECT_TRUE(Objects(815).empty());

    Gorbul& h = Start();
    h.SpawnObject(815, 500.0f, 150.0f, 1, 1, 10.0f, 0.0f, 1.0f);
    beam = Objects(815, 1).front();
    harness.Step();
    EXPECT_EQ(beam->frameIndex, 2);
    EXPECT_EQ(beam->sequenceElapsed, 1) << "stepped on the frame it closed";
}

// The lance sprays two darts every frame at level 4 of card 105, every second frame at level 3,
// every third below; a dart never flies slower than 1.
TEST_F(GorbulSkillObjects, TheLanceSpraysDartsByTheLevelOfCard105) {
    const struct {
        int8_t level;
        size_t darts;  // in the lance's frames 0..11
        float speed;
    } cases[] = {{0, 8, 4.0f}, {2, 8, 4.0f}, {3, 12, 7.0f}, {4, 24, 10.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        Gorbul& g = Start();
        dummy->x = 1240.0f;
        SetLevel(g, 5, c.level);
        g.SpawnObject(816, 100.0f, 200.0f, 1, 1, 0.0f, 0.5f, 12.0f);
        size_t darts = 0;
        for (int i = 0; i < 12; ++i) {
            harness.Step();
            darts = Objects(816, 16).size();
        }
        EXPECT_EQ(darts, c.darts);
        for (GorbulObject* dart : Objects(816, 16))
            EXPECT_LE(dart->P(1), c.speed);
        harness.Step(30);
        for (GorbulObject* dart : Objects(816, 16))
            EXPECT_GE(dart->P(1), 1.0f);
    }
}

// The ring closes from radius 300 to 150 in its first ten frames and circles 60 frames (90 from
// level 4 of card 102) before it fades.
TEST_F(GorbulSkillObjects, TheRingClosesThenCirclesByTheLevelOfCard102) {
    for (const int8_t level : {int8_t{1}, int8_t{4}}) {
        SCOPED_TRACE(static_cast<int>(level));
        Gorbul& g = Start();
        dummy->x = 1240.0f;
        SetLevel(g, 2, level);
        auto* orb = static_cast<GorbulObject*>(g.SpawnObject(820, 640.0f, 200.0f, 1, 1, 0.0f, 300.0f, 0.0f));
        ASSERT_NE(orb, nullptr);
        for (int i = 0; i < 10; ++i)
            harness.Step();
        EXPECT_EQ(orb->sequenceIndex, 0);
        harness.Step();
        EXPECT_EQ(orb->sequenceIndex, 1) << "moved on at t 10";
        EXPECT_FLOAT_EQ(orb->P(1), 150.0f);
        const int circling = level >= 4 ? 90 : 60;
        harness.Step(circling);
        EXPECT_EQ(orb->sequenceIndex, 1);
        harness.Step();
        EXPECT_EQ(orb->sequenceIndex, 2) << "fading";
    }
}

// While he holds the core's skill, it launches its missiles at t 0, 6, 12, 18 and 24 and no more;
// without the stick its speeds fall by 0.25 a frame to exactly 0; let go, it fades, and a missile
// without its core loses its hit 10 frames later; a spent missile's trail fades in eleven frames.
TEST_F(GorbulSkillObjects, TheCoreLaunchesFiveMissilesAndFadesWhenLetGo) {
    Gorbul& g = Start();
    dummy->x = 1240.0f;
    g.spirit = 1000;
    SetLevel(g, 6, 4);
    Play(std::vector<InputWord>(400, input_bits::Button(2)));
    g.SetAction(545);
    GorbulObject* core = nullptr;
    for (int i = 0; i < 40 && core == nullptr; ++i) {
        harness.Step();
        const std::vector<GorbulObject*> cores = Objects(821, 0);
        core = cores.empty() ? nullptr : cores.front();
    }
    ASSERT_NE(core, nullptr);
    EXPECT_FLOAT_EQ(core->vx, 9.75f) << "thrown at 10, slowing from its first frame";
    for (int i = 0; i < 45; ++i) {
        harness.Step();
        EXPECT_GE(core->vx, 0.0f);
    }
    EXPECT_EQ(core->vx, 0.0f);
    EXPECT_EQ(core->vy, 0.0f);
    EXPECT_EQ(Objects(821, 1).size(), 5u);
    EXPECT_EQ(g.action, 545);

    Play(std::vector<InputWord>(400, 0));
    for (int i = 0; i < 200 && !Objects(821, 0).empty(); ++i)
        harness.Step();
    ASSERT_TRUE(Objects(821, 0).empty()) << "the core faded once let go";
    std::vector<GorbulObject*> missiles = Objects(821, 1);
    ASSERT_FALSE(missiles.empty());
    GorbulObject* missile = missiles.front();
    const int orphaned = missile->objectCounters[0];
    harness.Step(10 - orphaned - 1);
    EXPECT_GT(missile->hitCounter, 0);
    harness.Step();
    EXPECT_EQ(missile->hitCounter, 0);
    for (int i = 0; i < 11; ++i)
        harness.Step();
    EXPECT_EQ(missile->objectValues[0], 0.0f) << "its trail's alpha";
}

// The hold of 545 lasts at most (level of card 106 + 3) x 20 frames, and at least 24 when let go at
// once.
TEST_F(GorbulSkillObjects, TheCoresHoldLastsByTheLevelOfCard106) {
    const struct {
        int8_t level;
        bool held;
        int32_t frames;
    } cases[] = {{0, true, 60}, {2, true, 100}, {4, true, 140}, {4, false, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.level} << (c.held ? " held" : " let go"));
        Gorbul& g = Start();
        dummy->x = 1240.0f;
        g.spirit = 1000;
        SetLevel(g, 6, c.level);
        Play(std::vector<InputWord>(400, c.held ? input_bits::Button(2) : 0));
        g.SetAction(545);
        ASSERT_TRUE(StepUntilSequence(1));
        int32_t frames = 0;
        while (g.action == 545 && g.sequenceIndex == 1 && frames < 400) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

// The rush stops at once when it starts 120 or less from the opponent, on its first frame, and
// strikes.
TEST_F(GorbulSkillObjects, TheRushStopsAsSoonAsItReachesTheOpponent) {
    Gorbul& g = Start();
    dummy->x = g.x + 100.0f;
    g.spirit = 1000;
    g.SetAction(560);
    for (int i = 0; i < 40 && g.sequenceIndex == 0; ++i)
        harness.Step();
    EXPECT_EQ(g.sequenceIndex, 2) << "on into the strike in the frame the rush began";
    EXPECT_EQ(g.spirit, 800);
}

// The sweep throws five flashes along its arc, each with eight fragments; a flash dies at t 10.
TEST_F(GorbulSkillObjects, TheSweepThrowsFiveFlashesOfEightFragments) {
    Gorbul& g = Start();
    dummy->x = 1240.0f;
    g.spirit = 1000;
    g.SetAction(565);
    size_t flashes = 0;
    size_t fragments = 0;
    for (int i = 0; i < 30; ++i) {
        harness.Step();
        for (GorbulObject* o : Objects(826)) {
            const size_t born = o->sequenceElapsed == 1 ? 1 : 0;
            (o->sequenceIndex == 0 ? flashes : fragments) += born;
        }
    }
    EXPECT_EQ(flashes, 5u);
    EXPECT_EQ(fragments, 5u * 8u);
    auto* flash = static_cast<GorbulObject*>(g.SpawnObject(826, 640.0f, 200.0f, 1, 1, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(flash, nullptr);
    harness.Step(10);
    EXPECT_EQ(flash->alive, 1) << "its frames with t 0..9";
    harness.Step();
    EXPECT_TRUE(Objects(826, 0).empty());
}

}  // namespace
}  // namespace gorbul_test
