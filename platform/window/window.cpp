#include "platform/window/window.h"

#include <SDL.h>

#include <cstring>

#include "platform/os/message_box.h"
#include "platform/window/event_listeners.h"

namespace platform {

namespace {

// The video subsystem is started once and kept for the process: the GL drivers it loads stay
// loaded (unloading and reloading them per window costs time and leaves their allocations
// unaccounted for).
bool AcquireVideo(std::string* error) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error)
            *error = std::string("no video device: ") + SDL_GetError();
        return false;
    }
    // One reference of our own keeps the GL library from being unloaded with each window.
    SDL_GL_LoadLibrary(nullptr);
    return true;
}

void ShowDialogOrLog(const std::string& text, const std::string& caption) {
    if (HasDisplay() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr) == 0)
        return;
    ReportUnshownMessage(text, caption);
}

}  // namespace

bool HasDisplay() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)
        return false;
    return SDL_GetNumVideoDisplays() > 0;
}

std::unique_ptr<Window> Window::Create(const Options& options, std::string* error) {
    if (!AcquireVideo(error))
        return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    SDL_Window* native = SDL_CreateWindow(options.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!native) {
        if (error)
            *error = std::string("cannot create the window: ") + SDL_GetError();
        return nullptr;
    }
    // A fighting game is played without touching the mouse or keyboard for minutes.
    SDL_DisableScreenSaver();
    std::unique_ptr<Window> window(new Window());
    window->native_ = native;
    window->UpdateDrawableSize();
    SetMessageBoxSink(ShowDialogOrLog);
    return window;
}

Window::~Window() {
    SetMessageBoxSink({});
    SDL_DestroyWindow(static_cast<SDL_Window*>(native_));
}

void Window::RequestClose() {
    closeRequested_ = true;
    if (closeHandler_)
        closeHandler_();
}

void Window::UpdateDrawableSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(native_), &width, &height);
    drawableSize_ = static_cast<uint64_t>(static_cast<uint32_t>(width)) << 32 | static_cast<uint32_t>(height);
}

void Window::DrawableSize(int& width, int& height) const {
    const uint64_t size = drawableSize_;
    width = static_cast<int>(size >> 32);
    height = static_cast<int>(size & 0xFFFFFFFFu);
}

void Window::PumpEvents() {
    SDL_Event event;
    const Uint32 ownId = SDL_GetWindowID(static_cast<SDL_Window*>(native_));
    while (SDL_PollEvent(&event)) {
        DispatchEvent(event);
        switch (event.type) {
            case SDL_QUIT:
                RequestClose();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.windowID != ownId)
                    break;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    focused_ = true;
                else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    focused_ = false;
                else if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                    RequestClose();
                // The window reaches its full-screen (or restored) size only after the request, when
                // the display server has done it: the picture is fitted to the size it has now.
                else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    UpdateDrawableSize();
                break;
            case SDL_KEYDOWN:
                if ((event.key.keysym.mod & KMOD_ALT) == 0 || event.key.repeat)
                    break;
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                    if (toggleHandler_)
                        toggleHandler_();
                } else if (event.key.keysym.sym == SDLK_F4) {
                    RequestClose();
                }
                break;
            default:
                break;
        }
    }
}

// Full screen is a borderless window over the whole display rather than the display server's
// full-screen state: that state needs a window manager to resize the window, and without one the
// window kept its size while the picture was scaled for the display, enlarged and cut off.
bool Window::SetFullscreen(bool fullscreen) {
    auto* native = static_cast<SDL_Window*>(native_);
    if (fullscreen) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(native), &bounds) != 0)
            return false;
        SDL_GetWindowSize(native, &windowedWidth_, &windowedHeight_);
        SDL_SetWindowBordered(native, SDL_FALSE);
        SDL_SetWindowPosition(native, bounds.x, bounds.y);
        SDL_SetWindowSize(native, bounds.w, bounds.h);
        SDL_RaiseWindow(native);
    } else {
        SDL_SetWindowBordered(native, SDL_TRUE);
        SDL_SetWindowSize(native, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(native, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    fullscreen_ = fullscreen;
    UpdateDrawableSize();
    return true;
}

void Window::SetCaption(const std::string& caption) {
    SDL_SetWindowTitle(static_cast<SDL_Window*>(native_), caption.c_str());
}

void Window::ShowCursor(bool show) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void Window::Hide() {
    SDL_HideWindow(static_cast<SDL_Window*>(native_));
}

bool SetClipboardText(const std::string& text) {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace platform
