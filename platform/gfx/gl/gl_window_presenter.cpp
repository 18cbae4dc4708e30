#include "platform/gfx/gl/gl_window_presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <cstring>

#include "platform/gfx/gl/gl_executor.h"

namespace platform::gfx {

namespace {

bool SoftwareRenderer() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
}

}  // namespace

GlWindowPresenter::GlWindowPresenter(SDL_Window* window) : window_(window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SoftwareRenderer() || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* display = info.info.x11.display;
    // SDL may have made the context through EGL on X11 too.
    if (!display || !epoxy_has_glx(display) || !glXGetCurrentContext() ||
        !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer"))
        return;
    display_ = display;
    drawable_ = glXGetCurrentDrawable();
}

void GlWindowPresenter::ShowPart(int x, int y, int width, int height) {
    glXCopySubBufferMESA(static_cast<Display*>(display_), drawable_, x, y, width, height);
}

void GlWindowPresenter::ShowWhole(GlExecutor& executor, int drawableWidth, int drawableHeight) {
    executor.BlitToWindow(drawableWidth, drawableHeight);
    // The window system learns a new size of the window only from a swap: a window that has just
    // changed size, or that shows the picture scaled (full screen), is swapped, and its back
    // buffer then holds nothing known.
    const bool unscaled = drawableWidth == kBackBufferWidth && drawableHeight == kBackBufferHeight;
    const bool sameSize = drawableWidth == shownWidth_ && drawableHeight == shownHeight_;
    shownWidth_ = drawableWidth;
    shownHeight_ = drawableHeight;
    holdsPicture_ = ShowsParts() && unscaled && sameSize;
    if (holdsPicture_)
        ShowPart(0, 0, drawableWidth, drawableHeight);
    else
        SDL_GL_SwapWindow(window_);
}

bool GlWindowPresenter::ShowRegions(GlExecutor& executor, int drawableWidth, int drawableHeight,
                                    const std::vector<Region>& regions) {
    if (!holdsPicture_ || drawableWidth != shownWidth_ || drawableHeight != shownHeight_) {
        ShowWhole(executor, drawableWidth, drawableHeight);
        return false;
    }
    executor.BlitRegionsToWindow(regions);
    for (const Region& region : regions)
        ShowPart(region.left, kBackBufferHeight - region.bottom, region.right - region.left,
                 region.bottom - region.top);
    return true;
}

}  // namespace platform::gfx
