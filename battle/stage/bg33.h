#pragma once

#include "battle/stage/background_base.h"

// Stage 33: a picture of four tile rows that moves up by one unit per frame and repeats every
// 1024 frames (five rows of slots show it without a gap), with two layers in front of it.
class BG33 : public BackgroundBase {
public:
    static constexpr int32_t kPictureRows = 4;
    static constexpr int32_t kLoopFrames = kPictureRows * kTileSize;

    BG33();

    void Update() override { frameCounter = (frameCounter + 1) % kLoopFrames; }
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override;
    void SetupShadow(CEffectSprite& sprite) override { SetupStandardShadow(sprite); }

    int32_t frameCounter = 0;
};
