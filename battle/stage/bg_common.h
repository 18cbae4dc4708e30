#pragma once

#include "battle/stage/background_base.h"

// The stages that are a plain tile grid.
class BGCommon : public BackgroundBase {
public:
    BGCommon(int32_t stageNumber, int32_t yOffset, int32_t bracketNames);

    void Update() override {}
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override { DrawTiles(); }
    void SetupShadow(CEffectSprite& sprite) override { SetupStandardShadow(sprite); }
};
