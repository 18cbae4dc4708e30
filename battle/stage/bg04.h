#pragma once

#include "battle/stage/background_base.h"

// Stage 4: the tile grid and, in front of the fighters, a cloud band that drifts slowly and
// repeats sideways; it stays put horizontally whatever the camera's centre.
class BG04 : public BackgroundBase {
public:
    BG04();

    void Update() override { ++frameCounter; }
    void DrawFront() override;
    void DrawMiddle() override {}
    void DrawBack() override { DrawTiles(); }
    void SetupShadow(CEffectSprite& sprite) override { SetupStandardShadow(sprite); }

    int32_t frameCounter = 0;
};
