#pragma once

#include <cstdint>

class WeatherEffectObject;

// The weather-effect driver decides once per battle frame what the shown weather looks like on
// the stage: which weather pieces appear, where and how often, the sound a weather begins with,
// and the tint toward which the stage drifts (the weather manager's tint target). It follows the
// weather on screen only; what a weather does to the fighters is not its business.
//
// Game thread only. It draws from the shared random generator, in the order the schedules give,
// so it is part of the deterministic battle frame.
namespace WeatherEffectDriver {

// The weather argument of the previous call; 21 at load and after the weather manager's reset.
extern int32_t lastWeather;
// Calls since the argument last changed: 0 in the first frame of a weather.
extern uint32_t frameCount;
// Where the driver's sounds go: the system sounds (PlaySE). Tests listen here.
extern void (*playSound)(int32_t id);

// Back to lastWeather 21 and frameCount 0, so the next weather starts with its one-time pieces.
void Reset();

// The stage class of the schedules: 1 sheltered (stages 4, 6, 14, 16, 33, 34, 35), 2 stage 5,
// 3 stage 17, 4 stage 32, 0 open (every other stage).
int32_t StageClass(uint8_t stageId);

}  // namespace WeatherEffectDriver

// The per-frame driver, called by the background manager with the weather the weather manager
// shows, or with 21 while the spell-card darkening is asked for. Weather ids above 21 only count
// frames.
void SpawnWeatherEffects(uint32_t weather);

// Creates a weather piece in the weather manager's pool, without a parent; null when there is no
// weather manager. Layers: 1 in front, -1 and -2 behind.
WeatherEffectObject* SpawnWeatherEffect(int32_t id, float x, float y, int32_t direction, int32_t layer);
