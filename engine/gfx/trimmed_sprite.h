#pragma once

#include <cstdint>

#include "engine/gfx/sprite.h"

// A sprite that draws only the part of its rectangle that is not fully transparent, with a pixel
// of margin for filtering: a large picture that is mostly clear (a backdrop layer) then costs only
// the pixels it shows, and lands where the whole rectangle would have put them. The part is found
// when the sprite is made, so it suits pictures whose pixels stay as they were loaded.
class CTrimmedSprite : public CSprite {
public:
    void Create(ManagedHandle texture, int32_t x, int32_t y, int32_t width, int32_t height, int32_t originX,
                int32_t originY) override;
    void DrawStretched(float left, float top, float right, float bottom) override;
    void Draw(float x, float y) override;
    void DrawForEffect(float x, float y) override;

private:
    // Finds the part drawn and points the texture coordinates at it.
    void Trim();
    void PlaceDrawnCorners(float x, float y);

    // The part of the picture drawn, in its pixels.
    float drawnLeft_ = 0.0f;
    float drawnTop_ = 0.0f;
    float drawnRight_ = 0.0f;
    float drawnBottom_ = 0.0f;
    bool drawsNothing_ = false;
};

// True when every pixel of the sprite's rectangle in its picture is opaque, so that it hides
// what lies under it wherever it is drawn whole (unscaled colour, full alpha).
bool IsOpaqueSprite(const CSprite& sprite);
