// Battle effects on the data kit's effect pattern: the set-ups and behaviours the battle relies
// on (children and their order, random draws, fades that decide lifetimes, the weather gauge).
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "battle/battle_state.h"
#include "battle/effect/effect_object.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "platform/os/rounding.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

// The shared generator's twin, advanced the way each effect is specified to draw.
class ReferenceDraws {
public:
    explicit ReferenceDraws(uint32_t seed) : generator_(seed) {}
    uint32_t Next() { return static_cast<uint32_t>(generator_()); }
    int32_t Mod(uint32_t n) { return static_cast<int32_t>(Next() % n); }
    int32_t Dice(uint32_t n) {
        const uint32_t drawn = Next() / (0xFFFFFFFFu / n);
        return static_cast<int32_t>(drawn >= n ? n - 1 : drawn);
    }

private:
    std::mt19937 generator_;
};

class BattleEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        previousPool_ = BattleEffectManager;
        BattleEffectManager = &pool;
        pool.LoadPattern("data/effect/effect.pat", 256);
        BattleStateInstance.weather = kWeatherNone;
        BattleStateInstance.weatherCounter = 0;
        SeedRandom(kSeed);
    }
    void TearDown() override {
        pool.Unload();
        BattleEffectManager = previousPool_;
    }

    EffectObject* Spawn(int32_t id, float x = 640.0f, float y = 100.0f, AnimationObject* parent = nullptr) {
        return pool.Create(id, x, y, 1, 1, parent);
    }
    bool IsLive(ManagedHandle handle) const {
        for (const EffectObject* object : pool.LiveObjects())
            if (object->handle == handle)
                return true;
        return false;
    }
    // Pool updates until the effect is gone (its own update included), or limit + 1.
    int UpdatesUntilGone(const EffectObject* effect, int limit) {
        const ManagedHandle handle = effect->handle;
        for (int updates = 1; updates <= limit; ++updates) {
            pool.Update();
            if (!IsLive(handle))
                return updates;
        }
        return limit + 1;
    }

    static constexpr uint32_t kSeed = 20240611u;
    BattleHarness harness;  // the data set and a recording graphics device
    platform::ScopedRoundingUpward rounding;
    CEffectManager<EffectObject> pool;

private:
    CEffectManager<EffectObject>* previousPool_ = nullptr;
};

}  // namespace

TEST_F(BattleEffectTest, StrongHitSpawnsItsChildrenInOrderAndFadesOutByItsAlpha) {
    EffectObject* hit = Spawn(53);
    pool.Update();
    std::vector<int16_t> expected = {53, 104};
    expected.insert(expected.end(), 16, 101);
    for (int i = 0; i < 8; ++i) {
        expected.push_back(102);
        expected.push_back(103);
    }
    expected.insert(expected.end(), 6, 200);
    expected.insert(expected.end(), 10, 201);

    std::vector<int16_t> created;
    for (const EffectObject* object : pool.LiveObjects())
        created.push_back(object->action);
    // Orbs that sparkle on their first update add 202s behind the 49 children.
    ASSERT_GE(created.size(), expected.size());
    created.resize(expected.size());
    EXPECT_EQ(created, expected);
    // 255 = 25 x 10 + 5: alpha 5 in its 26th update ends it, before its 32-step animation runs out.
    EXPECT_EQ(UpdatesUntilGone(hit, 40) + 1, 26);
}

TEST_F(BattleEffectTest, LifetimesFollowTheFadesAndCounts) {
    struct Case {
        int16_t id;
        int updates;  // the update in which the effect ends; 0: it never ends by itself
        const char* why;
    };
    const Case cases[] = {
        {101, 13, "alpha drops 20 a frame"},
        {136, 31, "ends by its count at elapsed 30"},
        {160, 43, "fades below 15 from elapsed 25"},
        {131, 77, "fades by 15 from elapsed 60 and ends at alpha 15"},
        {151, 35, "fades in by 15, then out"},
        {115, 134, "fades below 5 in frame 41 only"},
        {112, 1, "a combo-limit mark without a parent"},
        {17, 0, "no behaviour: stays as created"},
        {300, 0, "steps without ever ending"},
    };
    for (const Case& c : cases) {
        pool.Clear();
        EffectObject* effect = Spawn(c.id);
        const int limit = 200;
        const int updates = UpdatesUntilGone(effect, limit);
        EXPECT_EQ(updates, c.updates == 0 ? limit + 1 : c.updates) << "effect " << c.id << ": " << c.why;
        if (c.id == 17) {
            EXPECT_EQ(effect->frameIndex, 0);
            EXPECT_EQ(effect->sequenceElapsed, 0);
        }
    }
}

TEST_F(BattleEffectTest, FragmentSetUpsDrawInTheirWrittenOrder) {
    ReferenceDraws reference(kSeed);

    // 101: "random 60 - 30" is signed; the seed gives a negative speed among the first few.
    bool sawNegative = false;
    for (int i = 0; i < 4; ++i) {
        const EffectObject* fragment = Spawn(101);
        const float scale = static_cast<float>(reference.Mod(200)) * 0.01f + 0.1f;
        const auto vx = static_cast<float>(reference.Mod(60) - 30);
        const auto vy = static_cast<float>(reference.Mod(60) - 30);
        EXPECT_EQ(fragment->scaleX, scale);
        EXPECT_EQ(fragment->scaleY, scale);
        EXPECT_EQ(fragment->vx, vx);
        EXPECT_EQ(fragment->vy, vy);
        sawNegative = sawNegative || vx < 0.0f || vy < 0.0f;
    }
    EXPECT_TRUE(sawNegative);

    // 102: two scales, then the angle and the speed.
    const EffectObject* streak = Spawn(102);
    const float scaleX = static_cast<float>(reference.Mod(1400)) * 0.01f + 2.0f;
    const float scaleY = static_cast<float>(reference.Mod(300)) * 0.01f + 1.0f;
    const int32_t angle = reference.Mod(360);
    const auto speed = static_cast<float>(reference.Mod(20) + 5);
    EXPECT_EQ(streak->scaleX, scaleX);
    EXPECT_EQ(streak->scaleY, scaleY);
    EXPECT_EQ(streak->vx, CosDegI(angle) * speed);
    EXPECT_EQ(streak->vy, SinDegI(angle) * speed);
    EXPECT_EQ(streak->rotationZ, static_cast<float>(-angle));

    // 162: six dice.
    const EffectObject* piece = Spawn(162);
    EXPECT_EQ(piece->rotationZ, static_cast<float>(reference.Dice(360)));
    EXPECT_EQ(piece->scaleX, static_cast<float>(reference.Dice(60)) * 0.01f + 0.7f);
    EXPECT_EQ(piece->workA, static_cast<float>(reference.Dice(6) + 4));
    EXPECT_EQ(piece->workB, static_cast<float>(7 - reference.Dice(14)));
    EXPECT_EQ(piece->vy, static_cast<float>(reference.Dice(120)) * 0.1f + 2.0f);
    EXPECT_EQ(piece->vx, static_cast<float>(reference.Dice(300)) * 0.1f + 20.0f);

    // 303, "as 302 with 50 and -50": the speed is 50, the angle stays 80 - dice 25.
    const EffectObject* lowDrop = Spawn(303);
    const auto lowAngle = static_cast<float>(80 - reference.Dice(25));
    EXPECT_EQ(lowDrop->rotationZ, lowAngle);
    EXPECT_EQ(lowDrop->vx, CosDeg(lowAngle) * 50.0f);
    EXPECT_EQ(lowDrop->vy, SinDeg(lowAngle) * -50.0f);

    EXPECT_EQ(RandomU32(), reference.Next()) << "no draw more or less than specified";
}

// The draws made since the generator was seeded with seed: where its next output stands in that
// seed's sequence (-1 if not within 10,000).
int DrawsSinceSeed(uint32_t seed) {
    const uint32_t next = RandomU32();
    std::mt19937 reference(seed);
    for (int draws = 0; draws < 10000; ++draws)
        if (static_cast<uint32_t>(reference()) == next)
            return draws;
    return -1;
}

TEST_F(BattleEffectTest, ACreationRefusedAtTheLimitStillMakesItsSetUpDraws) {
    constexpr uint32_t kBattleLimit = 4096;  // the battle's pool
    struct Case {
        int16_t id;
        const char* what;
    };
    // 160 draws three dice and starts seven pieces that draw six each, then one more set-up.
    const Case cases[] = {{160, "the card burst and the pieces it starts"}, {162, "six dice"},
                          {101, "three random"}, {53, "one random"}};
    for (const Case& c : cases) {
        pool.SetLimit(std::numeric_limits<uint32_t>::max());
        pool.Clear();
        SeedRandom(kSeed);
        ASSERT_NE(Spawn(c.id), nullptr);
        const size_t madeWithoutLimit = pool.LiveObjects().size();
        const int drawsWithoutLimit = DrawsSinceSeed(kSeed);

        pool.Clear();
        pool.SetLimit(kBattleLimit);
        for (uint32_t i = 0; i < kBattleLimit; ++i)
            Spawn(17);  // no set-up, no draws
        ASSERT_EQ(pool.LiveObjects().size(), kBattleLimit);
        const EffectObject* newest = pool.LiveObjects().back();
        SeedRandom(kSeed);
        EXPECT_EQ(Spawn(c.id), nullptr) << c.what;
        EXPECT_EQ(pool.LiveObjects().size(), kBattleLimit) << c.what << ": nothing more lives";
        EXPECT_EQ(pool.LiveObjects().back(), newest) << c.what;
        EXPECT_GT(drawsWithoutLimit, 0) << c.what;
        EXPECT_EQ(DrawsSinceSeed(kSeed), drawsWithoutLimit) << c.what << " (" << madeWithoutLimit << " made)";
    }
    // Below the limit again, creations live.
    pool.LiveObjects().front()->alive = 0;
    pool.Update();
    EXPECT_NE(Spawn(101), nullptr);
}

TEST_F(BattleEffectTest, WeatherOrbDrawsSpeedBeforeAngleInItsFirstUpdate) {
    ReferenceDraws reference(kSeed);
    EffectObject* orb = Spawn(200, 640.0f, 300.0f);
    const auto rotation = static_cast<float>(reference.Dice(360));
    pool.Update();

    const auto speed = static_cast<float>(reference.Dice(10) + 5);
    const auto angle = static_cast<float>(-reference.Dice(180));
    AnimationObjectBase launched;
    launched.SetVelocityByAngle(angle, speed);
    EXPECT_EQ(orb->rotationZ, rotation + 6.0f);
    EXPECT_EQ(orb->vx, launched.vx);
    EXPECT_EQ(orb->vy, launched.vy - 0.5f) << "after one frame's gravity";
    // A sparkle child draws its scale and rotation, then its direction in its own first update.
    if (reference.Dice(100) < 20) {
        reference.Dice(100);
        reference.Dice(360);
        reference.Dice(360);
    }
    EXPECT_EQ(RandomU32(), reference.Next());
}

TEST_F(BattleEffectTest, WeatherOrbsSettleTheGaugeWhenTheyFadeOut) {
    struct Case {
        int16_t id;
        int32_t weather;
        int16_t before;
        int16_t after;
    };
    const Case cases[] = {
        {200, kWeatherNone, 980, 999}, {201, kWeatherNone, 980, 985}, {200, kWeatherNone, 0, 40},
        {200, 3, 30, 1},               {201, 3, 30, 25},              {200, 3, 41, 1},
        {201, 3, 6, 1},                {201, 3, 500, 495},
    };
    for (const Case& c : cases) {
        pool.Clear();
        BattleStateInstance.weather = c.weather;
        BattleStateInstance.weatherCounter = c.before;
        EffectObject* orb = Spawn(c.id, 640.0f, 500.0f);
        // Past its count of 60, high above the floor, with alpha below the fade step.
        orb->sequenceElapsed = 61;
        orb->colour = 0x0EFFFFFFu;
        pool.Update();
        EXPECT_EQ(BattleStateInstance.weatherCounter, c.after)
            << "orb " << c.id << " in weather " << c.weather << " from " << c.before;
        EXPECT_FALSE(IsLive(orb->handle));
    }
}

TEST_F(BattleEffectTest, AnOrbLeftToItselfBouncesFadesAndSettlesOnce) {
    EffectObject* orb = Spawn(201, 640.0f, 0.0f);
    EXPECT_LT(UpdatesUntilGone(orb, 2000), 2000);
    EXPECT_EQ(BattleStateInstance.weatherCounter, 5);
}

TEST_F(BattleEffectTest, CardBurstThrowsItsPiecesAtCreationAndTrailsEverySixFrames) {
    Spawn(160);
    std::vector<int16_t> created;
    for (const EffectObject* object : pool.LiveObjects())
        created.push_back(object->action);
    EXPECT_EQ(created, (std::vector<int16_t>{160, 162, 162, 163, 163, 164, 164, 165}));

    for (int update = 0; update < 13; ++update)
        pool.Update();
    int trails = 0;
    for (const EffectObject* object : pool.LiveObjects()) {
        if (object->action == 161) {
            ++trails;
            EXPECT_EQ(object->layer, -1);
        }
    }
    EXPECT_EQ(trails, 3) << "elapsed 0, 6 and 12";
}

TEST_F(BattleEffectTest, ComboLimitMarkFollowsItsFighterUntilTheLimitGoes) {
    TestFighter& fighter = harness.AddFighter<TestFighter>(0, "testfighter");
    fighter.x = 300.0f;
    fighter.y = 20.0f;
    fighter.comboLimit = 100;
    EffectObject* mark = Spawn(112, fighter.x, fighter.y + 100.0f, &fighter);
    EXPECT_EQ(mark->scaleX, 3.0f);

    for (int update = 0; update < 30; ++update) {
        fighter.x += 5.0f;
        pool.Update();
    }
    ASSERT_TRUE(IsLive(mark->handle));
    EXPECT_EQ(mark->x, fighter.x);
    EXPECT_EQ(mark->y, fighter.y + 100.0f);
    EXPECT_EQ(mark->workA, 1.0f) << "the scale base has shrunk to 1";
    EXPECT_EQ(mark->scaleX, SinDeg(mark->workB) * 0.1f + 1.0f) << "a pulse about 1";

    // Still invulnerable after its recovery: the mark holds.
    fighter.comboLimit = 0;
    fighter.recoveryInvulnerable = 5;
    pool.Update();
    EXPECT_EQ(mark->frameIndex, 0);

    // Then it starts its fade (without changing the picture) and is gone 13 updates later.
    fighter.recoveryInvulnerable = 0;
    pool.Update();
    EXPECT_EQ(mark->frameIndex, 1);
    EXPECT_EQ(UpdatesUntilGone(mark, 20), 13);

    // A mark whose fighter leaves ends in its next update.
    fighter.comboLimit = 100;
    EffectObject* second = Spawn(137, 0.0f, 0.0f, &fighter);
    pool.Update();
    pool.DetachParent(&fighter);
    EXPECT_EQ(UpdatesUntilGone(second, 5), 1);
}

TEST_F(BattleEffectTest, AnIdTheStandInPatternLacksEndsAtOnceWithoutDrawing) {
    testing::internal::CaptureStderr();
    EffectObject* missing = Spawn(5000);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->alive, 0);
    EXPECT_NE(log.find("5000"), std::string::npos);
    pool.Update();
    EXPECT_TRUE(pool.LiveObjects().empty());
}
