#include "gl_test_device.h"


namespace test_support {

GlTestDevice GlTestDevice::Make() {
    GlTestDevice result;
    platform::Window::Options options;
    options.caption = "Skyvault test";
    options.visible = false;
    result.window = platform::Window::Create(options, &result.failure);
    if (!result.window)
        return result;
    platform::gfx::DeviceParams params;
    params.window = result.window.get();
    params.kind = platform::gfx::BackendKind::OpenGL;
    result.device = platform::gfx::Device::Create(params, &result.failure);
    return result;
}

}  // namespace test_support

// The GL driver stack (SDL's EGL set-up, Mesa) keeps allocations for the life of the process
// that LeakSanitizer cannot see the owners of; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\nleak:libEGL\nleak:libEGL_mesa\nleak:libgallium\nleak:swrast_dri\nleak:libLLVM\nleak:"
           "libglapi\n";
}
