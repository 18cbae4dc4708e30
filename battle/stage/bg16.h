#pragma once

#include "battle/stage/background_base.h"

// Stage 16: the tile grid; between the shadows and the fighters two flattened discs turning in
// opposite directions and four pulsing lights; in front of the fighters a glow that shows only
// over what wrote depth before it (the fighters). Its shadows are faint white.
class BG16 : public BackgroundBase {
public:
    BG16();

    void Update() override { ++frameCounter; }
    void DrawFront() override;
    void DrawMiddle() override;
    void DrawBack() override { DrawTiles(); }
    void SetupShadow(CEffectSprite& sprite) override;

    int32_t frameCounter = 0;
};
