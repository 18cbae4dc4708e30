// Kitterby's third move slot frame by frame: the air leap's plain landing and the slam's blast by
// card 102's level, the shards by card 106's, the hover of the shards from the floor, and the air
// drill paying only once it has become the dash.
#include <gtest/gtest.h>

#include "kitterby_fixture.h"

namespace kitterby_test {
namespace {

using KitterbyThirdSlot = KitterbyFixture;

// Landing before the launch frame is the plain landing: no blast and no price.
TEST_F(KitterbyThirdSlot, TheAirLeapLandingBeforeItsLaunchIsAPlainLanding) {
    Kitterby& f = Start();
    f.spirit = 1000;
    f.y = 5.0f;
    f.SetAction(542);
    f.vy = -4.0f;
    f.ay = 0.5f;
    ASSERT_TRUE(StepUntilSequence(5, 20));
    EXPECT_EQ(f.action, 542);
    EXPECT_TRUE(Objects(820).empty());
    EXPECT_EQ(f.spirit, 1000);
    int frames = 0;
    while (f.action == 542 && frames++ < 60)
        harness.Step();
    EXPECT_EQ(f.action, kActionStand);
}

// The slam's blast grows with card 102 (its core sequence 0 below level 1, 6 at 1 and 2, 5 at 3 and
// 4), and from level 1 the air leap's long wind-up frame lasts 4 ticks.
TEST_F(KitterbyThirdSlot, TheSlamFollowsTheCardsLevel) {
    struct Row {
        int level;
        int16_t core;
        int windUpTicks;
    };
    for (const Row r : {Row{0, 0, 8}, Row{1, 6, 4}, Row{2, 6, 4}, Row{3, 5, 4}, Row{4, 5, 4}}) {
        SCOPED_TRACE(testing::Message() << "level " << r.level);
        Kitterby& f = Start();
        f.spirit = 1000;
        Learn(f, 2, r.level);
        f.y = 300.0f;
        f.SetAction(542);
        int ticks = 0;
        while (!(f.sequenceIndex == 0 && f.frameIndex == 2) && ticks++ < 40)
            harness.Step();
        EXPECT_EQ(f.spirit, 800) << "launched on frame 2";
        ASSERT_TRUE(StepUntilSequence(2, 120)) << "the slam";
        EXPECT_EQ(Objects(820, r.core).size(), 1u);
        EXPECT_EQ(Objects(820, 1).size(), 6u) << "the flame columns";
        EXPECT_EQ(f.hitResult, 1);
        // The wind-up again, timed: frame 1 of sequence 0 in ticks.
        f.y = 300.0f;
        f.SetAction(542);
        while (f.frameIndex != 1)
            harness.Step();
        int windUp = 0;
        while (f.frameIndex == 1 && windUp < 20) {
            harness.Step();
            ++windUp;
        }
        EXPECT_EQ(windUp, r.windUpTicks);
    }
}

// Card 106 at level 4 gives 10 shards, at level 0 six; the twelve splashes come whatever the level.
TEST_F(KitterbyThirdSlot, TheBurstsShardsFollowTheCardsLevel) {
    for (const auto& [level, shards] : {std::pair{0, 6u}, std::pair{4, 10u}}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Kitterby& f = Start();
        f.spirit = 1000;
        Learn(f, 6, level);
        f.SetAction(545);
        while (Objects(821).empty() && f.action == 545)
            harness.Step();
        EXPECT_EQ(Objects(821, 0).size() + Objects(821, 1).size(), shards);
        EXPECT_EQ(Objects(989, 2).size(), 12u);
    }
}

// The shards from the floor rise with her working height: she leaves the hover once they are near
// it, no sooner than 10 frames and no later than 40.
TEST_F(KitterbyThirdSlot, TheHoverOfTheShardsFromTheFloorLastsTenToFortyFrames) {
    for (const float height : {40.0f, 150.0f, 400.0f}) {
        SCOPED_TRACE(height);
        Kitterby& f = Start();
        f.spirit = 1000;
        f.y = height;
        f.SetAction(547);
        ASSERT_TRUE(StepUntilSequence(1, 20));
        int hover = 0;
        while (f.sequenceIndex == 1 && hover < 60) {
            harness.Step();
            ++hover;
        }
        EXPECT_GE(hover, 10);
        EXPECT_LE(hover, 41);
        EXPECT_NEAR(f.actionValues[0], f.y + 100.0f, hover <= 40 ? 21.0f : 1000.0f);
    }
}

// The air drill pays nothing while the cloud gathers; once dropped it is the dash, which pays on
// frame 3 of its first sequence.
TEST_F(KitterbyThirdSlot, TheAirDrillPaysOnlyAsTheDash) {
    Kitterby& f = Start();
    f.spirit = 1000;
    f.y = 200.0f;
    f.SetAction(552);
    int ticks = 0;
    while (f.action == 552 && ticks++ < 120)
        harness.Step();
    EXPECT_EQ(f.action, 550);
    EXPECT_FLOAT_EQ(f.y, f.GetFloorHeight());
    EXPECT_EQ(f.spirit, 1000);
    EXPECT_FALSE(Objects(822, 6).empty() && Objects(822, 7).empty()) << "the gathered cloud";
    while (!(f.sequenceIndex == 0 && f.frameIndex == 3) && ticks++ < 200)
        harness.Step();
    EXPECT_EQ(f.spirit, 800);
    EXPECT_EQ(Objects(822, 2).size(), 1u) << "the cloud riding on her";
}

}  // namespace
}  // namespace kitterby_test
