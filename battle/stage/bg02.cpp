/*
 * Draws a looping three-part animation over the tile grid. The constructor loads the parts of all
 * frames into one flat run of layers, and DrawBack turns the frame counter into an index in that
 * run, so both must number the layers alike. Update advances the counter; drawing only reads it.
 */
#include "battle/stage/bg02.h"

#include <cstdio>

#include "engine/gfx/renderer.h"

namespace {

// The three parts of each animation frame: picture folder and letter, where it stands, and
// whether it scrolls with the stage.
struct AnimationPart {
    const char* file;  // filled with the frame number
    float x;
    bool scrolls;
};
constexpr AnimationPart kParts[3] = {
    {"data/background/BG02/left/a%02d.bmp", -332.0f, true},
    {"data/background/BG02/center/b%02d.bmp", 54.0f, false},
    {"data/background/BG02/right/c%02d.bmp", 312.0f, true},
};
constexpr float kPartsY = -472.0f;

}  // namespace

BG02::BG02() {
    LoadTiles(2, 0, 0);
    char name[64];
    for (int32_t k = 0; k < kAnimationFrames; ++k) {
        for (size_t part = 0; part < 3; ++part) {
            std::snprintf(name, sizeof name, kParts[part].file, k);
            // Frame k owns layers 3k to 3k + 2, so frame 5 fills 15, 16 and 17.
            LoadLayer(static_cast<size_t>(3 * k) + part, name, {LayerOrigin::Fixed, 0, 0});
        }
    }
}

void BG02::DrawBack() {
    DrawTiles();
    // The integer division holds a picture for six counts: 95 gives frame 15, 96 wraps to frame 0.
    const int32_t frame = (frameCounter / 6) % kAnimationFrames;
    CRendererInstance.SetBlendMode(2);
    CRendererInstance.SetFilterMode(2);
    for (size_t part = 0; part < 3; ++part) {
        const size_t k = static_cast<size_t>(3 * frame) + part;
        if (!HasLayer(k))
            continue;
        CEffectSprite& sprite = layerSprites[k];
        // The sprite is kept between frames, so without this the scale and move would pile up.
        sprite.ResetCorners();
        Scale(sprite, 2.0f, 2.0f);
        Move(sprite, kParts[part].x, kPartsY);
        if (kParts[part].scrolls)
            Scroll(sprite);
        ToScreen(sprite);
        DrawTinted(sprite);
    }
    CRendererInstance.SetFilterMode(1);
    CRendererInstance.SetBlendMode(1);
}
