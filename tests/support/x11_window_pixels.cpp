/*
 * Reads a window's pixels back from the X server over SDL's own connection. Each check that fails
 * gives its reason and returns before the size and pixels are written.
 */
#include "x11_window_pixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/window/window.h"

namespace test_support {

bool ReadShownWindow(const platform::Window& window, int& width, int& height, std::vector<uint32_t>& argb,
                     std::string* why) {
    auto* native = static_cast<SDL_Window*>(window.NativeHandle());
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in first and fails without it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(native, &info) || info.subsystem != SDL_SYSWM_X11) {
        *why = "not a window of SDL's X11 video driver";
        return false;
    }
    Display* display = info.info.x11.display;
    XSync(display, False);
    XWindowAttributes attributes;
    // Checked before XGetImage, which raises an X error on an unmapped window; Xlib's default
    // handler would end the program.
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes) || attributes.map_state != IsViewable) {
        *why = "the window is not shown";
        return false;
    }
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        *why = "the window cannot be read";
        return false;
    }
    width = attributes.width;
    height = attributes.height;
    argb.resize(static_cast<size_t>(width) * height);
    // The OR makes alpha opaque: 0x00102030 becomes 0xFF102030.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            argb[static_cast<size_t>(y) * width + x] = static_cast<uint32_t>(XGetPixel(image, x, y)) | 0xFF000000u;
    XDestroyImage(image);
    return true;
}

}  // namespace test_support
