// Ferrow's normals frame by frame: what her volleys and spreads spawn (from her and from each of her
// clones), what they pay, and how her vanishing moves carry her and leave their decoys.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ferrow_fixture.h"

namespace ferrow_test {
namespace {

using FerrowNormals = FerrowFixture;

// Steps until the first frame on which an object of the action appears.
bool StepUntilSpawned(FerrowFixture& fx, int16_t action, int limit = 60) {
    for (int i = 0; i < limit && fx.Objects(action).empty(); ++i)
        fx.harness.Step();
    return !fx.Objects(action).empty();
}

// A B volley is a bullet and a muzzle burst from her and from each clone (two clones: six objects a
// volley besides the sparks and glows they bring); three volleys, paid once.
TEST_F(FerrowNormals, ABVolleyFiresFromHerAndFromEachClone) {
    for (const int16_t clones : {0, 1, 2}) {
        SCOPED_TRACE(clones);
        Ferrow& f = Start();
        dummy->x = 900.0f;
        f.spirit = 1000;
        f.SetAction(400);
        f.cloneCount = clones;
        f.trapCloneFrames = clones > 0 ? 200 : 0;
        f.skillLevels[6] = clones == 2 ? 3 : 0;
        ASSERT_TRUE(StepUntilSpawned(*this, Ferrow::kBullet));
        EXPECT_EQ(CountOf(Ferrow::kBullet, 0), 1u);
        EXPECT_EQ(CountOf(Ferrow::kBullet, 4), static_cast<size_t>(clones));
        EXPECT_EQ(CountOf(Ferrow::kBullet, 1), static_cast<size_t>(1 + clones));
        EXPECT_EQ(CountOf(Ferrow::kBullet, 3), static_cast<size_t>(1 + clones));  // the glows behind them
        EXPECT_EQ(f.spirit, 800);
        EXPECT_EQ(f.hitResult, 1);
        for (FerrowObject* bullet : Objects(Ferrow::kBullet))
            if (bullet->sequenceIndex == 0 || bullet->sequenceIndex == 4) {
                EXPECT_FLOAT_EQ(bullet->P(1), 24.5f) << "25, slowed once already";
                EXPECT_LE(std::abs(bullet->P(0)), 24.0f);
            }
        harness.Step(12);
        EXPECT_EQ(f.spirit, 800) << "the later volleys are free";
    }
}

// The held C fans six bolts from her and six from each clone: eighteen at once with two clones.
TEST_F(FerrowNormals, AHeldCFanWithTwoClonesThrowsEighteenBolts) {
    Ferrow& f = Start();
    dummy->x = 900.0f;
    f.spirit = 1000;
    f.cardCloneFrames = 300;
    harness.Step(1);
    ASSERT_EQ(f.cloneCount, 2);
    harness.SetInputScript(0, std::vector<InputWord>(60, test_support::pad::kC));
    f.SetAction(410);
    int throwFrame = -1;
    for (int i = 0; i < 60 && throwFrame < 0; ++i) {
        harness.Step();
        if (!Objects(Ferrow::kBolt).empty())
            throwFrame = i;
    }
    ASSERT_GE(throwFrame, 0);
    EXPECT_EQ(f.sequenceIndex, 1) << "the held form";
    EXPECT_EQ(CountOf(Ferrow::kBolt, 7), 5u);
    EXPECT_EQ(CountOf(Ferrow::kBolt, 9), 10u);
    EXPECT_EQ(CountOf(Ferrow::kBolt, 4), 3u);
    EXPECT_EQ(f.spirit, 800);
}

// The rush 310 starts with both speeds stopped, gravity 0.5 and 99 hits, keeping any acceleration.
TEST_F(FerrowNormals, TheRushStartsStillWithNinetyNineHits) {
    Ferrow& f = Start();
    f.vx = 5.0f;
    f.vy = 5.0f;
    f.ax = 0.25f;
    f.SetAction(310);
    EXPECT_EQ(f.vx, 0.0f);
    EXPECT_EQ(f.vy, 0.0f);
    EXPECT_EQ(f.ay, 0.5f);
    EXPECT_EQ(f.ax, 0.25f);
    EXPECT_EQ(f.hitCounter, 99);
    EXPECT_EQ(f.hitResult, 0);
}

// 6A sends her 250 back in one step, leaving a decoy where she stood, and she comes back unseen;
// against the wall she stops at the wall.
TEST_F(FerrowNormals, TheVanishingDashCarriesHerBackAndLeavesADecoy) {
    struct Case {
        float from;
        float to;
    };
    for (const Case c : {Case{700.0f, 450.0f}, Case{200.0f, 40.0f}}) {
        SCOPED_TRACE(c.from);
        Ferrow& f = Start();
        f.x = c.from;
        dummy->x = 1100.0f;
        f.SetAction(302);
        ASSERT_TRUE(StepUntilSpawned(*this, Ferrow::kDecoy));
        const FerrowObject* decoy = Objects(Ferrow::kDecoy).front();
        EXPECT_EQ(decoy->sequenceIndex, 4);
        EXPECT_EQ(f.SpriteAlpha(), 0);
        EXPECT_EQ(f.vx, -250.0f);
        EXPECT_NEAR(f.x, c.to, 0.01f) << "the same frame's movement";
        EXPECT_NEAR(decoy->x, c.from, 0.01f);
        harness.Step();
        EXPECT_NEAR(decoy->x, c.from, 0.01f);
        EXPECT_EQ(f.vx, 17.5f - 0.05f) << "forward again the next frame";
    }
}

// 2C holds its close blast in front of her while the move runs; a hit on her breaks it into a row
// of fifteen shards.
TEST_F(FerrowNormals, TheCloseBlastStaysInFrontOfHerAndBreaksWhenSheIsHit) {
    Ferrow& f = Start();
    dummy->x = 900.0f;
    f.spirit = 1000;
    f.SetAction(412);
    ASSERT_TRUE(StepUntilSpawned(*this, Ferrow::kCloseBlast));
    EXPECT_EQ(f.spirit, 800);
    FerrowObject* blast = Objects(Ferrow::kCloseBlast).front();
    f.x += 30.0f;
    harness.Step();
    EXPECT_FLOAT_EQ(blast->x, f.x);
    effects.created.clear();
    f.SetAction(50);
    harness.Step();
    EXPECT_TRUE(Objects(Ferrow::kCloseBlast).empty());
    EXPECT_EQ(EffectsOf(201), 15u);
}

}  // namespace
}  // namespace ferrow_test
