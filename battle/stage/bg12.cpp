/*
 * Draws two spinning signs over the tile grid: Update adds a step chosen by the weather to one
 * running counter, and DrawBack derives both angles from it, so a change of weather alters the
 * speed without making the signs jump.
 */
#include "battle/stage/bg12.h"

#include <iterator>

#include "battle/battle_state.h"
#include "engine/gfx/renderer.h"

namespace {

constexpr LayerPicture kLayers[] = {
    {"data/background/BG12/tori1.bmp", {LayerOrigin::BottomCentre}},
    {"data/background/BG12/tori2.bmp", {LayerOrigin::BottomCentre}},
};

// Counts added per frame by the weather in effect.
int32_t SpinCounts(int32_t weather) {
    switch (weather) {
        case 14:
            return 0;
        case 10:
        case 11:
            return 4;
        case 13:
            return 11;
        default:
            return 1;
    }
}

}  // namespace

BG12::BG12() {
    LoadTiles(12, 86, 0);
    LoadLayers(kLayers, std::size(kLayers));
}

void BG12::Update() {
    // An offset of 45 counts is 90 degrees, so a count is two degrees: at 4 counts a frame a full
    // turn takes 45 frames.
    frameCounter += SpinCounts(BattleStateInstance.weather);
}

void BG12::DrawBack() {
    DrawTiles();
    CRendererInstance.SetFilterMode(2);
    // The two signs are 90 degrees apart.
    for (int32_t i = 0; i < 2; ++i)
        DrawSpinningSign(static_cast<size_t>(i), frameCounter + 45 * i);
    CRendererInstance.SetFilterMode(1);
}
