/*
 * Shows a tiled picture that climbs endlessly behind two layers that stay still. The constructor
 * loads the picture's tiles itself, and DrawBack maps a fixed set of screen slots onto them from
 * the frame counter. Update keeps that counter within one loop, which the slot arithmetic depends
 * on.
 */
#include "battle/stage/bg33.h"

#include <cstdio>
#include <iterator>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"

using platform::gfx::kAddressClamp;
using platform::gfx::kAddressWrap;
using platform::gfx::kSampAddressU;
using platform::gfx::kSampAddressV;

namespace {

constexpr LayerPicture kLayers[] = {
    {"data/background/BG33/0001.bmp", {LayerOrigin::Fixed, 700, 228}},
    {"data/background/BG33/0002.bmp", {LayerOrigin::Fixed, 350, 152}},
};

}  // namespace

BG33::BG33() {
    constexpr int32_t kTiles = kPictureRows * kGridColumns;
    tileTextures.assign(kTiles, 0);
    tiles.assign(kTiles, CEffectSprite{});
    char name[64];
    for (int32_t i = 0; i < kTiles; ++i) {
        std::snprintf(name, sizeof name, "data/background/BG33/0000[%02d][%02d].bmp", i / kGridColumns + 1,
                      i % kGridColumns + 1);
        CTextureManagerInstance.CreateFromFile(tileTextures[i], name, nullptr, nullptr);
        // A handle still 0 means there is no picture; the tile stays unbuilt and DrawBack skips it
        // by the same test.
        if (tileTextures[i] != 0)
            CreateGridTile(tiles[i], tileTextures[i], i, 860);
    }
    LoadLayers(kLayers, std::size(kLayers));
}

void BG33::DrawBack() {
    CRendererInstance.SetBlendMode(1);
    CRendererInstance.SetFilterMode(1);
    // Clamping keeps filtering at a tile's edge from picking up texels of the opposite edge, which
    // would show as seams.
    CRendererInstance.SetSamplerState(0, kSampAddressU, kAddressClamp);
    CRendererInstance.SetSamplerState(0, kSampAddressV, kAddressClamp);
    const int32_t pictureTiles = static_cast<int32_t>(tiles.size());
    // Whole rows that have scrolled past are skipped. At count 300 this is row 1, and the tiles
    // are shifted up by 300.
    const int32_t firstRow = frameCounter / kTileSize;
    for (int32_t slot = 0; slot < kTileCount; ++slot) {
        int32_t t = slot + kGridColumns * firstRow;
        float dy = -static_cast<float>(frameCounter);
        // Slots past the last row reuse the first rows one picture height lower. At count 300 the
        // fourth slot row shows row 0 shifted by -300 + 1024 = 724. One subtraction is enough, as
        // the first row is at most 3 and there are five slot rows.
        if (t >= pictureTiles) {
            t -= pictureTiles;
            dy += static_cast<float>(kLoopFrames);
        }
        if (t < 0 || t >= pictureTiles || tileTextures[t] == 0)
            continue;
        CEffectSprite& tile = tiles[t];
        tile.ResetCorners();
        Move(tile, scrollX, scrollY + dy);
        ToScreen(tile);
        if (InView(tile))
            DrawTinted(tile);
    }
    CRendererInstance.SetBlendMode(2);
    if (HasLayer(1)) {
        for (const float sx : {2.0f, -2.0f}) {
            CEffectSprite& sprite = layerSprites[1];
            sprite.ResetCorners();
            Scale(sprite, sx, 2.0f);
            ToScreen(sprite);
            DrawTinted(sprite);
        }
    }
    CRendererInstance.SetBlendMode(1);
    if (HasLayer(0)) {
        CEffectSprite& sprite = layerSprites[0];
        sprite.ResetCorners();
        ToScreen(sprite);
        DrawTinted(sprite);
    }
    CRendererInstance.SetBlendMode(1);
    // Wrapping is put back because other drawing, such as stage 4's cloud band, repeats its
    // texture sideways without setting this itself.
    CRendererInstance.SetSamplerState(0, kSampAddressU, kAddressWrap);
    CRendererInstance.SetSamplerState(0, kSampAddressV, kAddressWrap);
}
