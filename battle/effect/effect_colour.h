#pragma once

#include <algorithm>
#include <cstdint>

// The alpha byte of an effect's 32-bit ARGB colour, which its fades lower and test.
inline uint8_t AlphaOf(uint32_t argb) { return static_cast<uint8_t>(argb >> 24); }

// The colour with its alpha byte replaced, kept within 0 to 255.
inline uint32_t WithAlpha(uint32_t argb, int32_t alpha) {
    return (argb & 0x00FFFFFFu) | (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24);
}
