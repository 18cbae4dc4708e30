#include <gtest/gtest.h>

#include "battle/weather/weather_effect_driver.h"
#include "battle/weather/weather_manager.h"
#include "fighter/character_ex.h"
#include "support/battle_harness.h"
#include "battle/state_hash.h"
#include "support/state_hash_coverage.h"
#include "support/test_fighter.h"

namespace {

struct StateHashCoverage : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        p1 = &harness.AddFighter<TestFighter>(0, "testfighter");
        harness.AddFighter<TestFighter>(1, "testfighter");
        harness.StartBattle(3);
    }

    BattleHarness harness;
    TestFighter* p1 = nullptr;
};

}  // namespace

// Replays and the determinism tests compare the state hash frame by frame: a field that steers the
// match but is left out of it lets two runs part unseen. The framework's extension of every
// fighter class (the computer players' memory, the action counters, the weather state) and the
// class's own fields, through its hook, are in it.
TEST_F(StateHashCoverage, FieldsOfTheFightersExtensionAndOfTheirClassesChangeTheHash) {
    TestFighter& f = *p1;
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"actionCounters", [&] { f.actionCounters[4] = 9; }},
                                                          {"actionValues", [&] { f.actionValues[0] = 0.5f; }},
                                                          {"aimAngle", [&] { f.aimAngle = 30.0f; }},
                                                          {"fighterCounters", [&] { f.fighterCounters[5] = 1; }},
                                                          {"speedUpLevel", [&] { f.speedUpLevel = 2; }},
                                                          {"spiritRegenTimer", [&] { f.spiritRegenTimer = 1.0f; }},
                                                          {"storyJump", [&] { f.storyJump[2] = 0.8f; }},
                                                          {"holdingOpponent", [&] { f.holdingOpponent = 1; }},
                                                          {"cpuCycleCount", [&] { f.cpuCycleCount = 3; }},
                                                          {"the class's own field", [&] { f.actionEnds += 1; }},
                                                      });
}

TEST_F(StateHashCoverage, AnObjectClasssOwnFieldsChangeTheHash) {
    auto* shot = static_cast<TestFighterObject*>(
        p1->SpawnObject(TestFighterObject::kActionShot, p1->x, 0.0f, p1->direction, 1, 0.0f));
    ASSERT_NE(shot, nullptr);
    const uint64_t before = harness.StateHash();
    shot->updates += 1;
    EXPECT_NE(harness.StateHash(), before);
}

// What a desync shows first on an object: whom it belongs to and aims at, the box its code adds,
// its mask and its trail, and the frame it shows.
TEST_F(StateHashCoverage, AnObjectsLinksExtraBoxMaskTrailAndFrameChangeTheHash) {
    auto* shot = static_cast<TestFighterObject*>(
        p1->SpawnObject(TestFighterObject::kActionShot, p1->x, 0.0f, p1->direction, 1, 0.0f));
    ASSERT_NE(shot, nullptr);
    auto* other = static_cast<TestFighterObject*>(
        p1->SpawnObject(TestFighterObject::kActionShot, p1->x, 0.0f, p1->direction, 1, 0.0f));
    ASSERT_NE(other, nullptr);
    Character& p2 = harness.Fighter(1);
    test_support::ExpectEachChangesStateHash(
        harness, {
                     {"target", [&] { shot->target = shot->target == &p2 ? nullptr : &p2; }},
                     {"owner", [&] { shot->owner = &p2; }},
                     {"spawner", [&] { shot->spawner = &p2; }},
                     {"parentObject", [&] { shot->SetParent(other); }},
                     {"hitGroupLeader", [&] { shot->JoinHitGroup(other); }},
                     {"extraAttackBox", [&] { shot->SetExtraHitBox(0, 0, 20, 20, 0, 0, 0); }},
                     {"extraAttackBox angle", [&] { shot->extraAttackBox->angle = 45; }},
                     {"maskSprite", [&] { shot->NewMaskSprite(); }},
                     {"maskSprite x", [&] { shot->maskSprite->x = 12.0f; }},
                     {"trail", [&] { shot->trail = MakeRibbonTrail(); }},
                     {"trail active", [&] { shot->trail->active = 1; }},
                     {"trail positions", [&] { shot->trail->positions.push_front({3.0f, 4.0f}); }},
                     {"currentFrame", [&] { shot->currentFrame = nullptr; }},
                 });
}

// The weather-effect driver schedules its pieces by the frames the shown weather has lasted.
TEST_F(StateHashCoverage, TheWeatherDriversFrameCountAndLastWeatherChangeTheHash) {
    harness.StartBattleSystem();
    ASSERT_NE(CWeatherManagerInstance, nullptr);
    const auto hash = [] {
        StateHasher hasher;
        HashWeather(hasher, *CWeatherManagerInstance);
        return hasher.Value();
    };
    WeatherEffectDriver::Reset();
    const uint64_t reset = hash();
    WeatherEffectDriver::frameCount = 40;
    const uint64_t counted = hash();
    EXPECT_NE(counted, reset);
    WeatherEffectDriver::lastWeather = 3;
    EXPECT_NE(hash(), counted);
    WeatherEffectDriver::Reset();
}
