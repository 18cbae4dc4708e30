#pragma once

#include "battle/stage/background_base.h"

// Stage 12: the tile grid with two signs that spin about their upright axis, faster in stormy
// weathers and not at all in weather 14.
class BG12 : public BackgroundBase {
public:
    BG12();

    void Update() override;
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override;
    void SetupShadow(CEffectSprite& sprite) override { SetupStandardShadow(sprite); }

    int32_t frameCounter = 0;
};
