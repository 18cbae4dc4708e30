#include "gl_test_device.h"

#include <cstdlib>
#include <cstring>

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

bool RunningInCi() {
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

}  // namespace test_support
