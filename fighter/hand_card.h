#pragma once

#include <cstdint>

#include "engine/gfx/sprite.h"

// A card in a fighter's hand. A copy copies the picture sprite.
struct HandCard {
    int16_t id = 0;
    int16_t cost = 0;  // cards needed to use it; skill cards cost 1
    CSprite picture;   // the card's picture at the card picture size
};
