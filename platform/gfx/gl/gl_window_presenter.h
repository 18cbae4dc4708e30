#pragma once

#include <vector>

#include "platform/gfx/repeated_frame.h"

struct SDL_Window;

namespace platform::gfx {

class GlExecutor;

// Shows the back buffer in the window, on the render thread with the context current.
//
// A software renderer draws every pixel it copies, and copying the whole back buffer into the
// window and showing it cost more than drawing a menu whose gears turn. Where the renderer is one
// and the window system can show part of the window's back buffer without swapping it (GLX with
// GLX_MESA_copy_sub_buffer), a window of the back buffer's own size is shown that way, not swapped:
// its back buffer keeps the picture shown last, and a frame that changed only inside a few
// rectangles is copied and shown only there. A window that has just changed size or shows the
// picture scaled is swapped, and on other renderers every frame is copied whole and swapped in, as
// a hardware driver wants.
class GlWindowPresenter {
public:
    using Region = RepeatedFrameCheck::Region;

    explicit GlWindowPresenter(SDL_Window* window);

    // Shows the whole back buffer in a drawable of the given size.
    void ShowWhole(GlExecutor& executor, int drawableWidth, int drawableHeight);
    // Shows a frame that differs from the one shown last only inside `regions` (back-buffer
    // pixels): true when shown only there, false when shown whole (the window cannot show a part).
    bool ShowRegions(GlExecutor& executor, int drawableWidth, int drawableHeight, const std::vector<Region>& regions);

private:
    // True where the window can show part of its back buffer.
    bool ShowsParts() const { return display_ != nullptr; }
    // Shows the rectangle of the window's back buffer (pixels from the bottom left).
    void ShowPart(int x, int y, int width, int height);

    SDL_Window* window_;
    void* display_ = nullptr;     // the X display (Display*) where frames are shown in parts
    unsigned long drawable_ = 0;  // the window's GLX drawable
    // The drawable size of the frame shown last.
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    // The window's back buffer holds the whole picture shown last, unscaled.
    bool holdsPicture_ = false;
};

}  // namespace platform::gfx
