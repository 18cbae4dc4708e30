#pragma once

#include <cstdint>

namespace test_support {

// A vertex already in screen pixels, with a colour and one texture coordinate: the layout of
// platform::gfx::kFvfSprite, as the game's sprites send it.
struct ScreenVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
static_assert(sizeof(ScreenVertex) == 28);

}  // namespace test_support
