#pragma once

#include <memory>
#include <string>

#include "platform/gfx/device.h"
#include "platform/window/window.h"
#include "support/running_in_ci.h"

namespace test_support {

// A hidden window with an OpenGL device on it, for pixel tests (SDL's offscreen driver gives a
// real GL context without a display).
struct GlTestDevice {
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::gfx::Device> device;
    std::string failure;  // why no device could be made

    static GlTestDevice Make();
    explicit operator bool() const { return device != nullptr; }
};

}  // namespace test_support

// Opens a GL test device into `var`; without a GL context the test fails in CI and is skipped
// elsewhere, with the reason.
#define SKYVAULT_REQUIRE_GL(var)                                                                    \
    auto var = ::test_support::GlTestDevice::Make();                                                \
    if (!var) {                                                                                     \
        if (::test_support::RunningInCi())                                                          \
            FAIL() << "no OpenGL 3.3 context: " << var.failure;                                     \
        GTEST_SKIP() << "no OpenGL 3.3 context (install the Mesa EGL/GL drivers): " << var.failure; \
    }
