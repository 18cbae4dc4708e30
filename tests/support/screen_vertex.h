#pragma once

#include <array>
#include <cstdint>

#include "platform/gfx/device.h"

namespace test_support {

// A vertex already in screen pixels, with a colour and one texture coordinate: the layout of
// platform::gfx::kFvfSprite, as the game's sprites send it.
struct ScreenVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
static_assert(sizeof(ScreenVertex) == 28);

// A quad covering the pixels [left, right) x [top, bottom), with the -0.5 shift of the
// pre-transformed vertices.
inline std::array<ScreenVertex, 4> ScreenQuad(float left, float top, float right, float bottom, uint32_t color,
                                              float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    left -= 0.5f;
    top -= 0.5f;
    right -= 0.5f;
    bottom -= 0.5f;
    return {{{left, top, 0.5f, 1, color, u0, v0},
             {right, top, 0.5f, 1, color, u1, v0},
             {left, bottom, 0.5f, 1, color, u0, v1},
             {right, bottom, 0.5f, 1, color, u1, v1}}};
}

// Draws the quad as a sprite (a strip of two triangles).
inline void DrawScreenQuad(platform::gfx::Device& device, const std::array<ScreenVertex, 4>& quad) {
    device.SetFvf(platform::gfx::kFvfSprite);
    device.DrawPrimitiveUp(platform::gfx::PrimitiveType::TriangleStrip, 2, quad.data(), sizeof(ScreenVertex));
}

}  // namespace test_support
