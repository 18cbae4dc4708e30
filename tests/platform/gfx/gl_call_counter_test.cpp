// The OpenGL call counter the drawn benchmarks report: it counts the calls of the frames drawn
// while it is on, its draw calls among them, and nothing once it is off.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/gfx/gl/gl_call_counter.h"
#include "support/gl_test_device.h"

using namespace platform::gfx;

namespace {

struct ColourVertex {
    float x, y, z, rhw;
    uint32_t color;
};

// Two quads in two blend modes (which no backend draws as one), in a colour of the frame's own
// over a clear of its own: a frame that repeats the last would not be drawn again, and one that
// differs only in its quads would be drawn only where they are.
void DrawFrame(Device& device, uint32_t color) {
    ASSERT_TRUE(device.BeginScene());
    device.Clear(kClearTarget, color, 1.0f, 0);
    device.SetRenderState(kRsZEnable, 0);
    device.SetRenderState(kRsCullMode, kCullNone);
    device.SetRenderState(kRsAlphaBlendEnable, 1);
    device.SetFvf(kFvfXyzrhw | kFvfDiffuse);
    for (const uint32_t destBlend : {kBlendInvSrcAlpha, kBlendOne}) {
        device.SetRenderState(kRsSrcBlend, kBlendSrcAlpha);
        device.SetRenderState(kRsDestBlend, destBlend);
        const float left = destBlend == kBlendOne ? 100.0f : 10.0f;
        const std::array<ColourVertex, 4> quad = {{{left, 10, 0.5f, 1, color},
                                             {left + 50, 10, 0.5f, 1, color},
                                             {left, 60, 0.5f, 1, color},
                                             {left + 50, 60, 0.5f, 1, color}}};
        device.DrawPrimitiveUp(PrimitiveType::TriangleStrip, 2, quad.data(), sizeof(ColourVertex));
    }
    device.EndScene();
    ASSERT_TRUE(device.Present());
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(device.ReadBackBuffer(pixels));  // waits until the frame is drawn
}

TEST(GlCallCounter, CountsTheCallsOfTheFramesDrawnWhileOnAndNothingOnceOff) {
    SKYVAULT_REQUIRE_GL(gl);
    Device& device = *gl.device;
    // Every call the frame makes is made once before counting starts.
    DrawFrame(device, 0xFFFF0000u);
    StartCountingGlCalls();
    DrawFrame(device, 0xFF00FF00u);
    const GlCallCount one = GlCallsCounted();
    EXPECT_EQ(one.draws, 2u);
    EXPECT_GT(one.calls, one.draws);
    DrawFrame(device, 0xFF0000FFu);
    StopCountingGlCalls();
    const GlCallCount two = GlCallsCounted();
    EXPECT_EQ(two.draws, 2 * one.draws);
    DrawFrame(device, 0xFFFFFFFFu);
    EXPECT_EQ(GlCallsCounted().calls, two.calls);
    EXPECT_EQ(GlCallsCounted().draws, two.draws);
    StartCountingGlCalls();
    EXPECT_EQ(GlCallsCounted().calls, 0u);
    StopCountingGlCalls();
}

}  // namespace
