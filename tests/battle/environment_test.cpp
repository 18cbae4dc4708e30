/*
 * Checks that the static Environment calls for weather, stage, background scroll and floor reach
 * the places the battle reads them from. A call goes in through Environment, and its results are
 * read back from the global BattleStateInstance, from the weather and background managers behind
 * their global pointers, from an EffectObject's floor queries, or from the notices spawned in the
 * HUD. The fixture rebuilds that shared state for each test, so the tests do not depend on their
 * order. The weather table also reseeds the shared random generator, because the number of draws
 * is part of what it checks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "battle/battle_state.h"
#include "battle/effect/effect_object.h"
#include "battle/environment.h"
#include "battle/hud/info_manager_base.h"
#include "battle/stage/background_manager.h"
#include "battle/weather/weather_manager.h"
#include "engine/util/random.h"
#include "game/id_maps.h"
#include "support/battle_harness.h"

namespace {

struct EnvironmentFixture : ::testing::Test {
    EnvironmentFixture() {
        std::memset(&BattleStateInstance, 0, sizeof BattleStateInstance);
        // The globals point at members of this fixture, which are already constructed when the
        // body runs.
        CWeatherManagerInstance = &weather;
        CBackgroundManagerInstance = &background;
        // Sky pictures that name their row: stage 12 shows picture w for weather w, the other
        // stages one picture for every weather.
        for (int32_t w = 0; w < kSkyPictureCount; ++w) {
            weather.skyTable[12][static_cast<size_t>(w)] = static_cast<int8_t>(w);
            weather.skyTable[14][static_cast<size_t>(w)] = 3;
            weather.skyTable[0][static_cast<size_t>(w)] = 4;
            weather.skyTable[300][static_cast<size_t>(w)] = 5;
        }
    }
    // Runs before the members are destroyed, so the globals never point at dead managers.
    ~EnvironmentFixture() override {
        CWeatherManagerInstance = nullptr;
        CBackgroundManagerInstance = nullptr;
    }

    CWeatherManager weather;
    CBackgroundManager background;
};

constexpr int32_t kDrawn = -1;  // the weather drawn at random from the seed


}  // namespace

TEST_F(EnvironmentFixture, SetWeatherStartsShowsAndDrawsTheRandomWeather) {
    const struct {
        int32_t weather;
        bool show;
        int32_t inForce;  // kDrawn: RandomInt(19) of the seed
        int32_t shown;    // BattleState and the weather manager's sky
    } cases[] = {
        {19, true, kDrawn, 19},
        {21, true, 21, 21},
        {5, true, 5, 5},
        {5, false, 5, 8},  // not shown: the old banner and sky stay
        {19, false, kDrawn, 8},
    };
    for (const auto& c : cases) {
        BattleStateInstance.stageId = 12;
        // 8 is in none of the requested weathers, so finding it afterwards proves that a hidden
        // change left the banner and sky alone.
        BattleStateInstance.shownWeather = 8;
        weather.weather = 8;
        weather.skyPicture = 8;
        SeedRandom(77);
        // Takes the value the seed yields first, then seeds again so that SetWeather draws from
        // the same position.
        const int32_t drawn = static_cast<int32_t>(RandomInt(19));
        SeedRandom(77);
        Environment::SetWeather(c.weather, c.show);
        const int32_t inForce = c.inForce == kDrawn ? drawn : c.inForce;
        EXPECT_EQ(BattleStateInstance.weather, inForce) << "weather " << c.weather << " show " << c.show;
        EXPECT_EQ(BattleStateInstance.forecastWeather, c.weather) << "weather " << c.weather << " show " << c.show;
        EXPECT_EQ(BattleStateInstance.shownWeather, c.shown) << "weather " << c.weather << " show " << c.show;
        EXPECT_EQ(weather.skyPicture, c.shown) << "the sky of stage 12 for the shown weather";
        // A freshly seeded Mersenne Twister stands at index 624, its block used up; the first draw
        // refills the block and moves the index to 1.
        const bool drewOnce = GetRandomState().index != 624;
        EXPECT_EQ(drewOnce, c.inForce == kDrawn) << "only the random weather draws";
    }
}

// 21 leaves the earlier forecast of 4 in place, while 19 is stored as 19 and not resolved to a
// drawn weather.
TEST_F(EnvironmentFixture, ForecastIgnoresNoWeather) {
    BattleStateInstance.forecastWeather = 4;
    Environment::SetForecastWeather(21);
    EXPECT_EQ(BattleStateInstance.forecastWeather, 4);
    Environment::SetForecastWeather(19);
    EXPECT_EQ(BattleStateInstance.forecastWeather, 19);
    EXPECT_EQ(BattleStateInstance.weather, 0) << "a forecast starts nothing";
}

TEST_F(EnvironmentFixture, ChangeStageRecordsTheStageAndSelectsItsSky) {
    const struct {
        int32_t stage;
        uint8_t recorded;
        int32_t sky;
    } cases[] = {{14, 14, 3}, {0, 0, 4}, {300, 44, 5}};
    // Stage 300 is recorded in eight bits as 300 - 256 = 44, yet its sky must come from row 300
    // (picture 5), so the lookup has to use the full number.
    for (const auto& c : cases) {
        Environment::ChangeStage(c.stage, 30);
        EXPECT_EQ(BattleStateInstance.stageId, c.recorded) << "stage " << c.stage;
        EXPECT_EQ(weather.skyPicture, c.sky) << "stage " << c.stage;
    }
    Environment::SetBackgroundOffset(12.5f, -3.0f);
    EXPECT_EQ(background.scrollX, 12.5f);
    EXPECT_EQ(background.scrollY, -3.0f);
}

TEST_F(EnvironmentFixture, ObjectsStandOnTheFloorAndStepOnlyOverLowLedges) {
    Environment::SetFloorHeight(100.0f, 200.0f, 10.0f);
    // The floor is 10 high from x 100 to 200 and 0 at the other positions used. From x 50 a step
    // of 100 lands at 150: feet at 5 face a ledge of exactly 5 and pass, feet at 4.99 are blocked.
    // The last row steps back from 250 to 150 and is blocked by 10, though it stands on the floor
    // at 0.
    const struct {
        float x, y, dx;
        bool blocked, onFloor;
    } cases[] = {
        {50.0f, 5.0f, 100.0f, false, false},  // the ledge ahead is exactly 5 above the feet
        {50.0f, 4.99f, 100.0f, true, false},  // 5.01 above
        {150.0f, 10.0f, 0.0f, false, true},
        {150.0f, 10.01f, 0.0f, false, false},
        {250.0f, 0.0f, -100.0f, true, true},
    };
    EffectObject object;
    for (const auto& c : cases) {
        object.x = c.x;
        object.y = c.y;
        EXPECT_EQ(object.IsBlockedByFloor(c.dx), c.blocked) << "x " << c.x << " y " << c.y << " dx " << c.dx;
        EXPECT_EQ(object.IsOnFloor(), c.onFloor) << "x " << c.x << " y " << c.y;
    }
}

TEST_F(EnvironmentFixture, WeatherOperationsSpawnTheirHudNotices) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    // Declared ahead of the HUD so that it outlives it: locals are destroyed in reverse order.
    BattleHarness mountsTheData;
    BuildIdMaps();
    CInfoManagerBase hud;
    hud.Load();
    // Base ids of the three weathers; the table expects the banner at the base, the start notice
    // at base + 2 and the forecast at base + 4.
    const int32_t random = GetWeatherInfoEffect(19);
    const int32_t none = GetWeatherInfoEffect(21);
    const int32_t five = GetWeatherInfoEffect(5);
    using Notice = std::pair<int32_t, float>;  // id and y: the banner at 42, start and forecast at 32
    const struct {
        const char* operation;
        void (*run)();
        std::vector<Notice> notices;
    } cases[] = {
        {"SetWeather(19, show)", [] { Environment::SetWeather(19, true); }, {{random, 42.0f}, {random + 2, 32.0f}}},
        {"SetWeather(19, hidden)", [] { Environment::SetWeather(19, false); }, {{random + 2, 32.0f}}},
        {"SetWeather(21, show)", [] { Environment::SetWeather(21, true); }, {{none, 42.0f}}},
        {"ShowWeather(5)", [] { Environment::ShowWeather(5); }, {{five, 42.0f}}},
        {"SetForecastWeather(5)", [] { Environment::SetForecastWeather(5); }, {{five + 4, 32.0f}}},
        {"SetForecastWeather(21)", [] { Environment::SetForecastWeather(21); }, {}},
    };
    for (const auto& c : cases) {
        // Drops the previous row's notices, so each row sees only what its own operation spawned.
        hud.Reset();
        c.run();
        std::vector<Notice> spawned;
        for (const InfoEffectObject* effect : hud.infoEffects.LiveObjects()) {
            spawned.emplace_back(effect->action, effect->y);
            EXPECT_EQ(effect->x, 320.0f) << c.operation;
            EXPECT_EQ(effect->layer, 1) << c.operation;
        }
        // Compares count and order too: the banner has to come before the start notice, and an
        // ignored forecast must spawn nothing.
        EXPECT_EQ(spawned, c.notices) << c.operation;
    }
}
