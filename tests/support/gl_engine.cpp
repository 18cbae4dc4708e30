/*
 * Lends a test's OpenGL window and device to the engine's global graphics objects and undoes this
 * on destruction. The constructor takes both out of the GlTestDevice, which is left empty.
 */
#include "support/gl_engine.h"

#include <gtest/gtest.h>

#include "engine/gfx/graphics_device.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"

namespace test_support {

EngineOnGl::EngineOnGl(GlTestDevice& gl) : window_(std::move(gl.window)) {
    GraphicsDevice::Adopt(std::move(gl.device), window_.get());
    CRendererInstance.ResetToInitialState();
    CTextureManagerInstance.ForgetBindings();
    CRendererInstance.Init();
    // The game's default states, as the scene manager sets them.
    CRendererInstance.SetFilterMode(1);
    CRendererInstance.SetCullMode(1);
    CRendererInstance.SetZMode(0, 0);
    CRendererInstance.SetAlphaMode(1, 1);
    CRendererInstance.SetBlendMode(1);
}

EngineOnGl::~EngineOnGl() {
    // The destructor body runs before window_ is destroyed, so the device is released while its
    // window still exists.
    GraphicsDevice::UnregisterRestore(&CRendererInstance);
    CRendererInstance.ResetToInitialState();
    CTextureManagerInstance.ForgetBindings();
    GraphicsDevice::Release();
}

std::vector<uint32_t> EngineOnGl::Frame() {
    CRendererInstance.SetFramePending(true);
    // EXPECT is used because ASSERT cannot return from a function with a value; after a failure
    // the caller still gets whatever was read.
    EXPECT_TRUE(CRendererInstance.Present());
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(GraphicsDevice::Device()->ReadBackBuffer(pixels));
    return pixels;
}

}  // namespace test_support
