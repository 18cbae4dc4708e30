/*
 * Crossfades the sky behind the stage and passes the weather pieces' calls on to their pool. A
 * weather change goes from SetWeather to SelectSky, which turns stage and weather into a picture
 * number through the sky table and puts a new layer at the front of skyLayers. Update then fades
 * the layers behind the front one, and DrawSky paints from the front of the list to its end, so
 * the fading ones land on top. Load has to come first, since it fills the table and the sprites
 * that the layers point at.
 */
#include "battle/weather/weather_manager.h"

#include <cstdio>

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "battle/weather/weather_effect_driver.h"
#include "engine/effect/effect_log.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/io/csv_reader.h"

CWeatherManager* CWeatherManagerInstance = nullptr;

namespace {

constexpr const char* kPiecePattern = "data/weather/effect/effect.pat";
constexpr const char* kSkyTablePath = "data/csv/background/sky.csv";
constexpr uint8_t kAlphaStep = 15;  // an old sky fades out over 17 frames
constexpr float kSkyScale = 3.0f;
constexpr float kSkyLift = 100.0f;  // the sky's bottom edge lies this far above the ground

constexpr int32_t kBlendAlpha = 1;
constexpr int32_t kFilterPoint = 1;
constexpr int32_t kFilterLinear = 2;
// The pieces a busy sky shows at once, made ahead so that a fight creates its pieces without
// allocating.
constexpr uint32_t kPiecesMadeAhead = 256;
// The most pieces live at once; a weather that would make more drops them until some end.
constexpr uint32_t kPieceLimit = 2048;

}  // namespace

CWeatherManager::CWeatherManager() {
    CWeatherManagerInstance = this;
}

CWeatherManager::~CWeatherManager() {
    // The constructor takes over the pointer unconditionally, so a manager destroyed after a newer
    // one was made must leave the newer one's pointer alone.
    if (CWeatherManagerInstance == this)
        CWeatherManagerInstance = nullptr;
}

void CWeatherManager::Load() {
    weatherEffects.LoadPattern(kPiecePattern, kPiecesMadeAhead);
    weatherEffects.SetLimit(kPieceLimit);

    for (int32_t i = 0; i < kSkyPictureCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "data/weather/%02d.bmp", static_cast<int>(i));
        uint32_t width = 0;
        uint32_t height = 0;
        ManagedHandle& picture = pictures[static_cast<size_t>(i)];
        if (!CTextureManagerInstance.CreateFromFile(picture, name, &width, &height)) {
            // A failed picture becomes handle 0 with no size: DrawSky skips its sprite and Unload
            // has nothing to release, while the number keeps its place in both arrays.
            picture = 0;
            width = 0;
            height = 0;
        }
        const auto w = static_cast<int32_t>(width);
        const auto h = static_cast<int32_t>(height);
        skySprites[static_cast<size_t>(i)].Create(picture, 0, 0, w, h, w / 2, h);
    }

    CCsvReader reader;
    if (reader.Load(kSkyTablePath))
        ReadSkyTable(reader, skyTable);
    else
        LogEffectProblem("%s cannot be read; no stage shows a sky", kSkyTablePath);

    Reset();
}

void CWeatherManager::Reset() {
    weatherEffects.Clear();
    skyPicture = kSkyPictureReset;
    // Set directly, since SetWeather would return early if this weather were already stored.
    // SelectSky reads the weather as its column and compares the picture number, so both are set
    // before it runs; with the old layers cleared too, the new sky stands alone and nothing fades.
    weather = kWeatherNone;
    WeatherEffectDriver::Reset();
    tintIntensity = 1.0f;
    skyLayers.clear();
    SelectSky(BattleStateInstance.stageId);
    tintRed = 0.0f;
    tintGreen = 0.0f;
    tintBlue = 0.0f;
}

void CWeatherManager::SetWeather(int32_t newWeather) {
    if (newWeather == weather)
        return;
    weather = newWeather;
    SelectSky(BattleStateInstance.stageId);
}

void CWeatherManager::SelectSky(int32_t stageId) {
    const auto row = skyTable.find(stageId);
    if (row == skyTable.end()) {
        if (stagesWithoutSky_.insert(stageId).second)
            LogEffectProblem("sky table: no row for stage %d; its sky stays as it was", static_cast<int>(stageId));
        return;
    }
    if (weather < 0 || weather >= kSkyPictureCount)
        return;
    const int32_t picture = row->second[static_cast<size_t>(weather)];
    // Two weathers can share a picture: if a row holds 3 for both, going from one to the other
    // adds no layer and starts no fade.
    if (picture == skyPicture)
        return;
    skyPicture = picture;
    CEffectSprite* sprite = picture >= 0 ? &skySprites[static_cast<size_t>(picture)] : nullptr;
    skyLayers.insert(skyLayers.begin(), SkyLayer{255, sprite});
}

void CWeatherManager::Update() {
    if (!skyLayers.empty()) {
        for (auto layer = std::next(skyLayers.begin()); layer != skyLayers.end();) {
            if (layer->alpha == 0) {
                layer = skyLayers.erase(layer);
                continue;
            }
            // Clamped because alpha is a byte: 10 - 15 would wrap to 251. From 255 the steps reach
            // 0 on the 17th update, and the next update erases the layer.
            layer->alpha = static_cast<uint8_t>(layer->alpha > kAlphaStep ? layer->alpha - kAlphaStep : 0);
            ++layer;
        }
    }
    weatherEffects.Update();
}

void CWeatherManager::DrawSky() {
    CRenderer& renderer = CRendererInstance;
    renderer.SetBlendMode(kBlendAlpha);
    renderer.SetFilterMode(kFilterLinear);
    renderer.SetSamplerState(0, platform::gfx::kSampAddressV, platform::gfx::kAddressClamp);
    for (auto layer = skyLayers.begin(); layer != skyLayers.end(); ++layer) {
        const uint32_t alpha = layer->alpha;
        if (layer->sprite == nullptr) {
            // An old empty sky darkens the new picture until it has faded.
            if (layer != skyLayers.begin())
                renderer.DrawRect(0.0f, 0.0f, 640.0f, 480.0f, alpha << 24, true);
            continue;
        }
        // A picture that could not be loaded is left out rather than drawn as a blank quad.
        if (layer->sprite->texture == 0)
            continue;
        CEffectSprite& sprite = *layer->sprite;
        // Two layers can share one sprite, as when the sky changes to another picture and back
        // before the fade ends, so shape and colour are set afresh for each layer; without the
        // reset the scaling would build up from draw to draw.
        sprite.ResetCorners();
        sprite.ScaleX(kSkyScale);
        sprite.ScaleY(kSkyScale);
        sprite.ScaleZ(kSkyScale);
        sprite.Translate(0.0f, -kSkyLift, 0.0f);
        CCameraInstance.ApplyParallax(&sprite, 1.0f, 1.0f);
        sprite.SetColor(alpha << 24 | 0x00FFFFFFu);
        sprite.Draw();
    }
    renderer.SetSamplerState(0, platform::gfx::kSampAddressV, platform::gfx::kAddressWrap);
    renderer.SetFilterMode(kFilterPoint);
}

void CWeatherManager::DrawEffects(int32_t layer) {
    weatherEffects.Draw(layer);
}

WeatherEffectObject* CWeatherManager::SpawnEffect(int32_t patternId, float x, float y, int32_t direction,
                                                  int32_t layer) {
    return weatherEffects.Create(patternId, x, y, direction, layer, nullptr);
}

void CWeatherManager::Unload() {
    skyTable.clear();
    stagesWithoutSky_.clear();
    // The layers point at sprites whose pictures go now.
    skyLayers.clear();
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i] != 0)
            CTextureManagerInstance.Release(pictures[i]);
        // Zeroed so that a second Unload does not release the same picture twice.
        pictures[i] = 0;
        skySprites[i] = CEffectSprite();
    }
    weatherEffects.Unload();
}
