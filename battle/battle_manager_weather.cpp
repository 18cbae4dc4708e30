// The versus weather cycle: the gauge fills while no weather runs, the forecast weather then
// starts, and the gauge drains at half speed while it runs.
#include "battle/battle_manager.h"

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "battle/practice_controller.h"
#include "engine/util/random.h"
#include "fighter/battle_link.h"

namespace {

constexpr int16_t kFullGauge = 999;
// The forecast is drawn from the 19 weathers and 19, which picks one when it starts.
constexpr uint32_t kForecastChoices = 20;

}  // namespace

int16_t ScaleWeatherCounter(int32_t weather, int16_t counter) {
    switch (weather) {
    case 5:
    case 10:
        return static_cast<int16_t>(counter / 2);
    case 8:
    case 12:
    case 13:
        return static_cast<int16_t>(counter * 3 / 4);
    default:
        return counter;
    }
}

void CBattleManager::UpdateCommon() {
    // A weather picked with the versus keys keeps a full gauge and never runs out: the cycle
    // stays out of it, or a weather picked while the gauge is nearly empty would end at once.
    if (state == kBattleFight && CurrentPracticeSettings().weatherLock == 0)
        CountWeather();
    CBattleManagerBase::UpdateCommon();
}

void CBattleManager::CountWeather() {
    BattleState& battle = BattleStateInstance;
    // 1.
    if (battle.weather == kWeatherNone) {
        ++battle.weatherCounter;
        if (battle.forecastWeather == kWeatherNone) {
            // "When no forecast is set and the counter is 0 or more", as the weather cycle's
            // own description has it (the versus manager's summary leaves the counter out); the
            // counter never goes below 0 here, so the forecast is drawn on the first such frame.
            if (battle.weatherCounter >= 0)
                Environment::SetForecastWeather(static_cast<int32_t>(RandomInt(kForecastChoices)));
        } else if (battle.weatherCounter >= kFullGauge) {
            battle.weatherCounter = kFullGauge;
            Environment::SetWeather(battle.forecastWeather, true);
            // The weather actually drawn decides, also when the forecast was 19.
            battle.weatherCounter = ScaleWeatherCounter(battle.weather, battle.weatherCounter);
        }
        return;
    }
    // 2.
    if (battle.frameCount % 2 == 1)
        --battle.weatherCounter;
    if (battle.weatherCounter <= 0) {
        battle.weatherCounter = 0;
        Environment::SetWeather(kWeatherNone, true);
    }
}
