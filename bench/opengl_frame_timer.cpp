/*
 * Opens an OpenGL device on a hidden window and times how long its backend takes to draw one
 * recorded command list. The timing function draws the frame three times before the clock matters:
 * twice to warm up and once to count the GL calls. The timed loop follows, then the counters and,
 * on request, a picture of the last frame. The device is released at the end, while the window it
 * was made on still exists.
 */
#include "bench/opengl_frame_timer.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/gfx/graphics_device.h"
#include "engine/gfx/texture_manager.h"
#include "platform/gfx/backend.h"
#include "platform/gfx/device.h"
#include "platform/gfx/gfx_types.h"
#include "platform/gfx/gl/gl_call_counter.h"
#include "platform/window/window.h"

namespace {

// Writes the pixels as a binary PPM of the back buffer's size, so the vector has to hold that many
// pixels. Alpha is dropped: 0xFF102030 becomes the bytes 10 20 30. If the file cannot be opened,
// no picture is written.
void WritePpm(const char* path, const std::vector<uint32_t>& argb) {
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr)
        return;
    std::fprintf(out, "P6\n%d %d\n255\n", platform::gfx::kBackBufferWidth, platform::gfx::kBackBufferHeight);
    for (const uint32_t pixel : argb) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, out);
    }
    std::fclose(out);
}

}  // namespace

std::unique_ptr<platform::Window> OpenHiddenOpenGlDevice(benchmark::State& state) {
    // This has to come before the window is created, when SDL chooses its video driver. The final
    // 0 keeps a driver already set in the environment.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::Window::Options options;
    options.visible = false;
    std::string error;
    auto window = platform::Window::Create(options, &error);
    if (!window || !GraphicsDevice::Create(640, 480, window.get(), false)) {
        state.SkipWithError(("no OpenGL device: " + error).c_str());
        return nullptr;
    }
    return window;
}

bool TimeFrameDrawnOpenGl(benchmark::State& state, const platform::gfx::CommandList& recorded) {
    const std::unique_ptr<platform::Window> window = OpenHiddenOpenGlDevice(state);
    if (!window)
        return false;
    platform::gfx::Backend& backend = GraphicsDevice::Device()->GetBackend();
    platform::gfx::CommandList frame;
    uint32_t drawn = 0;
    // The backend skips a frame that repeats the one it drew: each repetition ends with a setting
    // of a render state the device does not have (ignored), odd and even apart.
    const auto prepare = [&] {
        // Starting again from the recorded list drops the previous mark, so each submitted frame
        // has exactly one extra command.
        frame = recorded;
        platform::gfx::Command mark;
        mark.op = platform::gfx::Op::SetRenderState;
        mark.a = ~0u;
        // The counter is raised first, so the marks run 1, 0, 1, 0 and no two frames in a row are
        // equal.
        mark.b = ++drawn & 1;
        frame.commands.push_back(mark);
    };
    const auto draw = [&] {
        // Submit returns false when it does not take the frame, so it is retried; the second loop
        // then waits for the drawing itself, which makes the measured time cover both.
        while (!backend.Submit(frame))
            std::this_thread::yield();
        while (backend.IsBusy())
            std::this_thread::yield();
    };
    // The GL calls of one drawing, counted once the frame's textures are uploaded and every call
    // it makes has been made before.
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        prepare();
        draw();
    }
    prepare();
    platform::gfx::StartCountingGlCalls();
    draw();
    platform::gfx::StopCountingGlCalls();
    const platform::gfx::GlCallCount calls = platform::gfx::GlCallsCounted();
    for (auto _ : state) {
        // Copying the command list is preparation, not drawing, so the clock stands still
        // meanwhile.
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        draw();
    }
    state.counters["gl_calls"] = static_cast<double>(calls.calls);
    state.counters["gl_draws"] = static_cast<double>(calls.draws);
    // SKYVAULT_BENCH_PICTURE=<file.ppm>: the frame as drawn, to look at.
    if (const char* picture = std::getenv("SKYVAULT_BENCH_PICTURE")) {
        std::vector<uint32_t> argb;
        if (backend.ReadBackBuffer(argb))
            WritePpm(picture, argb);
    }
    // The texture bindings belong to the device about to go, so they are forgotten before it is
    // released.
    CTextureManagerInstance.ForgetBindings();
    GraphicsDevice::Release();
    return true;
}
