#pragma once

// What Vantor's moves and objects spawn with: the layers his objects are drawn in, the shared
// effects and sounds of more than one move, and the height about which his effects are centred.

#include <cstdint>

constexpr uint8_t kLayerFront = 1;
constexpr uint8_t kLayerBehind = 255;  // the shared objects' layer -1, as a byte

constexpr int32_t kChargeEffect = 62;
constexpr int32_t kSoundThrust = 28;
constexpr int32_t kSoundHeavy = 29;

// His body's centre, this high above his feet.
constexpr float kBodyCentre = 100.0f;
