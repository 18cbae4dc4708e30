#pragma once

// Stand-in for the stage background manager until the battle system is built: only the shadow
// shaping that the animation objects call and the spell-card overlay's pictures that the fighters
// set. The real manager lets the newest live stage shape the quad; without stages nothing is
// changed.

#include "engine/gfx/effect_sprite.h"
#include "engine/util/handle_manager.h"

class CBackgroundManager {
public:
    void SetupShadow(CEffectSprite& sprite);

    ManagedHandle overlayTexture[2] = {0, 0};  // spell picture of side 0 and of side 1; not owned
};

// Null until the battle system makes it.
extern CBackgroundManager* CBackgroundManagerInstance;
