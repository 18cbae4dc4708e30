/*
 * Loads a stage's pictures into sprites, fades them, and places and draws them. A sprite is placed
 * by resetting its working corners, shaping and moving it in background space, adding the scroll
 * and mapping it through the camera; the steps build on each other, so their order matters. The
 * fade lives in the sprites' colour alpha, pushed there by ApplyFadeColour, while the tint is
 * passed at draw time. Loading fills the sprite vectors with fresh sprites, so it has to come
 * before the SetFade that colours them.
 */
#include "battle/stage/background_base.h"

#include <cmath>
#include <cstdio>

#include "battle/camera.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "platform/gfx/gfx_types.h"

using platform::gfx::kAddressClamp;
using platform::gfx::kAddressWrap;
using platform::gfx::kSampAddressU;
using platform::gfx::kSampAddressV;

namespace {

constexpr float kViewWidth = 640.0f;
constexpr float kViewHeight = 480.0f;
constexpr int32_t kGridOriginX = 700;
constexpr int32_t kGridOriginY = 860;

uint32_t FadeColour(float alpha) {
    // Truncated toward zero; the fade keeps alpha within 0..1, anything else is held to it.
    const float scaled = alpha * 255.0f;
    // The range is tested before the cast because converting an out-of-range float to an unsigned
    // integer is undefined; NaN fails both tests and gives 0. Alpha 0.5 gives 127.5, so 127 and
    // the colour 0x7FFFFFFF.
    const uint32_t a = scaled >= 255.0f ? 255u : scaled > 0.0f ? static_cast<uint32_t>(scaled) : 0u;
    return (a << 24) | 0xFFFFFFu;
}

}  // namespace

int32_t TintToChannelOffset(float tint) {
    const float scaled = 255.0f * tint;
    // Written as a negated test so that NaN also lands here. A limit of 1024 either way still
    // pushes a base of 0..255 past its end, so SkyColour's result is unaffected. A tint of -0.25
    // gives -63.75, truncated to -63.
    if (!(scaled > -1024.0f))
        return -1024;
    if (scaled > 1024.0f)
        return 1024;
    return static_cast<int32_t>(scaled);
}

BackgroundBase::~BackgroundBase() {
    for (ManagedHandle handle : layerTextures)
        if (handle != 0)
            CTextureManagerInstance.Release(handle);
    for (ManagedHandle handle : tileTextures)
        if (handle != 0)
            CTextureManagerInstance.Release(handle);
}

// The origin is the point of the picture that lies at background (0, 0), so it shrinks as the tile
// moves right or down. Index 8 is row 1, column 2: with base 860 its origin is (188, 604) and its
// top-left corner lies at (-188, -604).
void BackgroundBase::CreateGridTile(CEffectSprite& sprite, ManagedHandle texture, int32_t index, int32_t originBaseY) {
    const int32_t row = index / kGridColumns;
    const int32_t column = index % kGridColumns;
    sprite.Create(texture, 0, 0, kTileSize, kTileSize, kGridOriginX - kTileSize * column,
                  originBaseY - kTileSize * row);
}

// Both vectors get their full 30 entries first, so a picture that fails to load leaves handle 0 at
// its index and the other tiles keep their grid places.
void BackgroundBase::LoadTiles(int32_t stageNumber, int32_t yOffset, int32_t bracketNames) {
    tileTextures.assign(kTileCount, 0);
    tiles.assign(kTileCount, CEffectSprite{});
    const int32_t originBaseY = kGridOriginY + yOffset;
    char name[96];
    for (int32_t i = 0; i < kTileCount; ++i) {
        if (bracketNames <= 0) {
            std::snprintf(name, sizeof name, "data/background/BG%02d/0000_%02d.bmp", stageNumber, i);
            CTextureManagerInstance.CreateFromFile(tileTextures[i], name, nullptr, nullptr);
            if (tileTextures[i] != 0)
                CreateGridTile(tiles[i], tileTextures[i], i, originBaseY);
            continue;
        }
        // Bracketed names count rows and columns from 1: index 8 becomes 0000[02][03].bmp.
        std::snprintf(name, sizeof name, "data/background/BG%02d/0000[%02d][%02d].bmp", stageNumber,
                      i / kGridColumns + 1, i % kGridColumns + 1);
        uint32_t width = 0;
        uint32_t height = 0;
        CTextureManagerInstance.CreateFromFile(tileTextures[i], name, &width, &height);
        if (tileTextures[i] == 0)
            continue;
        if (i == 0 && (width > static_cast<uint32_t>(kTileSize) || height > static_cast<uint32_t>(kTileSize))) {
            // The first picture is the whole stage.
            tiles[0].Create(tileTextures[0], 0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height),
                            kGridOriginX, originBaseY);
            // The other 29 handles stay 0, and DrawTiles skips them.
            break;
        }
        CreateGridTile(tiles[i], tileTextures[i], i, originBaseY);
    }
}

void BackgroundBase::DrawTiles() {
    CRendererInstance.SetBlendMode(1);
    CRendererInstance.SetFilterMode(1);
    CRendererInstance.SetSamplerState(0, kSampAddressU, kAddressClamp);
    CRendererInstance.SetSamplerState(0, kSampAddressV, kAddressClamp);
    for (size_t i = 0; i < tiles.size() && i < tileTextures.size(); ++i) {
        if (tileTextures[i] == 0)
            continue;
        CEffectSprite& tile = tiles[i];
        // Scroll and ToScreen change the working corners in place; without the reset, each frame's
        // offset would add to the last one's.
        tile.ResetCorners();
        Scroll(tile);
        ToScreen(tile);
        if (InView(tile))
            DrawTinted(tile);
    }
    CRendererInstance.SetSamplerState(0, kSampAddressU, kAddressWrap);
    CRendererInstance.SetSamplerState(0, kSampAddressV, kAddressWrap);
}

// The step is signed and added by UpdateFade, so FadingOut needs a negative one. A fade starts
// from the present alpha: a stage at 0.4 fading by -0.01 is gone in about 40 frames. Shown and
// Hidden ignore the step and set the alpha at once.
void BackgroundBase::SetFade(int32_t mode, float step) {
    fadeMode = mode;
    if (mode == FadingIn || mode == FadingOut)
        fadeStep = step;
    else if (mode == Shown)
        fadeAlpha = 1.0f;
    else if (mode == Hidden)
        fadeAlpha = 0.0f;
    ApplyFadeColour();
}

// Reaching an end pins the alpha there and switches to the resting mode, which the manager reads
// to retire a stage. From 0 with step 0.25 the fourth call gives Shown.
void BackgroundBase::UpdateFade() {
    if (fadeMode == FadingIn) {
        fadeAlpha += fadeStep;
        if (fadeAlpha >= 1.0f) {
            fadeAlpha = 1.0f;
            fadeMode = Shown;
        }
    } else if (fadeMode == FadingOut) {
        fadeAlpha += fadeStep;
        if (fadeAlpha <= 0.0f) {
            fadeAlpha = 0.0f;
            fadeMode = Hidden;
        }
    } else {
        return;
    }
    ApplyFadeColour();
}

void BackgroundBase::ApplyFadeColour() {
    const uint32_t colour = FadeColour(fadeAlpha);
    for (CEffectSprite& tile : tiles)
        tile.SetColor(colour);
    for (CEffectSprite& layer : layerSprites)
        layer.SetColor(colour);
}

// A turn of 160 degrees about x scales y by cos 160, about -0.94: the minus sign does the
// mirroring, and the visible height ends near 0.28 of the sprite's.
void BackgroundBase::SetupStandardShadow(CEffectSprite& sprite) {
    Scale(sprite, 1.0f, 0.3f);
    Turn(sprite, 160.0f, 0.0f, 0.0f);
    sprite.SetColor(0x80000000u);
}

void BackgroundBase::LoadLayers(const LayerPicture* pictures, size_t count) {
    for (size_t k = 0; k < count; ++k)
        LoadLayer(k, pictures[k].file, pictures[k].origin);
}

void BackgroundBase::LoadLayer(size_t k, const char* file, LayerOrigin origin) {
    // Entries added in between hold handle 0, so HasLayer stays false for them.
    if (layerTextures.size() <= k) {
        layerTextures.resize(k + 1, 0);
        layerSprites.resize(k + 1);
    }
    uint32_t width = 0;
    uint32_t height = 0;
    CTextureManagerInstance.CreateFromFile(layerTextures[k], file, &width, &height);
    if (layerTextures[k] == 0)
        return;
    const auto w = static_cast<int32_t>(width);
    const auto h = static_cast<int32_t>(height);
    int32_t originX = origin.x;
    int32_t originY = origin.y;
    switch (origin.kind) {
        case LayerOrigin::Fixed:
            break;
        case LayerOrigin::BottomCentre:
            originX = w / 2;
            originY = h;
            break;
        case LayerOrigin::Centre:
            originX = w / 2;
            originY = h / 2;
            break;
        case LayerOrigin::CentreLifted:
            originX = w / 2;
            // An origin 20 pixels above the centre puts the picture's centre 20 pixels below the
            // point it is placed at. A 200 x 100 picture gets (100, 30).
            originY = h / 2 - 20;
            break;
    }
    layerSprites[k].Create(layerTextures[k], 0, 0, w, h, originX, originY);
}

void BackgroundBase::Scale(CEffectSprite& sprite, float sx, float sy) {
    sprite.ScaleX(sx);
    sprite.ScaleY(sy);
    sprite.ScaleZ(1.0f);
}

void BackgroundBase::Move(CEffectSprite& sprite, float x, float y, float z) {
    sprite.Translate(x, y, z);
}

void BackgroundBase::Turn(CEffectSprite& sprite, float ax, float ay, float az) {
    sprite.Rotate(ax, ay, az, 0.0f, 0.0f, 0.0f);
}

void BackgroundBase::ToScreen(CEffectSprite& sprite) {
    CCameraInstance.ApplyParallax(&sprite, 1.0f, 1.0f);
}

// Compares two opposite corners only, so it needs a quad whose corner 0 is still above and left of
// corner 3, such as an unturned grid tile.
bool BackgroundBase::InView(const CEffectSprite& sprite) {
    const CornerXYZ& topLeft = sprite.WorkingCorner(0);
    const CornerXYZ& bottomRight = sprite.WorkingCorner(3);
    return bottomRight.x >= 0.0f && topLeft.x <= kViewWidth && bottomRight.y >= 0.0f && topLeft.y <= kViewHeight;
}

float BackgroundBase::GridRowBottomOnScreen(int32_t row, int32_t yOffset) const {
    CEffectSprite probe;
    // Handle 0 is enough, as the probe is never drawn and just its corners are read. Row 4 gives
    // index 29, the last tile.
    CreateGridTile(probe, 0, row * kGridColumns + kGridColumns - 1, kGridOriginY + yOffset);
    probe.ResetCorners();
    Scroll(probe);
    ToScreen(probe);
    return probe.WorkingCorner(3).y;
}

void BackgroundBase::DrawSpinningSign(size_t k, int32_t counter) {
    if (!HasLayer(k))
        return;
    CEffectSprite& sign = layerSprites[k];
    sign.ResetCorners();
    // Both turns come before Move, while the sign still sits around its own origin, and the spin
    // precedes the tilt so that its axis leans too. A full turn takes 180 counts.
    Turn(sign, 0.0f, 2.0f * static_cast<float>(counter), 0.0f);
    Turn(sign, 0.0f, 0.0f, -8.0f);
    Move(sign, 492.0f, -401.0f);
    Scroll(sign);
    ToScreen(sign);
    DrawTinted(sign);
}

// Pair it with EndDepthGlow and the same clampV; otherwise V addressing stays clamped for later
// draws.
void BackgroundBase::BeginDepthGlow(bool clampV) {
    CRendererInstance.SetZMode(1, 0);
    CRendererInstance.SetZFunc(platform::gfx::kCmpGreater);
    CRendererInstance.SetSamplerState(0, kSampAddressU, kAddressClamp);
    if (clampV)
        CRendererInstance.SetSamplerState(0, kSampAddressV, kAddressClamp);
    CRendererInstance.SetFilterMode(2);
    CRendererInstance.SetBlendMode(2);
}

void BackgroundBase::EndDepthGlow(bool clampV) {
    CRendererInstance.SetSamplerState(0, kSampAddressU, kAddressWrap);
    if (clampV)
        CRendererInstance.SetSamplerState(0, kSampAddressV, kAddressWrap);
    CRendererInstance.SetFilterMode(1);
    CRendererInstance.SetBlendMode(1);
    CRendererInstance.SetZFunc(platform::gfx::kCmpAlways);
    CRendererInstance.SetZMode(0, 0);
}

uint32_t BackgroundBase::SkyColour(int32_t red, int32_t green, int32_t blue) const {
    auto channel = [](int32_t base, float tint) {
        // Limited before the shift, so that no channel spills into its neighbour. Base 200 with
        // tint 0.5 gives 327, held to 255; with tint -0.5 it gives 73.
        const int32_t value = base + TintToChannelOffset(tint);
        return static_cast<uint32_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    };
    return 0xFF000000u | channel(red, tintR) << 16 | channel(green, tintG) << 8 | channel(blue, tintB);
}
