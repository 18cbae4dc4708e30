#pragma once

#include <memory>
#include <string>

#include "platform/gfx/backend.h"

namespace platform {
class Window;
}

namespace platform::gfx {

// Starts a render thread that owns an OpenGL 3.3 core context on the window; null with the
// reason when no such context can be made.
std::unique_ptr<Backend> CreateGlBackend(Window& window, bool vsync, std::string* error);

}  // namespace platform::gfx
