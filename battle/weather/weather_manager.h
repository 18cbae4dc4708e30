#pragma once

#include <array>
#include <cstdint>
#include <set>

#include <boost/container/small_vector.hpp>

#include "battle/weather/sky_table.h"
#include "battle/weather/weather_effect_object.h"
#include "engine/effect/effect_manager.h"
#include "engine/gfx/effect_sprite.h"
#include "engine/util/handle_manager.h"

// One layer of the sky: the newest is drawn opaque, older ones fade out on top of it.
struct SkyLayer {
    uint8_t alpha = 255;
    CEffectSprite* sprite = nullptr;  // one of the manager's sky sprites; null: no sky picture
};

// The weather manager: holds the 22 sky pictures, crossfades the sky of the current stage and
// shown weather, owns the pool of weather pieces and holds the tint target that the weather-
// effect driver sets and the background manager follows.
//
// One instance, CWeatherManagerInstance, made and loaded at battle-system start and deleted at
// shut-down. Load runs on the system loader thread before any battle; everything else on the
// game thread.
class CWeatherManager {
public:
    CWeatherManager();
    ~CWeatherManager();
    CWeatherManager(const CWeatherManager&) = delete;
    CWeatherManager& operator=(const CWeatherManager&) = delete;

    // The pieces' pattern, the sky pictures and their sprites, the sky table, then Reset.
    void Load();
    // Every battle start: no pieces, no sky layers, weather 21 with the sky of the battle's
    // stage, the driver restarted, no tint.
    void Reset();
    // The shown weather (19 shows column 19); a change selects the stage's sky for it.
    void SetWeather(int32_t newWeather);
    // Adds a sky layer when the stage's picture for the stored weather differs from the newest.
    // A stage without a row, or a weather outside the row, keeps the sky as it is.
    void SelectSky(int32_t stageId);
    // Every battle frame (from the background manager): the sky crossfade, then the pieces.
    void Update();
    // The sky, first thing in the background manager's back pass.
    void DrawSky();
    void DrawEffects(int32_t layer);
    WeatherEffectObject* SpawnEffect(int32_t patternId, float x, float y, int32_t direction, int32_t layer);
    // Shut-down: the table emptied, the pictures and the pieces' pattern released.
    void Unload();

    int32_t weather = 21;  // the shown weather: the sky column, and what the driver follows
    // The picture number of the newest layer. An int, so that the value after a reset (254)
    // differs from every picture number a row can hold and the next selection adds a layer.
    int32_t skyPicture = kSkyPictureReset;
    std::array<ManagedHandle, kSkyPictureCount> pictures{};
    std::array<CEffectSprite, kSkyPictureCount> skySprites;
    // Newest first; room inside the manager for the layers a run of weather changes leaves fading,
    // so that a change in a steady battle allocates nothing.
    boost::container::small_vector<SkyLayer, 8> skyLayers;
    SkyTable skyTable;
    CEffectManager<WeatherEffectObject> weatherEffects;
    float tintIntensity = 1.0f;
    // The tint target, set by the weather-effect driver; the background manager moves the stage
    // tint toward it times the intensity.
    float tintRed = 0.0f;
    float tintGreen = 0.0f;
    float tintBlue = 0.0f;

    static constexpr int32_t kSkyPictureReset = 254;

private:
    std::set<int32_t> stagesWithoutSky_;  // reported once each
};

// Null until the battle system makes it, and again after it is deleted.
extern CWeatherManager* CWeatherManagerInstance;
