#pragma once

#include <cstdint>

// The fully saturated colour of a hue in degrees (any value; taken modulo 360) as 0x00RRGGBB:
// six 60-degree ramps from red through yellow, green, cyan, blue and magenta back to red.
uint32_t SaturatedHueRgb(int32_t hue);
