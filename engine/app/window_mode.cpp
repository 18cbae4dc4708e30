/*
 * Forwards window-mode calls to the installed handler. Each call copies its callback under the
 * lock and runs it after unlocking, so a callback may use these functions itself without
 * deadlocking.
 */
#include "engine/app/window_mode.h"

#include <mutex>

namespace {
std::mutex handlerMutex;
WindowModeHandler handler;
}  // namespace

void RequestFullScreen(bool fullScreen) {
    std::function<void(bool)> request;
    {
        std::lock_guard lock(handlerMutex);
        request = handler.request;
    }
    if (request)
        request(fullScreen);
}

bool IsFullScreen() {
    std::function<bool()> query;
    {
        std::lock_guard lock(handlerMutex);
        query = handler.isFullScreen;
    }
    return query ? query() : false;
}

void SetWindowModeHandler(WindowModeHandler newHandler) {
    std::lock_guard lock(handlerMutex);
    handler = std::move(newHandler);
}
