/*
 * Draws a tall, vertically repeating scene from two tile grids, with layers over it and a glow in
 * front. VerticalPosition folds the scroll offset into a repeating range, and the tiles, two of
 * the back layers and the front glow all take their height from it, so they stay together when it
 * jumps back. DrawBack covers the repeat by drawing the first grid a second time, one repeat
 * height further up. Tiles must stay stored row by row from the top, since the culling in
 * DrawTilePass relies on that order.
 */
#include "battle/stage/bg34.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"

using platform::gfx::kAddressClamp;
using platform::gfx::kAddressWrap;
using platform::gfx::kSampAddressU;
using platform::gfx::kSampAddressV;

namespace {

// The two grids: the lower one's pictures, then the upper one's, 1200 units higher.
struct Grid {
    const char* file;  // filled with row + 1 and column + 1
    int32_t originBaseY;
};
constexpr Grid kGrids[2] = {
    {"data/background/BG34/0000[%02d][%02d].bmp", 2316},
    {"data/background/BG34/0001[%02d][%02d].bmp", 1116},
};

constexpr LayerPicture kLayers[] = {
    {"data/background/BG34/0001.bmp", {LayerOrigin::Fixed, 700, 187}},
    {"data/background/BG34/0002.bmp", {LayerOrigin::Fixed, 350, 230}},
    {"data/background/BG34/0003.bmp", {LayerOrigin::Fixed, 350, 480}},
    {"data/background/BG34/0004.bmp", {LayerOrigin::Centre}},
};
// Object pictures follow the four fixed layers, so object picture k is layer 4 + k.
constexpr size_t kFirstObjectLayer = 4;

}  // namespace

BG34::BG34() {
    tileTextures.assign(2 * kTileCount, 0);
    tiles.assign(2 * kTileCount, CEffectSprite{});
    char name[64];
    for (int32_t i = 0; i < kTileCount; ++i) {
        for (int32_t grid = 0; grid < 2; ++grid) {
            // The first grid fills the first kTileCount entries and the second the rest. The tile
            // builder gets i, not index, because a tile's row and column count within its own
            // grid.
            const int32_t index = grid * kTileCount + i;
            std::snprintf(name, sizeof name, kGrids[grid].file, i / kGridColumns + 1, i % kGridColumns + 1);
            CTextureManagerInstance.CreateFromFile(tileTextures[index], name, nullptr, nullptr);
            if (tileTextures[index] != 0)
                CreateGridTile(tiles[index], tileTextures[index], i, kGrids[grid].originBaseY);
        }
    }
    LoadLayers(kLayers, std::size(kLayers));
    for (int32_t k = 0; k < kObjectPictures; ++k) {
        std::snprintf(name, sizeof name, "data/background/BG34/object/objectFa%03d.bmp", k);
        LoadLayer(kFirstObjectLayer + static_cast<size_t>(k), name, {LayerOrigin::CentreLifted});
    }
}

// Up to one repeat height the offset passes unchanged, negative values included, so the start of
// the climb is shown once. Beyond it the result stays from one repeat height up to, but not
// including, two: an offset of 2.5 heights gives 1.5.
float BG34::VerticalPosition() const {
    if (scrollY <= kRepeatHeight)
        return scrollY;
    return std::fmod(scrollY, kRepeatHeight) + kRepeatHeight;
}

// The top layer fades out as the view climbs: 255 up to 50, 155 at 100, 0 from 177 on. The limits
// also keep the value from going negative before it becomes unsigned.
uint32_t BG34::TopLayerAlpha(float a) {
    if (a < 50.0f)
        return 255;
    if (a < 177.0f)
        return static_cast<uint32_t>(255.0f - 2.0f * (a - 50.0f));
    return 0;
}

// Draws tiles first to last - 1 at height y. Returns false once a tile starts below the screen,
// which tells the caller that nothing further down needs drawing, and true when the range ran out
// first.
bool BG34::DrawTilePass(int32_t first, int32_t last, float y) {
    for (int32_t i = first; i < last; ++i) {
        if (tileTextures[i] == 0)
            continue;
        CEffectSprite& tile = tiles[i];
        tile.ResetCorners();
        Move(tile, scrollX, y);
        ToScreen(tile);
        const CornerXYZ& topLeft = tile.WorkingCorner(0);
        const CornerXYZ& bottomRight = tile.WorkingCorner(3);
        // Tiles off to the side are passed over before the vertical tests, so a row is judged by
        // its first tile within the screen's width.
        if (bottomRight.x < 0.0f || topLeft.x > 640.0f)
            continue;
        // The culling of the drawing steps: a row whose tile ends above the screen's top edge is
        // skipped whole, and the first tile that starts below its bottom edge ends both passes.
        // (The stage's own summary of this says it the other way round, rows below skipped and
        // the first tile above ending it; the steps are the rule, and they are what is drawn.)
        if (bottomRight.y < 0.0f) {
            // The whole row lies above the view: on to the next row.
            i = (i / kGridColumns + 1) * kGridColumns - 1;
            // The index now stands on the row's last tile, and the loop's increment moves it to
            // the first tile of the next row.
            continue;
        }
        if (topLeft.y > 480.0f)
            return false;
        DrawTinted(tile);
    }
    return true;
}

void BG34::DrawBack() {
    const float a = VerticalPosition();
    // When a falls back by one repeat height, the first grid drawn at a takes the place it had at
    // b the frame before, which hides the jump.
    const float b = a - kRepeatHeight;
    CRendererInstance.SetBlendMode(1);
    CRendererInstance.SetFilterMode(1);
    CRendererInstance.SetSamplerState(0, kSampAddressU, kAddressClamp);
    CRendererInstance.SetSamplerState(0, kSampAddressV, kAddressClamp);
    // The pass at b lies higher and goes first; if it already reached the bottom of the screen,
    // the lower pass at a has nothing to show.
    if (DrawTilePass(0, kTileCount, b))
        DrawTilePass(0, 2 * kTileCount, a);

    CRendererInstance.SetFilterMode(2);
    CRendererInstance.SetBlendMode(1);
    if (HasLayer(2)) {
        CEffectSprite& sprite = layerSprites[2];
        // The negative width draws the mirror image, so one picture serves both sides.
        for (const float sx : {2.0f, -2.0f}) {
            sprite.ResetCorners();
            sprite.SetColor(0x80FFFFFFu);
            Scale(sprite, sx, 2.0f);
            Move(sprite, 0.0f, a);
            ToScreen(sprite);
            DrawTinted(sprite);
        }
    }

    CRendererInstance.SetBlendMode(2);
    // Each object picture lasts two counts and the cycle repeats after 60: counts 0 and 1 give
    // layer 4, count 59 gives layer 33.
    const size_t object = kFirstObjectLayer + static_cast<size_t>((frameCounter % 60) / 2);
    if (HasLayer(object)) {
        CEffectSprite& sprite = layerSprites[object];
        sprite.ResetCorners();
        // The object shifts up slowly with the climb, by 5 at a = 500, and stops at 10 from a =
        // 1000 on.
        Move(sprite, 0.0f, -std::min(a / 100.0f, 10.0f));
        Scale(sprite, 3.0f, 3.0f);
        ToScreen(sprite);
        DrawTinted(sprite);
    }

    CRendererInstance.SetBlendMode(2);
    if (HasLayer(1)) {
        CEffectSprite& sprite = layerSprites[1];
        for (const float sx : {2.0f, -2.0f}) {
            sprite.ResetCorners();
            Scale(sprite, sx, 2.0f);
            ToScreen(sprite);
            DrawTinted(sprite);
        }
    }

    CRendererInstance.SetFilterMode(1);
    CRendererInstance.SetBlendMode(1);
    if (HasLayer(0)) {
        CEffectSprite& sprite = layerSprites[0];
        // The alpha goes into the top byte over plain white: 155 gives 0x9BFFFFFF.
        const uint32_t colour = TopLayerAlpha(a) << 24 | 0xFFFFFFu;
        for (const float sx : {1.0f, -1.0f}) {
            sprite.ResetCorners();
            sprite.SetColor(colour);
            Scale(sprite, sx, 1.0f);
            Move(sprite, 0.0f, a);
            ToScreen(sprite);
            DrawTinted(sprite);
        }
    }
    CRendererInstance.SetBlendMode(1);
    CRendererInstance.SetSamplerState(0, kSampAddressU, kAddressWrap);
    CRendererInstance.SetSamplerState(0, kSampAddressV, kAddressWrap);
}

void BG34::DrawFront() {
    if (HasLayer(3)) {
        CEffectSprite& glow = layerSprites[3];
        glow.ResetCorners();
        Scale(glow, 20.0f, 3.0f);
        Move(glow, 0.0f, VerticalPosition(), 0.1f);
        ToScreen(glow);
    }
    // The begin and end calls take the same argument and run even without the glow layer, so the
    // pair stays matched.
    BeginDepthGlow(true);
    if (HasLayer(3))
        DrawTinted(layerSprites[3]);
    EndDepthGlow(true);
}

void BG34::SetupShadow(CEffectSprite& sprite) {
    Scale(sprite, 1.0f, 0.05f);
    Turn(sprite, 0.0f, 0.0f, 0.0f);
    // The alpha byte is zero too, so with alpha blending this stage shows no shadow.
    sprite.SetColor(0u);
}
