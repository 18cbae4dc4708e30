#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/environment.h"
#include "engine/gfx/effect_sprite.h"
#include "engine/util/handle_manager.h"

enum BackgroundFadeMode : int32_t {
    FadingIn = 0,
    Shown = 1,
    FadingOut = 2,
    Hidden = 3,
};

// Where a layer picture's origin lies, from its size in whole pixels.
struct LayerOrigin {
    enum Kind : uint8_t { Fixed, BottomCentre, Centre, CentreLifted } kind;
    int32_t x = 0;  // Fixed only
    int32_t y = 0;
};

// One layer picture of a stage and the origin it is set up with.
struct LayerPicture {
    const char* file;
    LayerOrigin origin;
};

// One battle stage's background: a grid of 5 x 6 tiles of 256 x 256 pixels, the stage's extra
// layer sprites, its fade, the weather tint and the scroll offset. Background space has x = 0 under
// the stage centre and y = 0 on the floor line, growing downward; CCamera::ApplyParallax maps it
// to the screen. Built on the background manager's loader thread (or the caller's), updated and
// drawn on the game thread, deleted on the manager's deleter thread; never two at once.
class BackgroundBase : public Environment {
public:
    static constexpr int32_t kGridRows = 5;
    static constexpr int32_t kGridColumns = 6;
    static constexpr int32_t kTileCount = kGridRows * kGridColumns;
    static constexpr int32_t kTileSize = 256;

    BackgroundBase() = default;
    // Releases the layer textures, then the tile textures.
    virtual ~BackgroundBase();
    BackgroundBase(const BackgroundBase&) = delete;
    BackgroundBase& operator=(const BackgroundBase&) = delete;

    // Once per battle frame, after the fade step.
    virtual void Update() = 0;
    // In front of the fighters.
    virtual void DrawFront() = 0;
    // Between the fighters' shadows and the fighters.
    virtual void DrawMiddle() = 0;
    // Behind everything of the battle.
    virtual void DrawBack() = 0;
    // Shapes a fighter's shadow sprite, already placed at the fighter, for this stage.
    virtual void SetupShadow(CEffectSprite& sprite) = 0;

    // The 30 tiles "data/background/BG%02d/0000_%02d.bmp", or with bracketNames above 0
    // "0000[row][column].bmp" where a first picture above 256 pixels is the whole stage. A larger
    // yOffset lifts the picture. Missing pictures leave their tiles empty.
    void LoadTiles(int32_t stageNumber, int32_t yOffset, int32_t bracketNames);
    // The tiles that touch the view, tinted, with clamped addressing so edges do not bleed.
    void DrawTiles();
    void SetFade(int32_t mode, float step);
    void UpdateFade();
    // Squashes the shadow to 0.3 of its height and mirrors it below the floor line, black at half
    // opacity.
    void SetupStandardShadow(CEffectSprite& sprite);

    std::vector<ManagedHandle> tileTextures;  // 0 where the picture is missing; owned
    std::vector<CEffectSprite> tiles;
    std::vector<ManagedHandle> layerTextures;  // owned
    std::vector<CEffectSprite> layerSprites;
    float scrollX = 0.0f;  // written every frame by the manager
    float scrollY = 0.0f;
    float fadeAlpha = 0.0f;
    float tintR = 0.0f;  // written every frame by the manager
    float tintG = 0.0f;
    float tintB = 0.0f;
    int32_t fadeMode = Hidden;  // the manager's first SetFade sets it
    float fadeStep = 0.0f;

protected:
    // The tile grid's sprite for a picture of 256 x 256: its top-left corner at background
    // (256 column - 700, 256 row - originY) for the given origin row base (860 + yOffset).
    static void CreateGridTile(CEffectSprite& sprite, ManagedHandle texture, int32_t index, int32_t originBaseY);
    // Loads the layer pictures into layers 0 .. n - 1; a missing picture leaves its layer empty.
    void LoadLayers(const LayerPicture* pictures, size_t count);
    // Loads one layer picture into layer k (the vectors grow to hold it).
    void LoadLayer(size_t k, const char* file, LayerOrigin origin);
    // True when layer k has a picture; layers without one are never drawn.
    bool HasLayer(size_t k) const { return k < layerTextures.size() && layerTextures[k] != 0; }

    // The placing steps of the stage classes; each acts on the working corners.
    static void Scale(CEffectSprite& sprite, float sx, float sy);
    static void Move(CEffectSprite& sprite, float x, float y, float z = 0.0f);
    static void Turn(CEffectSprite& sprite, float ax, float ay, float az);
    void Scroll(CEffectSprite& sprite) const { Move(sprite, scrollX, scrollY); }
    // Background space to the screen, through the battle camera.
    static void ToScreen(CEffectSprite& sprite);
    void DrawTinted(CEffectSprite& sprite) const { sprite.DrawTintRGB(tintR, tintG, tintB); }
    // True when the placed quad touches the 640 x 480 view (edges included).
    static bool InView(const CEffectSprite& sprite);
    // The screen y of the bottom edge of a grid row as LoadTiles places it (whether or not the
    // row's pictures loaded), scrolled and through the camera.
    float GridRowBottomOnScreen(int32_t row, int32_t yOffset) const;
    // Layer k turning about its upright axis by 2 degrees per count, tilted by 8 degrees, at
    // background (492, -401): the spinning signs of several stages.
    void DrawSpinningSign(size_t k, int32_t counter);
    // The states of a glow that shows only over what wrote a nearer depth before it (the
    // fighters): depth test "greater" without writes, clamped addressing (U, or U and V),
    // linear filter, additive blend; and back to the stage defaults.
    static void BeginDepthGlow(bool clampV);
    static void EndDepthGlow(bool clampV);
    // A sky colour: base + trunc(255 x tint) per channel, limited to 0..255, opaque.
    uint32_t SkyColour(int32_t red, int32_t green, int32_t blue) const;

private:
    void ApplyFadeColour();
};

// The tint arithmetic of the sky colours: trunc(255 x tint) without undefined conversions.
int32_t TintToChannelOffset(float tint);
