// The engine's drawables on the OpenGL backend: what the sprites compute must land on exact
// pixels of the 640 x 480 picture.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/gfx/graphics_device.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_manager.h"
#include "support/gl_engine.h"

namespace {

using test_support::EngineOnGl;

TEST(SpritePixels, SpriteAtWholeCoordinatesCoversExactlyItsPixels) {
    SKYVAULT_REQUIRE_GL(gl);
    EngineOnGl engine(gl);
    // A 4 x 2 picture with distinct texels inside a larger texture.
    const ManagedHandle texture = CTextureManagerInstance.CreateBlank(16, 16, platform::gfx::TextureFormat::A8R8G8B8);
    auto pixels = CTextureManagerInstance.Find(texture);
    // The index y * 16 + x treats the rows as packed, 16 texels of four bytes each.
    auto* bits = reinterpret_cast<uint32_t*>(pixels->Lock());
    // Red holds the column and green the row, so a picture shifted by a single texel gives wrong
    // colours. Texel (5, 9), for example, is 0xFF050940.
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 16; ++x)
            bits[y * 16 + x] = 0xFF000000u | (x << 16) | (y << 8) | 0x40;
    pixels->Unlock();
    CSprite sprite;
    sprite.Create(texture, 4, 8, 4, 2, 0, 0);
    CSprite untextured;
    untextured.Create(0, 0, 0, 3, 3, 0, 0);
    untextured.SetColor(0xFF00FF00u);

    ASSERT_TRUE(CRendererInstance.BeginScene());
    CRendererInstance.Clear();
    sprite.Draw(100, 50);
    untextured.Draw(200, 200);
    CRendererInstance.EndScene();
    const auto frame = engine.Frame();

    // Mismatches are counted and checked once, since a check per pixel could report 307200
    // failures.
    int wrong = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            uint32_t expected = 0xFF000000u;
            // The sprite's rectangle starts at texel (4, 8), so pixel (100, 50) must be
            // 0xFF040840. The ranges are half-open: pixels 104 and 52 are background again, which
            // catches a quad that is one pixel too large.
            if (x >= 100 && x < 104 && y >= 50 && y < 52)
                expected = 0xFF000000u | (static_cast<uint32_t>(x - 100 + 4) << 16) |
                           (static_cast<uint32_t>(y - 50 + 8) << 8) | 0x40;
            if (x >= 200 && x < 203 && y >= 200 && y < 203)
                expected = 0xFF00FF00u;  // texture 0 shows the vertex colours
            if (frame[static_cast<size_t>(y) * 640 + x] != expected)
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The handle is released by hand, as no fixture owns it here.
    CTextureManagerInstance.Release(texture);
}

}  // namespace
