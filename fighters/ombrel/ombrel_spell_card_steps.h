#pragma once

// What Ombrel's spell-card files (ombrel_spell_cards.cpp, ombrel_spell_card_blades.cpp) share.

#include <cstdint>

#include "fighters/ombrel/ombrel.h"

// Her spell picture and the frames it takes to show.
constexpr int8_t kSpellPicture = 2;
constexpr int16_t kPictureFrames = 2;

// The facing as a factor: 1 or -1.
inline float Dir(const Ombrel& f) {
    return static_cast<float>(f.direction);
}
