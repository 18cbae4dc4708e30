#pragma once

#include "battle/stage/background_base.h"

// Stage 2: the tile grid with a three-part animation of 16 frames (6 battle frames each) added
// over it; the left and right parts scroll with the stage, the centre part stays.
class BG02 : public BackgroundBase {
public:
    static constexpr int32_t kAnimationFrames = 16;

    BG02();

    void Update() override { ++frameCounter; }
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override;
    void SetupShadow(CEffectSprite& sprite) override { SetupStandardShadow(sprite); }

    int32_t frameCounter = 0;
};
