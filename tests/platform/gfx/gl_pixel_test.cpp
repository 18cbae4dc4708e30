// Pixel tests of the OpenGL backend: what the device draws must land on the pixels and carry
// the colours the Direct3D rules give, computed here on the CPU.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/gfx/gl/gl_call_counter.h"
#include "support/gl_test_device.h"
#include "support/screen_vertex.h"

using namespace platform::gfx;

namespace {

using Vertex = test_support::ScreenVertex;

using test_support::DrawScreenQuad;
using test_support::ScreenQuad;

// The states the game sets by default: no depth test, no culling, alpha blending with the
// alpha test at 1, texel times vertex colour.
void SetGameDefaults(Device& device) {
    device.SetRenderState(kRsZEnable, 0);
    device.SetRenderState(kRsZWriteEnable, 0);
    device.SetRenderState(kRsCullMode, kCullNone);
    device.SetRenderState(kRsAlphaBlendEnable, 1);
    device.SetRenderState(kRsAlphaTestEnable, 1);
    device.SetRenderState(kRsAlphaRef, 1);
    device.SetRenderState(kRsAlphaFunc, kCmpGreaterEqual);
    device.SetRenderState(kRsBlendOp, kBlendOpAdd);
    device.SetRenderState(kRsSrcBlend, kBlendSrcAlpha);
    device.SetRenderState(kRsDestBlend, kBlendInvSrcAlpha);
    device.SetTextureStageState(0, kTssAlphaOp, kTopModulate);
    device.SetRenderState(kRsStencilMask, 255);
}

std::vector<uint32_t> Frame(Device& device) {
    EXPECT_TRUE(device.Present());
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device.ReadBackBuffer(pixels));
    return pixels;
}

uint32_t At(const std::vector<uint32_t>& pixels, int x, int y) {
    return pixels[static_cast<size_t>(y) * 640 + x];
}

int Channel(uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tolerance) {
    for (int shift : {16, 8, 0}) {
        if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << actual << ", expected 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

TextureRef MakeArgbTexture(uint32_t width, uint32_t height, const std::vector<uint32_t>& texels) {
    auto texture = std::make_shared<Texture>(width, height, TextureFormat::A8R8G8B8);
    uint8_t* bits = texture->Lock();
    std::memcpy(bits, texels.data(), texels.size() * 4);
    texture->Unlock();
    return texture;
}

TEST(GlPixels, QuadAtWholePixelsCoversExactlyItsPixels) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    ASSERT_TRUE(device.BeginScene());
    SetGameDefaults(device);
    device.Clear(kClearTarget | kClearZBuffer, 0xFF000000u, 1.0f, 0);
    DrawScreenQuad(device, ScreenQuad(10, 20, 42, 36, 0xFFFF0000u));
    device.EndScene();
    const auto pixels = Frame(device);
    int wrong = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool inside = x >= 10 && x < 42 && y >= 20 && y < 36;
            if (At(pixels, x, y) != (inside ? 0xFFFF0000u : 0xFF000000u))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(GlPixels, LineLandsOnItsPixelRow) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    ASSERT_TRUE(device.BeginScene());
    SetGameDefaults(device);
    device.Clear(kClearTarget | kClearZBuffer, 0xFF000000u, 1.0f, 0);
    struct LineVertex {
        float x, y, z, rhw;
        uint32_t color;
    } line[2] = {{100 - 0.5f, 50 - 0.5f, 0, 1, 0xFF00FF00u}, {200 - 0.5f, 50 - 0.5f, 0, 1, 0xFF00FF00u}};
    device.SetFvf(kFvfLine);
    device.DrawPrimitiveUp(PrimitiveType::LineList, 1, line, sizeof(LineVertex));
    device.EndScene();
    const auto pixels = Frame(device);
    EXPECT_EQ(At(pixels, 150, 50), 0xFF00FF00u);
    EXPECT_EQ(At(pixels, 150, 49), 0xFF000000u);
    EXPECT_EQ(At(pixels, 150, 51), 0xFF000000u);
}

// Each of the game's four blend modes over a known background, against the device's equations.
TEST(GlPixels, BlendModesMatchTheirEquations) {
    SKYVAULT_REQUIRE_GL(gl);
    struct Case {
        const char* name;
        uint32_t op, src, dest;
    };
    const Case cases[] = {{"alpha", kBlendOpAdd, kBlendSrcAlpha, kBlendInvSrcAlpha},
                          {"additive", kBlendOpAdd, kBlendSrcAlpha, kBlendOne},
                          {"reverse subtract", kBlendOpRevSubtract, kBlendSrcAlpha, kBlendOne},
                          {"multiply", kBlendOpAdd, kBlendZero, kBlendSrcColor}};
    const uint32_t background = 0xFF6080A0u;
    const uint32_t source = 0x80C04020u;
    const double a = 0x80 / 255.0;
    Device& device = *gl.device;
    for (const Case& c : cases) {
        ASSERT_TRUE(device.BeginScene());
        SetGameDefaults(device);
        device.SetRenderState(kRsBlendOp, c.op);
        device.SetRenderState(kRsSrcBlend, c.src);
        device.SetRenderState(kRsDestBlend, c.dest);
        device.Clear(kClearTarget | kClearZBuffer, background, 1.0f, 0);
        DrawScreenQuad(device, ScreenQuad(0, 0, 64, 64, source));
        device.EndScene();
        const auto pixels = Frame(device);
        uint32_t expected = 0xFF000000u;
        for (int shift : {16, 8, 0}) {
            const double s = Channel(source, shift) / 255.0;
            const double d = Channel(background, shift) / 255.0;
            double out = 0;
            switch (c.op == kBlendOpRevSubtract ? 3 : c.dest == kBlendSrcColor ? 4 : c.dest == kBlendOne ? 2 : 1) {
                case 1:
                    out = s * a + d * (1 - a);
                    break;
                case 2:
                    out = s * a + d;
                    break;
                case 3:
                    out = d - s * a;
                    break;
                case 4:
                    out = d * s;
                    break;
            }
            expected |= static_cast<uint32_t>(std::lround(std::clamp(out, 0.0, 1.0) * 255)) << shift;
        }
        EXPECT_TRUE(Near(At(pixels, 32, 32), expected, 1)) << c.name;
        EXPECT_EQ(At(pixels, 100, 100), background) << c.name;
    }
}

// Alpha reference 1 with "greater or equal": texels of alpha 0 leave the target alone, alpha 1
// (of 255) is drawn.
TEST(GlPixels, AlphaTestDropsOnlyFullyTransparentTexels) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    auto texture = MakeArgbTexture(2, 1, {0x00FFFFFFu, 0x01FFFFFFu});
    ASSERT_TRUE(device.BeginScene());
    SetGameDefaults(device);
    device.SetRenderState(kRsAlphaBlendEnable, 0);  // the written colour shows what passed
    device.Clear(kClearTarget | kClearZBuffer, 0xFF102030u, 1.0f, 0);
    device.SetTexture(0, texture);
    DrawScreenQuad(device, ScreenQuad(0, 0, 2, 1, 0xFFFFFFFFu));
    device.EndScene();
    const auto pixels = Frame(device);
    EXPECT_EQ(At(pixels, 0, 0), 0xFF102030u);
    EXPECT_EQ(At(pixels, 1, 0), 0xFFFFFFFFu);
}

// The mask trick of the clip sprites: the mask writes the reference into the stencil where its
// texels are opaque (colour untouched), then a test draw shows only where the reference is
// greater than the stored value.
TEST(GlPixels, StencilMaskHidesExactlyTheOpaqueMaskTexels) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    // Mask: left half opaque, right half transparent.
    std::vector<uint32_t> maskTexels(8 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            maskTexels[y * 8 + x] = x < 4 ? 0xFFFFFFFFu : 0x00000000u;
    auto mask = MakeArgbTexture(8, 8, maskTexels);
    ASSERT_TRUE(device.BeginScene());
    SetGameDefaults(device);
    device.Clear(kClearTarget | kClearZBuffer | kClearStencil, 0xFF000000u, 1.0f, 0);
    // Begin mask: every pixel fails the depth test, so only the stencil changes.
    device.SetRenderState(kRsStencilEnable, 1);
    device.SetRenderState(kRsZEnable, 1);
    device.SetRenderState(kRsZWriteEnable, 0);
    device.SetRenderState(kRsZFunc, kCmpNever);
    device.SetRenderState(kRsStencilFunc, kCmpAlways);
    device.SetRenderState(kRsStencilRef, 5);
    device.SetRenderState(kRsStencilZFail, kStencilReplace);
    device.SetTexture(0, mask);
    DrawScreenQuad(device, ScreenQuad(0, 0, 8, 8, 0xFFFFFFFFu));
    // Test: depth off again, draw where 5 > stored.
    device.SetRenderState(kRsZEnable, 0);
    device.SetRenderState(kRsZWriteEnable, 0);
    device.SetRenderState(kRsZFunc, kCmpLessEqual);
    device.SetRenderState(kRsStencilFunc, kCmpGreater);
    device.SetRenderState(kRsStencilRef, 5);
    device.SetTexture(0, nullptr);
    DrawScreenQuad(device, ScreenQuad(0, 0, 8, 8, 0xFF00FF00u));
    device.SetRenderState(kRsStencilEnable, 0);
    device.EndScene();
    const auto pixels = Frame(device);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(At(pixels, x, y), x < 4 ? 0xFF000000u : 0xFF00FF00u) << x << "," << y;
    }
}

// Both texture formats, sampled at texel centres with point filtering.
TEST(GlPixels, BothTextureFormatsShowTheirTexels) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    auto wide = MakeArgbTexture(2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF808080u});
    auto narrow = std::make_shared<Texture>(2, 2, TextureFormat::A1R5G5B5);
    const uint16_t narrowTexels[4] = {0xFC00, 0x83E0, 0x801F, 0x0000};  // red, green, blue, transparent
    std::memcpy(narrow->Lock(), narrowTexels, sizeof(narrowTexels));
    narrow->Unlock();
    ASSERT_TRUE(device.BeginScene());
    SetGameDefaults(device);
    device.Clear(kClearTarget | kClearZBuffer, 0xFF101010u, 1.0f, 0);
    device.SetTexture(0, wide);
    DrawScreenQuad(device, ScreenQuad(0, 0, 2, 2, 0xFFFFFFFFu));
    device.SetTexture(0, narrow);
    DrawScreenQuad(device, ScreenQuad(10, 0, 12, 2, 0xFFFFFFFFu));
    device.EndScene();
    const auto pixels = Frame(device);
    EXPECT_EQ(At(pixels, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(At(pixels, 1, 0), 0xFF00FF00u);
    EXPECT_EQ(At(pixels, 0, 1), 0xFF0000FFu);
    EXPECT_EQ(At(pixels, 1, 1), 0xFF808080u);
    EXPECT_EQ(At(pixels, 10, 0), 0xFFFF0000u);
    EXPECT_EQ(At(pixels, 11, 0), 0xFF00FF00u);
    EXPECT_EQ(At(pixels, 10, 1), 0xFF0000FFu);
    EXPECT_EQ(At(pixels, 11, 1), 0xFF101010u);  // alpha bit clear: dropped by the alpha test
}

// Loaders fill textures on their own threads; the render thread uploads them when drawn, and
// again after they changed.
TEST(GlPixels, TextureFilledOnAnotherThreadIsUploadedWhenDrawnAndAfterChanges) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    TextureRef texture;
    std::thread loader([&] { texture = MakeArgbTexture(1, 1, {0xFF123456u}); });
    loader.join();
    auto draw = [&] {
        EXPECT_TRUE(device.BeginScene());
        SetGameDefaults(device);
        device.Clear(kClearTarget | kClearZBuffer, 0xFF000000u, 1.0f, 0);
        device.SetTexture(0, texture);
        DrawScreenQuad(device, ScreenQuad(5, 5, 6, 6, 0xFFFFFFFFu));
        device.EndScene();
        return Frame(device);
    };
    EXPECT_EQ(At(draw(), 5, 5), 0xFF123456u);
    std::thread changer([&] {
        *reinterpret_cast<uint32_t*>(texture->Lock()) = 0xFF654321u;
        texture->Unlock();
    });
    changer.join();
    EXPECT_EQ(At(draw(), 5, 5), 0xFF654321u);
}

// Wrap repeats the texture across u 0..2; clamp stretches its edge texel.
TEST(GlPixels, AddressModesWrapAndClamp) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    auto texture = MakeArgbTexture(2, 1, {0xFFFF0000u, 0xFF0000FFu});
    ASSERT_TRUE(device.BeginScene());
    SetGameDefaults(device);
    device.Clear(kClearTarget | kClearZBuffer, 0xFF000000u, 1.0f, 0);
    device.SetTexture(0, texture);
    device.SetSamplerState(0, kSampAddressU, kAddressWrap);
    DrawScreenQuad(device, ScreenQuad(0, 0, 4, 1, 0xFFFFFFFFu, 0, 0, 2, 1));
    device.SetSamplerState(0, kSampAddressU, kAddressClamp);
    DrawScreenQuad(device, ScreenQuad(0, 1, 4, 2, 0xFFFFFFFFu, 0, 0, 2, 1));
    device.EndScene();
    const auto pixels = Frame(device);
    const uint32_t wrapRow[] = {0xFFFF0000u, 0xFF0000FFu, 0xFFFF0000u, 0xFF0000FFu};
    const uint32_t clampRow[] = {0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(At(pixels, x, 0), wrapRow[x]) << x;
        EXPECT_EQ(At(pixels, x, 1), clampRow[x]) << x;
    }
}

// The render thread still holds a frame: the device refuses the next scene rather than wait.
// A menu that stands still but for a few turning gears, drawn the way the backend saves work:
// each frame after the first is replayed only inside the rectangles its gears covered and cover
// now. Every pixel must be the one a whole redraw of the same frame gives.
TEST(GlPixels, AFrameRedrawnOnlyWhereItsTurningPartsMovedMatchesAWholeRedraw) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    std::vector<uint32_t> gradient(64 * 64);
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 64; ++x)
            gradient[y * 64 + x] = 0xFF000000u | (x * 4) << 16 | (y * 4) << 8 | ((x + y) * 2);
    auto backdrop = MakeArgbTexture(64, 64, gradient);
    // A gear: an opaque disc with a clear surround and a half-clear rim.
    std::vector<uint32_t> disc(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int d = (x - 16) * (x - 16) + (y - 16) * (y - 16);
            disc[static_cast<size_t>(y) * 32 + x] = d < 144 ? 0xFFE0C060u : d < 225 ? 0x80A0A0B0u : 0x00000000u;
        }
    auto gear = MakeArgbTexture(32, 32, disc);
    auto drawFrame = [&](float angle, uint32_t clearColour) {
        ASSERT_TRUE(device.BeginScene());
        SetGameDefaults(device);
        device.Clear(kClearTarget | kClearZBuffer, clearColour, 1.0f, 0);
        device.SetSamplerState(0, kSampMagFilter, kFilterLinear);
        device.SetSamplerState(0, kSampMinFilter, kFilterLinear);
        device.SetTexture(0, backdrop);
        DrawScreenQuad(device, ScreenQuad(0, 0, 640, 480, 0xFFFFFFFFu));
        device.SetTexture(0, nullptr);
        DrawScreenQuad(device, ScreenQuad(40, 60, 600, 420, 0x80203040u));  // a half-clear panel
        device.SetTexture(0, gear);
        // Gears turning at two corners and a small one beside a row, each a rotated quad.
        const float places[][3] = {{20, 20, 60}, {600, 440, 90}, {320, 240, 24}};
        for (const auto& [cx, cy, size] : places) {
            std::array<Vertex, 4> quad{};
            const float corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
            for (int i = 0; i < 4; ++i) {
                const float x = corners[i][0] * size / 2, y = corners[i][1] * size / 2;
                quad[i] = {cx + x * std::cos(angle) - y * std::sin(angle) - 0.5f,
                           cy + x * std::sin(angle) + y * std::cos(angle) - 0.5f,
                           0.5f,
                           1,
                           0xFFFFFFFFu,
                           corners[i][0] > 0 ? 1.0f : 0.0f,
                           corners[i][1] > 0 ? 1.0f : 0.0f};
            }
            DrawScreenQuad(device, quad);
        }
        device.SetRenderState(kRsDestBlend, kBlendOne);  // a glowing bar over the lower gear, added
        device.SetTexture(0, nullptr);
        DrawScreenQuad(device, ScreenQuad(560, 430, 640, 450, 0xFF402010u));
        device.SetRenderState(kRsDestBlend, kBlendInvSrcAlpha);
        device.EndScene();
    };
    drawFrame(0.0f, 0xFF000000u);
    Frame(device);
    for (int step = 1; step <= 6; ++step) {
        const float angle = 0.17f * static_cast<float>(step);
        StartCountingGlCalls();
        drawFrame(angle, 0xFF000000u);
        const auto partly = Frame(device);
        const uint64_t partDraws = GlCallsCounted().draws;
        // A frame that differs in its clear colour is drawn whole; the same frame again after it too.
        drawFrame(angle, 0xFF010101u);
        Frame(device);
        StartCountingGlCalls();
        drawFrame(angle, 0xFF000000u);
        const auto whole = Frame(device);
        const uint64_t wholeDraws = GlCallsCounted().draws;
        StopCountingGlCalls();
        EXPECT_GT(partDraws, wholeDraws) << "step " << step << ": the frame was replayed once per rectangle";
        int wrong = 0;
        for (size_t i = 0; i < whole.size(); ++i)
            wrong += partly[i] != whole[i];
        EXPECT_EQ(wrong, 0) << "step " << step;
    }
}

TEST(GlPixels, BeginSceneNeverWaitsForTheRenderThread) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    ASSERT_TRUE(device.BeginScene());
    device.Clear(kClearTarget, 0xFF000000u, 1.0f, 0);
    for (int i = 0; i < 2000; ++i)
        DrawScreenQuad(device, ScreenQuad(0, 0, 640, 480, 0x01010101u));
    device.EndScene();
    ASSERT_TRUE(device.Present());
    // Either the frame is already done or the scene is refused; it never blocks.
    if (device.BeginScene())
        device.EndScene();
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device.ReadBackBuffer(pixels));
    EXPECT_TRUE(device.BeginScene());
    device.EndScene();
}

}  // namespace
