#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// The program's one window. Create it and pump its events on the main thread; the render
// thread draws into it.
class Window {
public:
    struct Options {
        // The display title followed by the version, as the program shows it.
        std::string caption = "Skyvault Ver1.10(beta)";
        int width = 640;
        int height = 480;
        bool visible = true;
    };

    // Null with a reason when there is no video device.
    static std::unique_ptr<Window> Create(const Options& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes every waiting event, hands each to the registered event listeners, and handles
    // focus, close and Alt+Enter. Main thread only.
    void PumpEvents();

    bool CloseRequested() const { return closeRequested_; }
    bool HasFocus() const { return focused_; }
    bool IsFullscreen() const { return fullscreen_; }
    // The size in pixels the picture is drawn into; kept by the main thread, read by the render
    // thread (which must not ask the window system itself).
    void DrawableSize(int& width, int& height) const;
    // Shows the window full screen (the 640 x 480 picture scaled with its aspect kept) or as a
    // window of its own size. Main thread only; false when the system refused.
    bool SetFullscreen(bool fullscreen);
    void SetCaption(const std::string& caption);
    void ShowCursor(bool show);
    void Hide();

    // Alt+Enter: the owner decides whether to toggle (the device must follow).
    void SetFullscreenToggleHandler(std::function<void()> handler) { toggleHandler_ = std::move(handler); }
    // The window was asked to close (close button, Alt+F4, quit event).
    void SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    // The system window for the platform layer's own use (an SDL_Window).
    void* NativeHandle() const { return native_; }

private:
    Window() = default;
    void RequestClose();
    void UpdateDrawableSize();

    void* native_ = nullptr;
    std::atomic<bool> closeRequested_{false};
    std::atomic<bool> focused_{true};
    std::atomic<bool> fullscreen_{false};
    int windowedWidth_ = 640;
    int windowedHeight_ = 480;
    std::atomic<uint64_t> drawableSize_{0};  // width << 32 | height
    std::function<void()> toggleHandler_;
    std::function<void()> closeHandler_;
};

// True when message boxes can be shown as dialogs (a real display, not the offscreen or dummy
// video driver).
bool HasDisplay();

// Puts UTF-8 text on the clipboard (reading it: platform/window/clipboard.h); false without a
// video device.
bool SetClipboardText(const std::string& text);

}  // namespace platform
