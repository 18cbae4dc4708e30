// Nimbel's 236 and 623 skills through their real frames, with the strikers they launch: what each
// pays at its launch, the ring and volley sizes by the skill cards' levels, the hovering striker's
// flight and hits, the returning striker's re-arming, the burst strikers' arming and the walking
// striker popped by a new cast.
#include <gtest/gtest.h>

#include <vector>

#include "nimbel_fixture.h"

namespace nimbel_test {
namespace {

struct NimbelSkills : NimbelFixture {
    // Steps until an object of the action shows (at most `limit` frames); the frames stepped.
    int StepUntilObject(int16_t object, int limit = 60) {
        int frames = 0;
        while (frames < limit && Objects(object).empty()) {
            harness.Step();
            ++frames;
        }
        return frames;
    }
};

// The 236 skill pays 200 spirit (regeneration held 120 frames) and 30 of the card gauge at its
// launch, once; it counts as connected from its first frame.
TEST_F(NimbelSkills, The236SkillPaysOnceAtItsLaunchAndCountsAsConnectedFromTheStart) {
    Nimbel& n = StartWithCard(-1, 0);
    n.cardGauge = 0;
    n.SetAction(500);
    EXPECT_EQ(n.hitResult, 1);
    EXPECT_EQ(n.spirit, 1000);
    StepUntilObject(810);
    EXPECT_EQ(n.spirit, 800);
    EXPECT_GE(n.spiritDelay, 119);
    EXPECT_EQ(n.cardGauge, 30);
    harness.Step(20);
    EXPECT_EQ(n.spirit, 800);
}

// The ring has 4 strikers, 5 from level 2 of card 108, 6 at level 4, evenly spread from 0 degrees;
// those on the far half are drawn behind him.
TEST_F(NimbelSkills, TheRingGrowsWithCard108AndItsFarHalfIsBehindHim) {
    struct Case {
        int8_t level;
        size_t count;
    };
    for (const Case c : {Case{0, 4}, Case{1, 4}, Case{2, 5}, Case{3, 5}, Case{4, 6}}) {
        SCOPED_TRACE(int{c.level});
        Nimbel& n = StartWithCard(8, c.level);
        n.SetAction(510);
        StepUntilObject(812);
        const std::vector<NimbelObject*> ring = Objects(812, 0);
        ASSERT_EQ(ring.size(), c.count);
        for (size_t i = 0; i < ring.size(); ++i) {
            const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(c.count);
            EXPECT_FLOAT_EQ(ring[i]->objectValues[0], n.x);
            EXPECT_EQ(ring[i]->layer, angle > 180.0f ? NimbelObject::kBehind : NimbelObject::kFront) << angle;
        }
    }
}

// The rising volley throws 3, 4 or 5 burst strikers by the level of card 101, one more held.
TEST_F(NimbelSkills, TheRisingVolleyGrowsWithCard101AndTheHold) {
    struct Case {
        int8_t level;
        bool held;
        size_t count;
    };
    for (const Case c : {Case{0, false, 3}, Case{2, false, 4}, Case{4, false, 5}, Case{0, true, 4}, Case{3, true, 6}}) {
        SCOPED_TRACE(testing::Message() << int{c.level} << (c.held ? " held" : ""));
        Nimbel& n = StartWithCard(1, c.level);
        n.SetAction(520);
        if (!c.held)
            n.actionFlags[0] = 0;
        for (int frame = 0; frame < 60 && Objects(815).empty(); ++frame) {
            n.buttons[1] = c.held ? frame + 1 : 0;
            n.Update();
        }
        EXPECT_EQ(Objects(815, 0).size(), c.count);
    }
}

// The hovering striker of 500 flies 30 frames, its speed falling from 30, then strikes in place:
// 4 hits, 6 with card 100 at level 4.
TEST_F(NimbelSkills, TheHoveringStrikerFliesThirtyFramesThenHoldsItsHits) {
    for (const int8_t level : {int8_t{0}, int8_t{4}}) {
        SCOPED_TRACE(int{level});
        Nimbel& n = StartWithCard(0, level);
        n.SpawnObject(810, n.x, n.y + 100.0f, 1, 1, 20.0f, 30.0f, 0.0f);
        NimbelObject* striker = Objects(810, 0).front();
        EXPECT_EQ(striker->hitCounter, level == 4 ? 6 : 4);
        int frames = 0;
        while (striker->sequenceIndex == 0 && frames < 60) {
            striker->Update();
            ++frames;
        }
        EXPECT_EQ(frames, 31);
        EXPECT_EQ(striker->sequenceIndex, 1);
    }
}

// The returning striker hovers 30 frames and re-arms for its way back only from level 3 of card
// 104.
TEST_F(NimbelSkills, TheReturningStrikerRearmsForItsWayBackFromLevelThree) {
    for (const int8_t level : {int8_t{2}, int8_t{3}}) {
        SCOPED_TRACE(int{level});
        Nimbel& n = StartWithCard(4, level);
        n.SpawnObject(811, n.x, n.y + 100.0f, 1, 1, 0.0f, 25.0f, 0.0f);
        NimbelObject* striker = Objects(811, 0).front();
        striker->hitCounter = 0;
        striker->hitResult = 1;
        for (int frame = 0; frame < 200 && striker->objectCounters[0] != 2; ++frame)
            striker->Update();
        EXPECT_EQ(striker->objectCounters[0], 2);
        EXPECT_EQ(striker->hitCounter, level >= 3 ? 1 : 0);
    }
}

// A thrown burst striker hits in flight only from level 2 of card 101; a lobbed one only at level
// 4 of card 105.
TEST_F(NimbelSkills, TheBurstStrikersAreArmedInFlightOnlyAtTheirCardsLevels) {
    struct Case {
        int16_t object;
        int card;
        int8_t level;
        int8_t hits;
    };
    for (const Case c : {Case{815, 1, 1, 0}, Case{815, 1, 2, 1}, Case{816, 5, 3, 0}, Case{816, 5, 4, 1}}) {
        SCOPED_TRACE(testing::Message() << c.object << " level " << int{c.level});
        Nimbel& n = StartWithCard(c.card, c.level);
        n.SpawnObject(c.object, n.x, n.y + 100.0f, 1, 1, 30.0f, 15.0f, 0.0f);
        EXPECT_EQ(Objects(c.object, 0).front()->hitCounter, c.hits);
    }
}

// A burst striker that comes down bursts on the floor: its spent self greyed, a burst with two
// glows.
TEST_F(NimbelSkills, AThrownBurstStrikerBurstsOnTheFloor) {
    Nimbel& n = StartWithCard(-1, 0);
    n.SpawnObject(815, n.x, 20.0f, 1, 1, 45.0f, 15.0f, 0.0f);
    for (int frame = 0; frame < 10 && Objects(815, 2).empty(); ++frame)
        harness.Step();
    ASSERT_EQ(Objects(815, 2).size(), 1u);
    EXPECT_EQ(Objects(815, 3).size(), 1u);
    EXPECT_EQ(Objects(815, 4).size(), 1u);
    ASSERT_EQ(Objects(815, 1).size(), 1u);
    EXPECT_EQ(Objects(815, 1).front()->filterMode, 1);
}

// Using the walking striker's move again pops the striker already walking.
TEST_F(NimbelSkills, ANewWalkingStrikerCastPopsTheOldOne) {
    Nimbel& n = StartWithCard(-1, 0);
    n.SetAction(530);
    StepUntilObject(817);
    harness.Step(60);
    ASSERT_FALSE(Objects(817, 1).empty()) << "walking";
    n.SetAction(530);
    harness.Step();
    EXPECT_TRUE(Objects(817, 1).empty());
    EXPECT_FALSE(Objects(817, 6).empty()) << "popped";
}

}  // namespace
}  // namespace nimbel_test
