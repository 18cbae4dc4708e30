#pragma once

// Stand-in for the battle camera until the battle system is built: only what the animation
// objects use, the translation and zoom that place a stage object on the screen. The battle
// manager steps the real camera once per battle frame; here the fields keep what was set.

#include "engine/effect/draw_seam.h"

class CCamera {
public:
    // Moves the corners by the translation, then zooms them about the screen's origin.
    void Apply(CEffectSprite* sprite) const {
        sprite->Translate(translateX, translateY, 0.0f);
        sprite->ScaleX(scale);
        sprite->ScaleY(scale);
    }

    float translateX = 0.0f;
    float translateY = 0.0f;
    float scale = 1.0f;
};

extern CCamera CCameraInstance;
