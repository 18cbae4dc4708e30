#pragma once

#include "battle/stage/background_base.h"

// Stage 34: a tall scene of two stacked tile grids that the story scroll moves through
// vertically (it repeats above 1200 units), layers that fade as the view rises, a 30-picture
// animated object, and a glow in front that shows only over what wrote depth before it. Its
// shadows are invisible.
class BG34 : public BackgroundBase {
public:
    static constexpr int32_t kObjectPictures = 30;
    static constexpr float kRepeatHeight = 1200.0f;

    BG34();

    void Update() override { ++frameCounter; }
    void DrawFront() override;
    void DrawMiddle() override {}
    void DrawBack() override;
    void SetupShadow(CEffectSprite& sprite) override;

    // The vertical position both passes use: the scroll offset, repeating above 1200.
    float VerticalPosition() const;
    // Alpha of layer 0 at vertical position a: opaque below 50, gone from 177.
    static uint32_t TopLayerAlpha(float a);

    int32_t frameCounter = 0;

private:
    // One pass over tiles first .. last - 1 moved by (scrollX, y); false when a tile lay below
    // the view, which ends both passes.
    bool DrawTilePass(int32_t first, int32_t last, float y);
};
