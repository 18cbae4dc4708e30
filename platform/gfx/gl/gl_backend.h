#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gfx/backend.h"
#include "platform/gfx/gl/gl_frame_plan.h"

namespace platform {
class Window;
}

namespace platform::gfx {

// Starts a render thread that owns an OpenGL 3.3 core context on the window; null with the
// reason when no such context can be made.
std::unique_ptr<Backend> CreateGlBackend(Window& window, bool vsync, std::string* error);

// Whether OpenGL backends plan each frame before replaying it (see FramePlanner): on, unless the
// environment sets SKYVAULT_GL_UNPLANNED, for comparisons of the two (tests, benchmarks). Takes
// effect from the next frame drawn.
void SetGlFramePlanning(bool on);
bool GlFramePlanning();
// What planning did to the last frame an OpenGL backend drew (all zero when it was not planned).
FramePlanCounts LastGlFramePlanCounts();
// Frames an OpenGL backend has shown in parts so far (GlWindowPresenter), for tests.
uint64_t GlFramesShownInParts();

}  // namespace platform::gfx
