#pragma once

// Stand-in for the stage background manager until the battle system is built: only the shadow
// shaping that the animation objects call. The real manager lets the newest live stage shape the
// quad; without stages nothing is changed.

#include "engine/gfx/effect_sprite.h"

class CBackgroundManager {
public:
    void SetupShadow(CEffectSprite& sprite);
};

// Null until the battle system makes it.
extern CBackgroundManager* CBackgroundManagerInstance;
