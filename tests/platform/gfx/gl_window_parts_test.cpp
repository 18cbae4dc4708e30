// The window of a software renderer on X is shown in parts: a frame where only a few things moved
// is copied to the window and shown only where they were and are. What the screen shows must
// still be the whole back buffer, frame after frame. Needs an X display: the end-to-end run
// window_parts gives it one (SDL_VIDEODRIVER=x11); elsewhere the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gfx/device.h"
#include "platform/gfx/gl/gl_backend.h"
#include "platform/window/window.h"
#include "support/screen_vertex.h"
#include "support/x11_window_pixels.h"

using namespace platform::gfx;

namespace {

// A solid quad over the pixels [left, right) x [top, bottom).
void DrawBlock(Device& device, float left, float top, float right, float bottom, uint32_t colour) {
    test_support::DrawScreenQuad(device, test_support::ScreenQuad(left, top, right, bottom, colour));
}

}  // namespace

TEST(GlWindowParts, TheScreenShowsTheWholeBackBufferAfterFramesShownInParts) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::strcmp(driver, "x11") != 0 || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs an X display (the end-to-end run window_parts gives one)";
    std::string failure;
    auto window = platform::Window::Create({}, &failure);
    ASSERT_TRUE(window) << failure;
    DeviceParams params;
    params.window = window.get();
    params.kind = BackendKind::OpenGL;
    auto device = Device::Create(params, &failure);
    ASSERT_TRUE(device) << failure;

    const uint64_t partsBefore = GlFramesShownInParts();
    // Blocks crossing a still backdrop of stripes, one of them half clear, at their own speeds.
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_TRUE(device->BeginScene());
        device->SetRenderState(kRsZEnable, 0);
        device->SetRenderState(kRsZWriteEnable, 0);
        device->SetRenderState(kRsCullMode, kCullNone);
        device->SetRenderState(kRsAlphaBlendEnable, 1);
        device->SetRenderState(kRsSrcBlend, kBlendSrcAlpha);
        device->SetRenderState(kRsDestBlend, kBlendInvSrcAlpha);
        device->Clear(kClearTarget | kClearZBuffer, 0xFF102030u, 1.0f, 0);
        for (int stripe = 0; stripe < 8; ++stripe)
            DrawBlock(*device, 0, stripe * 60.0f, 640, stripe * 60.0f + 30, 0xFF203040u + stripe * 0x00100804u);
        const float step = static_cast<float>(frame);
        DrawBlock(*device, 20 + step * 7, 40, 80 + step * 7, 100, 0xFFE0C060u);
        DrawBlock(*device, 500 - step * 3, 300 + step * 2, 560 - step * 3, 340 + step * 2, 0x80A0F0B0u);
        DrawBlock(*device, 300, 440 - step * 5, 316, 456 - step * 5, 0xFFF04020u);
        device->EndScene();
        ASSERT_TRUE(device->Present());
        // The read waits for the render thread to draw and show the frame.
        std::vector<uint32_t> drawn;
        ASSERT_TRUE(device->ReadBackBuffer(drawn));
        int width = 0;
        int height = 0;
        std::vector<uint32_t> shown;
        ASSERT_TRUE(test_support::ReadShownWindow(*window, width, height, shown, &failure)) << failure;
        ASSERT_EQ(width, kBackBufferWidth);
        ASSERT_EQ(height, kBackBufferHeight);
        int wrong = 0;
        for (size_t i = 0; i < drawn.size(); ++i)
            wrong += shown[i] != drawn[i];
        ASSERT_EQ(wrong, 0) << "frame " << frame << ": pixels the screen shows otherwise than drawn";
    }
    // The software renderer on X shows them in parts (all but the first few, drawn whole).
    EXPECT_GT(GlFramesShownInParts() - partsBefore, 30u);
}
