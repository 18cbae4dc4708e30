#pragma once

#include <cstdint>

// The environment operations every battle object can call (stage backgrounds, the battle managers
// and the HUD carry this mixin through their bases; fighters, their objects and effects, whose
// base is the engine's, call them as Environment::). It has no data: the operations act on
// BattleStateInstance and the battle system's objects, on the game thread only.
class Environment {
public:
    // Brings the stage in (its background fades in over fadeFrames; 0 replaces it at once) and
    // selects its sky.
    static void ChangeStage(int32_t stageId, int32_t fadeFrames);
    // The scroll offset the background manager hands to every live stage background.
    static void SetBackgroundOffset(float x, float y);
    // The weather that comes next and its notice; 21 (none) is ignored.
    static void SetForecastWeather(int32_t weather);
    // The weather whose banner and sky are shown; 19 is shown as itself.
    static void ShowWeather(int32_t weather);
    // Starts a weather (shown first when show is set); 19 starts one drawn at random (0..18),
    // while forecast and shown weather keep 19.
    static void SetWeather(int32_t weather, bool show);
    // Every floor column from trunc(x0) to trunc(x1), clamped to the stage, takes the height.
    static void SetFloorHeight(float x0, float x1, float height);
};
