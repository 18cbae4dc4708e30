#pragma once

// What Zaphine's moves spawn with: the flash of a charged move (a shared effect) and the layers
// her objects are drawn in.

#include <cstdint>

constexpr int32_t kChargeEffect = 62;

constexpr uint8_t kLayerFront = 1;
constexpr uint8_t kLayerBehind = 255;
