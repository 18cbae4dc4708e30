/*
 * Paints open-sky stages by covering: flat colour first, then tiles, clouds and signs in the order
 * each stage needs. The constructors give every picture a layer index and the draw methods find it
 * again by that number, so the two have to change together. Update steps the cloud positions,
 * while drawing only reads them, so the clouds' speed depends on updates and not on how often a
 * frame is drawn.
 */
#include "battle/stage/bg_cloud_stages.h"

#include <cstdio>
#include <iterator>

#include "engine/gfx/renderer.h"

namespace {

// Sky colours before the tint: above the sky line, and below the horizon of stage 38.
constexpr int32_t kSkyRGB[3] = {126, 206, 244};
constexpr int32_t kGroundRGB[3] = {204, 225, 152};

// The sky line of stages 36 and 37 is the bottom of tile row 2, the horizon of stage 38 the
// bottom of row 3.
constexpr int32_t kSkyLineRow = 2;
constexpr int32_t kHorizonRow = 3;

// Layers 0 and 1 are the signs, 2 and 3 the large and the small cloud.
struct NamedLayer {
    const char* name;
    LayerOrigin origin;
};
constexpr NamedLayer kSignsAndClouds[4] = {
    {"tori1", {LayerOrigin::BottomCentre}},
    {"tori2", {LayerOrigin::BottomCentre}},
    {"clowd_l", {LayerOrigin::Fixed, 0, 0}},
    {"clowd_s", {LayerOrigin::BottomCentre}},
};

}  // namespace

void CloudStageBase::StepClouds() {
    cloudX1 -= 1.5f;
    // The test follows the step: counted from 800, step 1334 gives -1201, which is replaced by 800
    // before anything draws it.
    if (cloudX1 < -1200.0f)
        cloudX1 = 800.0f;
    cloudX2 -= 1.0f;
    if (cloudX2 < -800.0f)
        cloudX2 = 800.0f;
}

void CloudStageBase::DrawClouds(size_t k) {
    const float places[2][2] = {{cloudX1, -750.0f}, {cloudX2, -320.0f}};
    for (size_t i = 0; i < 2; ++i) {
        if (!HasLayer(k + i))
            continue;
        CEffectSprite& cloud = layerSprites[k + i];
        cloud.ResetCorners();
        Move(cloud, places[i][0], places[i][1]);
        Scroll(cloud);
        ToScreen(cloud);
        DrawTinted(cloud);
    }
}

BG36::BG36() : BG36(36, true) {}

BG36::BG36(int32_t stageNumber, bool secondSign) {
    LoadTiles(stageNumber, kYOffset, 1);
    // All four slots exist even when the second sign is left out, so the clouds stay at 2 and 3 in
    // both stages and DrawClouds(2) fits either.
    layerTextures.assign(std::size(kSignsAndClouds), 0);
    layerSprites.resize(std::size(kSignsAndClouds));
    char name[64];
    for (size_t k = 0; k < std::size(kSignsAndClouds); ++k) {
        if (k == 1 && !secondSign)
            continue;
        std::snprintf(name, sizeof name, "data/background/BG%02d/%s.bmp", stageNumber, kSignsAndClouds[k].name);
        LoadLayer(k, name, kSignsAndClouds[k].origin);
    }
}

BG37::BG37() : BG36(37, false) {}

void BG36::Update() {
    ++frameCounter;
    StepClouds();
}

void BG36::DrawBack() {
    // Worked out anew on each draw, so the colour's lower edge follows the tile row. The offset
    // has to be the one given to LoadTiles, or the two would part.
    const float skyLine = GridRowBottomOnScreen(kSkyLineRow, kYOffset);
    CRendererInstance.DrawRect(0.0f, 0.0f, 640.0f, skyLine, SkyColour(kSkyRGB[0], kSkyRGB[1], kSkyRGB[2]), true);
    CRendererInstance.SetFilterMode(2);
    DrawClouds(2);
    CRendererInstance.SetFilterMode(1);
    DrawTiles();
    CRendererInstance.SetFilterMode(2);
    // The two signs are 90 degrees apart.
    for (int32_t i = 0; i < 2; ++i)
        DrawSpinningSign(static_cast<size_t>(i), frameCounter + 45 * i);
    CRendererInstance.SetFilterMode(1);
}

BG38::BG38() {
    LoadTiles(38, kYOffset, 1);
    LoadLayer(0, "data/background/BG38/clowd_l.bmp", {LayerOrigin::Fixed, 0, 0});
    LoadLayer(1, "data/background/BG38/clowd_s.bmp", {LayerOrigin::BottomCentre});
}

void BG38::DrawBack() {
    const float horizon = GridRowBottomOnScreen(kHorizonRow, kYOffset);
    CRendererInstance.DrawRect(0.0f, 0.0f, 640.0f, horizon, SkyColour(kSkyRGB[0], kSkyRGB[1], kSkyRGB[2]), true);
    CRendererInstance.DrawRect(0.0f, horizon, 640.0f, 480.0f, SkyColour(kGroundRGB[0], kGroundRGB[1], kGroundRGB[2]),
                               true);
    DrawTiles();
    CRendererInstance.SetFilterMode(2);
    DrawClouds(0);
    CRendererInstance.SetFilterMode(1);
}
