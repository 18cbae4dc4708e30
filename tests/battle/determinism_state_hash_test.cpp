#include <gtest/gtest.h>

#include "battle/weather/weather_effect_driver.h"
#include "battle/weather/weather_manager.h"
#include "fighter/character_ex.h"
#include "support/battle_harness.h"
#include "support/state_hash.h"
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
                                                          {"floorSegments", [&] { f.floorSegments[7][1] = 12.0f; }},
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
