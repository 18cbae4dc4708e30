#pragma once

#include <cstdint>

// The colour operations every drawable offers.
class IColor {
public:
    virtual ~IColor() = default;
    virtual void SetColor(uint32_t argb) = 0;
    // One colour per vertex, in vertex order (top-left, top-right, bottom-left, bottom-right).
    virtual void SetVertexColors(const uint32_t colors[4]) = 0;
    // Multiplies vertex 0's colour by the argument channel by channel (/ 255) into all four.
    virtual void ModulateColor(uint32_t argb) = 0;
};

// Channel-wise product of two ARGB colours, each channel divided by 255 (truncating).
inline uint32_t ModulateArgb(uint32_t a, uint32_t b) {
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t channel = ((a >> shift) & 0xFF) * ((b >> shift) & 0xFF) / 255;
        result |= channel << shift;
    }
    return result;
}
