// Hollen's objects of this frame: the six cooldown gauges (icons, bars that fill over the cooldown,
// overlays, hidden while the HUD slides out), the drift's streak (as bright as the drift is fast,
// fading once a new dash or glide starts), the burst particles of her charged A normals with their
// draws and layers, the still picture that stays, and an own object without behaviour that ends by
// itself.
#include <gtest/gtest.h>

#include <vector>

#include "battle/hud/info_manager_base.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "hollen_fixture.h"

namespace hollen_test {
namespace {

struct HollenObjects : HollenFixture {
    void TearDown() override {
        CInfoManagerBaseInstance = nullptr;
        HollenFixture::TearDown();
    }

    // The gauge piece of that sequence (the one made by the reset).
    HollenObject& Gauge(int16_t sequence) {
        for (HollenObject* g : Objects(HollenObject::kCooldownGauge))
            if (g->sequenceIndex == sequence)
                return *g;
        ADD_FAILURE() << "no gauge in sequence " << sequence;
        return *Objects(HollenObject::kCooldownGauge).front();
    }

    static uint32_t AlphaOf(const HollenObject& o) { return o.colour >> 24; }
};

// A bar fills from 0 to 79 pixels as its cooldown runs out: (length - left) / length x 79. An
// object that holds the cooldown above its length (length + 30) shows an empty bar, not a mirrored
// one, and a cooldown without a length shows a full bar. The icon greys and the overlay covers the
// bar while the cooldown runs; at its end the bar is full again.
TEST_F(HollenObjects, TheBarsFillOverTheCooldownWithinZeroTo79Pixels) {
    struct Case {
        const char* what;
        int32_t start;
        int32_t left;
        float width;
    };
    const Case cases[] = {
        {"just started", 180, 180, 0.0f},
        {"half way", 180, 90, 39.5f},
        {"near the end", 180, 1, 179.0f / 180.0f * 79.0f},
        {"held above its length", 180, 210, 0.0f},
        {"without a length", 0, 50, 79.0f},
        {"a negative length", -5, 50, 79.0f},
    };
    for (const bool a : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (a ? "A: " : "B: ") << c.what);
            Hollen& h = Start();
            (a ? h.cooldownAStart : h.cooldownBStart) = c.start;
            (a ? h.cooldownA : h.cooldownB) = c.left;
            HollenObject& bar = Gauge(a ? HollenObject::kGaugeBarA : HollenObject::kGaugeBarB);
            bar.Update();
            EXPECT_EQ(bar.sequenceIndex, a ? HollenObject::kGaugeFillingA : HollenObject::kGaugeFillingB);
            bar.Update();
            EXPECT_FLOAT_EQ(bar.objectValues[1], c.width);
            HollenObject& icon = Gauge(a ? HollenObject::kGaugeIconA : HollenObject::kGaugeIconB);
            HollenObject& overlay = Gauge(a ? HollenObject::kGaugeOverlayA : HollenObject::kGaugeOverlayB);
            icon.Update();
            overlay.Update();
            EXPECT_EQ(icon.filterMode, 1);
            EXPECT_EQ(AlphaOf(overlay), 255u);
            (a ? h.cooldownA : h.cooldownB) = 0;
            bar.Update();
            icon.Update();
            overlay.Update();
            EXPECT_EQ(bar.sequenceIndex, a ? HollenObject::kGaugeBarA : HollenObject::kGaugeBarB);
            bar.Update();
            EXPECT_FLOAT_EQ(bar.objectValues[1], 79.0f);
            EXPECT_EQ(icon.filterMode, 0);
            EXPECT_EQ(AlphaOf(overlay), 0u);
        }
    }
}

// Each piece stands at its place on the screen (side 1 mirrored), whatever the reset gave it, and
// every piece, the overlay of cooldown B included, hides while the HUD slides out.
TEST_F(HollenObjects, TheGaugesStandInTheirCornerAndHideWhileTheHudSlidesOut) {
    struct Place {
        int16_t sequence;
        float x[2];
        float y;
    };
    const Place places[] = {
        {1, {56.0f, 584.0f}, 376.0f},  {2, {152.0f, 488.0f}, 375.0f}, {3, {82.0f, 558.0f}, 422.0f},
        {5, {177.0f, 463.0f}, 422.0f}, {7, {82.0f, 558.0f}, 422.0f},  {8, {177.0f, 463.0f}, 422.0f},
    };
    CInfoManagerBase hud;
    CInfoManagerBaseInstance = &hud;
    for (const uint8_t side : {uint8_t{0}, uint8_t{1}}) {
        Hollen& h = Start();
        h.side = side;
        h.Reset();
        h.cooldownA = h.cooldownB = 60;
        h.cooldownAStart = h.cooldownBStart = 120;
        for (const Place& p : places) {
            SCOPED_TRACE(testing::Message() << "side " << int{side} << ", sequence " << p.sequence);
            HollenObject& g = Gauge(p.sequence);
            hud.slideCounter = 0;
            g.Update();
            g.Update();
            EXPECT_EQ(g.x, p.x[side]);
            EXPECT_EQ(g.y, p.y);
            EXPECT_EQ(AlphaOf(g), 255u);
            hud.slideCounter = 12;
            g.Update();
            EXPECT_EQ(AlphaOf(g), 0u);
        }
    }
}

// The streak's alpha is the drift's speed against 12.5, never above 255 (the calm weather's glide
// reaches 16.25); a new dash or glide of hers makes it fade by 10 a frame until it ends.
TEST_F(HollenObjects, TheDriftStreakFollowsTheDriftAndFadesOnTheNextDash) {
    Hollen& h = Start();
    h.driftAngle = 30.0f;
    h.SpawnDriftOverlay();
    HollenObject& streak = *Objects(HollenObject::kDriftOverlay).front();
    EXPECT_EQ(streak.screenSpace, 1);
    EXPECT_EQ(streak.x, 320.0f);
    EXPECT_EQ(streak.y, 240.0f);
    EXPECT_EQ(streak.scaleX, 2.0f);
    for (const auto& [speed, alpha] :
         {std::pair{6.25f, 127u}, std::pair{12.5f, 255u}, std::pair{16.25f, 255u}, std::pair{0.0f, 0u}}) {
        SCOPED_TRACE(speed);
        h.driftSpeed = speed;
        streak.Update();
        EXPECT_EQ(AlphaOf(streak), alpha);
        EXPECT_FLOAT_EQ(streak.rotationZ, -30.0f);
    }
    h.driftSpeed = 12.5f;
    streak.Update();
    h.SetAction(200);
    streak.Update();
    EXPECT_EQ(AlphaOf(streak), 255u) << "the frame it sees the dash it only marks it";
    streak.Update();
    EXPECT_EQ(AlphaOf(streak), 245u);
    for (int i = 0; i < 30 && streak.alive != 0; ++i)
        streak.Update();
    EXPECT_EQ(streak.alive, 0);
}

// Ten particles 36 degrees apart, each turned by a draw below 25 and given 15 + a tenth of a draw
// below 30 as its speed (drawn in that order, object by object, then the particle's own turn draw);
// those flying upward (the sine of minus the angle 0 or more) go behind her.
TEST_F(HollenObjects, TheChargedBurstDrawsItsAnglesAndSpeedsInOrderAndLayersThem) {
    Hollen& h = Start();
    SeedRandom(91);
    std::vector<float> angles;
    std::vector<float> speeds;
    for (int i = 0; i < 10; ++i) {
        const auto jitter = static_cast<float>(RandomInt(25));
        const auto speed = static_cast<float>(RandomInt(30));
        angles.push_back(static_cast<float>(i * 36) + jitter);
        speeds.push_back(speed * 0.1f + 15.0f);
        RandomInt(100);  // the particle's turn
    }
    SeedRandom(91);
    h.SpawnChargeBurst(h.x + 90.0f, h.y);
    const std::vector<HollenObject*> particles = Objects(HollenObject::kBurstParticle);
    ASSERT_EQ(particles.size(), 10u);
    for (size_t i = 0; i < particles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(particles[i]->P(0), angles[i]);
        EXPECT_FLOAT_EQ(particles[i]->P(1), speeds[i]);
        EXPECT_FLOAT_EQ(particles[i]->rotationZ, angles[i]);
        EXPECT_EQ(particles[i]->sequenceIndex, 2);
        EXPECT_EQ(particles[i]->layer, SinDeg(-angles[i]) >= 0.0f ? 255 : 1);
    }
    // Each flies out flattened and slowing (never below 0.5), fading by 5 until it ends.
    HollenObject& p = *particles[0];
    const float x0 = p.x;
    p.Update();
    EXPECT_FLOAT_EQ(p.x - x0, CosDeg(angles[0]) * speeds[0]);
    EXPECT_FLOAT_EQ(p.P(1), speeds[0] - 0.5f);
    EXPECT_EQ(AlphaOf(p), 250u);
    EXPECT_FLOAT_EQ(p.scaleX, 1.02f);
    // In her hit-stop it moves and fades but keeps its frame.
    h.hitStop = 5;
    const int32_t elapsed = p.sequenceElapsed;
    p.Update();
    EXPECT_EQ(p.sequenceElapsed, elapsed);
    EXPECT_EQ(AlphaOf(p), 245u);
    h.hitStop = 0;
    harness.Step(60);
    EXPECT_TRUE(Objects(HollenObject::kBurstParticle).empty());
}

// The still picture 809 (which no move makes) keeps its first frame, its half alpha, scale and turn
// where it was made and stays until the round's reset empties the pool; an own id with no behaviour
// at all (801) plays its animation through and ends by itself.
TEST_F(HollenObjects, TheStillPictureStaysAndAnObjectWithoutBehaviourPlaysOut) {
    Hollen& h = Start();
    h.SpawnObject(HollenObject::kStillPicture, 300.0f, 40.0f, 1, 1, 30.0f, 1.5f, 0.0f);
    h.SpawnObject(801, 300.0f, 0.0f, 1, 1, 0.0f, 1.0f, 0.0f);
    ASSERT_EQ(Objects(HollenObject::kStillPicture).size(), 1u);
    ASSERT_EQ(Objects(801).size(), 1u);
    harness.Step(600);
    ASSERT_EQ(Objects(HollenObject::kStillPicture).size(), 1u);
    const HollenObject& picture = *Objects(HollenObject::kStillPicture).front();
    EXPECT_EQ(AlphaOf(picture), 128u);
    EXPECT_EQ(picture.scaleX, 1.5f);
    EXPECT_EQ(picture.rotationZ, 30.0f);
    EXPECT_EQ(picture.x, 300.0f);
    EXPECT_EQ(picture.y, 40.0f);
    EXPECT_EQ(picture.frameIndex, 0);
    EXPECT_EQ(picture.hitCounter, 0);
    EXPECT_TRUE(Objects(801).empty());
    h.Reset();
    EXPECT_TRUE(Objects(HollenObject::kStillPicture).empty());
}

}  // namespace
}  // namespace hollen_test
