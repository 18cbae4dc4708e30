#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Window;
}

namespace test_support {

// What the X screen shows of the window (an SDL window on SDL's X11 video driver), as ARGB, top
// row first, alpha opaque: false with the reason when it cannot be read (another video driver, a
// window not shown). Waits first until the X server has handled every request the program has
// sent it, so that what a render thread showed last is on the screen.
bool ReadShownWindow(const platform::Window& window, int& width, int& height, std::vector<uint32_t>& argb,
                     std::string* why);

}  // namespace test_support
