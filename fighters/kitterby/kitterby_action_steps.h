#pragma once

// Small steps several of Kitterby's action files share.

#include <cstdint>

#include "fighters/kitterby/kitterby.h"

// Private to each file that includes it: another fighter may well name a helper of this shape.
namespace {

// A layer given as a number (-1 behind, -2 the backdrop) as the layer byte.
inline uint8_t Layer(int32_t layer) {
    return static_cast<uint8_t>(layer);
}

}  // namespace

// Her life as a part of her full life (0 without one).
inline float LifeRatio(const Kitterby& f) {
    return f.maxLife > 0 ? static_cast<float>(f.life) / static_cast<float>(f.maxLife) : 0.0f;
}

// While the button (0 A, 1 B, 2 C) is let go the held flag clears, and stays clear.
inline void HeldTest(Kitterby& f, int button) {
    if (f.buttons[button] == 0)
        f.actionFlags[0] = 0;
}
