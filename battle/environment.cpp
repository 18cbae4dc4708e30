/*
 * Carries out stage, weather and floor requests by writing shared battle state and passing work to
 * the background manager, weather manager and HUD. Weather state is written whether or not those
 * objects exist; calls on them are skipped while their pointers are null. SetWeather can run
 * ShowWeather first, then stores forecast and current weather itself.
 */
#include "battle/environment.h"

#include "battle/battle_state.h"
#include "battle/hud/info_manager_base.h"
#include "battle/stage/background_manager.h"
#include "battle/weather/weather_manager.h"
#include "engine/util/random.h"
#include "game/id_maps.h"
#include "game/music_front.h"

namespace {

constexpr int32_t kWeatherStartSound = 53;
// Notice ids of a weather's block, from its first id (the shown-weather banner).
constexpr int32_t kStartNoticeOffset = 2;
constexpr int32_t kForecastNoticeOffset = 4;
constexpr float kNoticeX = 320.0f;
constexpr float kBannerY = 42.0f;
constexpr float kNoticeY = 32.0f;

// A weather notice of the HUD, facing right on layer 1; nothing while the match has no HUD.
void SpawnNotice(int32_t id, float x, float y) {
    if (CInfoManagerBaseInstance != nullptr)
        CInfoManagerBaseInstance->SpawnEffect(id, x, y, 1, 1);
}

}  // namespace

void Environment::ChangeStage(int32_t stageId, int32_t fadeFrames) {
    if (CBackgroundManagerInstance != nullptr)
        CBackgroundManagerInstance->RequestStage(stageId, fadeFrames, true);
    // Tested apart from the background manager, so either half of the change happens without the
    // other.
    if (CWeatherManagerInstance != nullptr)
        CWeatherManagerInstance->SelectSky(stageId);
}

void Environment::SetBackgroundOffset(float x, float y) {
    if (CBackgroundManagerInstance == nullptr)
        return;
    CBackgroundManagerInstance->scrollX = x;
    CBackgroundManagerInstance->scrollY = y;
}

void Environment::SetForecastWeather(int32_t weather) {
    // Returning here keeps the previous forecast; SetWeather is the path that can store 21 in it.
    if (weather == kWeatherNone)
        return;
    BattleStateInstance.forecastWeather = weather;
    SpawnNotice(GetWeatherInfoEffect(weather) + kForecastNoticeOffset, kNoticeX, kNoticeY);
}

void Environment::ShowWeather(int32_t weather) {
    BattleStateInstance.shownWeather = weather;
    SpawnNotice(GetWeatherInfoEffect(weather), kNoticeX, kBannerY);
    if (CWeatherManagerInstance != nullptr)
        CWeatherManagerInstance->SetWeather(weather);
}

void Environment::SetWeather(int32_t weather, bool show) {
    if (show)
        ShowWeather(weather);
    // 21 skips the sound and start notice, yet is still stored below as forecast and current
    // weather.
    if (weather != kWeatherNone) {
        PlaySE(kWeatherStartSound);
        SpawnNotice(GetWeatherInfoEffect(weather) + kStartNoticeOffset, kNoticeX, kNoticeY);
    }
    BattleStateInstance.forecastWeather = weather;
    BattleStateInstance.weather = weather;
    // The draw replaces the current weather alone: SetWeather(19, true) may leave weather at 7
    // while forecastWeather and shownWeather stay 19.
    if (weather == kWeatherRandom)
        BattleStateInstance.weather = static_cast<int32_t>(RandomInt(kWeatherRandom));
}

void Environment::SetFloorHeight(float x0, float x1, float height) { FillFloorHeight(x0, x1, height); }
