#include "battle/stage/bg16.h"

#include <iterator>

#include "engine/gfx/renderer.h"
#include "engine/util/math.h"

namespace {

constexpr LayerPicture kLayers[] = {
    {"data/background/BG16/0001.bmp", {LayerOrigin::Fixed, 128, 128}},
    {"data/background/BG16/0002.bmp", {LayerOrigin::Fixed, 128, 128}},
    {"data/background/BG16/0003.bmp", {LayerOrigin::Fixed, 0, 64}},
    {"data/background/BG16/0004.bmp", {LayerOrigin::Fixed, 32, 32}},
};

// The four lights: base size and their place as pixels of the stage picture.
struct Light {
    float baseScale;
    float x;
    float y;
};
constexpr Light kLights[4] = {
    {1.2f, 190.0f, 511.0f},
    {0.8f, 546.0f, 582.0f},
    {0.8f, 852.0f, 582.0f},
    {1.2f, 1209.0f, 511.0f},
};

}  // namespace

BG16::BG16() {
    LoadTiles(16, 0, 0);
    LoadLayers(kLayers, std::size(kLayers));
}

void BG16::DrawMiddle() {
    CRendererInstance.SetBlendMode(2);
    // The discs turn a fifth of a degree a frame, the counter divided as a float: the turn is an
    // angle, not an index (stages 02 and 33 divide their counters in integers to pick a picture or
    // a row), and a whole-degree step every five frames would stutter.
    const float turn = static_cast<float>(frameCounter) / 5.0f;
    struct Disc {
        size_t layer;
        float angle;
        float scaleX;
        float scaleY;
    };
    const Disc discs[2] = {{0, turn, 3.5f, 0.21875f}, {1, -turn, 4.0f, 0.25f}};
    for (const Disc& disc : discs) {
        if (!HasLayer(disc.layer))
            continue;
        CEffectSprite& sprite = layerSprites[disc.layer];
        sprite.ResetCorners();
        Turn(sprite, 0.0f, 0.0f, disc.angle);
        Scale(sprite, disc.scaleX, disc.scaleY);
        Scroll(sprite);
        ToScreen(sprite);
        sprite.Draw();
    }
    CRendererInstance.SetFilterMode(2);
    if (HasLayer(3)) {
        CEffectSprite& light = layerSprites[3];
        for (int32_t i = 0; i < 4; ++i) {
            const Light& place = kLights[i];
            const float s = place.baseScale + 0.1f * SinDegI((i + 4) * frameCounter + 90 * i);
            light.ResetCorners();
            Scale(light, s, s);
            // A pixel of the stage picture into background space.
            Move(light, place.x - 700.0f, place.y - 860.0f);
            Scroll(light);
            ToScreen(light);
            light.Draw();
        }
    }
    CRendererInstance.SetFilterMode(1);
    CRendererInstance.SetBlendMode(1);
}

void BG16::DrawFront() {
    BeginDepthGlow(false);
    const float s = (SinDegI(2 * frameCounter) + 6.0f) * 0.1f;
    if (HasLayer(2)) {
        // The glow and its mirror image to the left.
        CEffectSprite& glow = layerSprites[2];
        for (const float sx : {2.0f, -2.0f}) {
            glow.ResetCorners();
            Scale(glow, sx, s);
            Move(glow, scrollX, scrollY, 0.1f);
            ToScreen(glow);
            glow.Draw();
        }
    }
    EndDepthGlow(false);
}

void BG16::SetupShadow(CEffectSprite& sprite) {
    SetupStandardShadow(sprite);
    sprite.SetColor(0x40FFFFFFu);
}
