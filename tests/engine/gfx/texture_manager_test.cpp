/*
 * Checks how the shared texture manager hands out handles, binds textures to stages and draws text
 * into textures. Each test first builds a RecordingGraphics, and the tests on binding read its
 * command list to see what was sent. CTextureManagerInstance is shared by the tests, so each one
 * releases the handles it created. Handle 0 stands for no texture: a failed creation yields it,
 * and binding it empties a stage.
 */
#include "engine/gfx/texture_manager.h"

#include <gtest/gtest.h>

#include "engine/gfx/text_renderer.h"
#include "support/recording_graphics.h"

using platform::gfx::Op;
using platform::gfx::TextureFormat;
using test_support::RecordingGraphics;

namespace {

// Counts the SetTexture commands recorded for one stage since the recording began or was last
// forgotten; the stage number is read from command.a.
int CountBinds(RecordingGraphics& graphics, uint32_t stage) {
    int binds = 0;
    for (const auto& command : graphics.Commands())
        if (command.op == Op::SetTexture && command.a == stage)
            ++binds;
    return binds;
}

TEST(TextureManager, SizesAndTheEmptyHandle) {
    RecordingGraphics graphics;
    uint32_t width = 0, height = 0;
    // Handle 0 has no texture behind it, yet it reports a size of 256 by 256.
    CTextureManagerInstance.GetSize(0, width, height);
    EXPECT_EQ(width, 256u);
    EXPECT_EQ(height, 256u);
    const ManagedHandle handle = CTextureManagerInstance.CreateBlank(100, 50, TextureFormat::A1R5G5B5);
    ASSERT_NE(handle, 0u);
    CTextureManagerInstance.GetSize(handle, width, height);
    EXPECT_EQ(width, 100u);
    EXPECT_EQ(height, 50u);
    // A width of zero makes creation fail, which shows as handle 0.
    EXPECT_EQ(CTextureManagerInstance.CreateBlank(0, 50, TextureFormat::A1R5G5B5), 0u);
    EXPECT_FALSE(CTextureManagerInstance.Release(0));
    EXPECT_TRUE(CTextureManagerInstance.Release(handle));
    EXPECT_FALSE(CTextureManagerInstance.Find(handle));
}

TEST(TextureManager, BindingTheBoundHandleAgainCostsNothing) {
    RecordingGraphics graphics;
    const ManagedHandle handle = CTextureManagerInstance.CreateBlank(8, 8, TextureFormat::A8R8G8B8);
    CTextureManagerInstance.Bind(handle, 0);
    CTextureManagerInstance.Bind(handle, 0);
    // The second Bind of the same handle recorded nothing, so two calls gave one command.
    EXPECT_EQ(CountBinds(graphics, 0), 1);
    CTextureManagerInstance.Bind(0, 0);
    CTextureManagerInstance.Bind(0, 0);
    EXPECT_EQ(CountBinds(graphics, 0), 3);  // handle 0 always empties the stage
    // Stage 8 is refused with -1, even for a valid handle.
    EXPECT_EQ(CTextureManagerInstance.Bind(handle, 8), -1);
    CTextureManagerInstance.Release(handle);
}

TEST(TextureManager, ReleaseEmptiesEveryStageItWasBoundTo) {
    RecordingGraphics graphics;
    const ManagedHandle handle = CTextureManagerInstance.CreateBlank(8, 8, TextureFormat::A8R8G8B8);
    const ManagedHandle other = CTextureManagerInstance.CreateBlank(8, 8, TextureFormat::A8R8G8B8);
    CTextureManagerInstance.Bind(handle, 0);
    CTextureManagerInstance.Bind(other, 1);
    CTextureManagerInstance.Bind(handle, 3);
    // Drops the three binds above, so that the list below holds just what Release sends.
    graphics.Forget();
    EXPECT_TRUE(CTextureManagerInstance.Release(handle));
    EXPECT_EQ(CTextureManagerInstance.BoundHandle(0), 0u);
    EXPECT_EQ(CTextureManagerInstance.BoundHandle(1), other);
    EXPECT_EQ(CTextureManagerInstance.BoundHandle(3), 0u);
    // One command for stage 0 and one for stage 3; stage 1 holds the other texture and is left
    // alone.
    ASSERT_EQ(graphics.Commands().size(), 2u);
    for (const auto& command : graphics.Commands()) {
        EXPECT_EQ(command.op, Op::SetTexture);
        EXPECT_FALSE(command.texture);
    }
    // A stale handle binds nothing.
    graphics.Forget();
    CTextureManagerInstance.Bind(handle, 2);
    ASSERT_EQ(graphics.Commands().size(), 1u);
    EXPECT_FALSE(graphics.Commands()[0].texture);
    CTextureManagerInstance.Release(other);
}

// Text textures: the glyphs land in a new texture of the asked size, transparent elsewhere.
TEST(TextureManager, TextIsDrawnIntoANewTexture) {
    RecordingGraphics graphics;
    CTextRenderer renderer;
    FontDesc font;
    font.size = 16;
    font.topRed = font.topGreen = font.topBlue = font.bottomRed = font.bottomGreen = font.bottomBlue = 255;
    renderer.SetFont(font);
    ManagedHandle handle = 0;
    uint32_t drawnWidth = 0, drawnHeight = 0;
    ASSERT_TRUE(CTextureManagerInstance.CreateForText(handle, "AB", &renderer, 128, 32, &drawnWidth, &drawnHeight));
    ASSERT_NE(handle, 0u);
    EXPECT_GT(drawnWidth, 0u);
    // Two characters at size 16 take at most a full cell each, 2 * 16 = 32 pixels.
    EXPECT_LE(drawnWidth, 32u);
    auto texture = CTextureManagerInstance.Find(handle);
    EXPECT_EQ(texture->Width(), 128u);
    EXPECT_EQ(texture->Format(), TextureFormat::A8R8G8B8);
    int inked = 0, beyond = 0;
    texture->Read([&](const uint8_t* bits, uint64_t) {
        const auto* pixels = reinterpret_cast<const uint32_t*>(bits);
        // Rows are taken as 128 pixels of four bytes with no gap between them, and the top byte of
        // each pixel is its alpha.
        for (uint32_t y = 0; y < 32; ++y)
            for (uint32_t x = 0; x < 128; ++x)
                if (pixels[y * 128 + x] >> 24) {
                    ++inked;
                    // The comparison adds 1 for each inked pixel at or right of the reported
                    // width, so any ink outside it makes the count non-zero.
                    beyond += x >= drawnWidth;
                }
    });
    EXPECT_GT(inked, 0);
    EXPECT_EQ(beyond, 0);
    CTextureManagerInstance.Release(handle);

    // The handle still holds its released, non-zero value here, so the check for 0 shows that a
    // failed call overwrites it.
    EXPECT_FALSE(CTextureManagerInstance.CreateForText(handle, "AB", nullptr, 128, 32, nullptr, nullptr));
    EXPECT_EQ(handle, 0u);
    EXPECT_FALSE(CTextureManagerInstance.CreateForText(handle, "AB", &renderer, 0, 32, nullptr, nullptr));
}

}  // namespace
