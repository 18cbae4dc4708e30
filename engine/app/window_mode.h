#pragma once

#include <functional>

// Requests to switch between window and full screen, as the front end's settings ask at start-up
// and shut-down. The application frame performs them on the main thread; without one (tests,
// headless runs) they do nothing.
void RequestFullScreen(bool fullScreen);
bool IsFullScreen();

// The application installs what carries the requests out.
struct WindowModeHandler {
    std::function<void(bool fullScreen)> request;
    std::function<bool()> isFullScreen;
};
void SetWindowModeHandler(WindowModeHandler handler);
