/*
 * Keeps one flag under a mutex: Signal sets it, and a successful wait clears it before releasing
 * the lock, so one signal lets one waiter through.
 */
#include "platform/os/event.h"

#include <chrono>

namespace platform {

void AutoResetEvent::Signal() {
    {
        std::lock_guard lock(mutex_);
        signalled_ = true;
    }
    // Notifying after the unlock lets the woken thread take the mutex at once.
    condition_.notify_one();
}

void AutoResetEvent::Wait() {
    std::unique_lock lock(mutex_);
    condition_.wait(lock, [this] { return signalled_; });
    signalled_ = false;
}

bool AutoResetEvent::WaitFor(uint32_t milliseconds) {
    std::unique_lock lock(mutex_);
    if (!condition_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return signalled_; }))
        return false;
    signalled_ = false;
    return true;
}

void AutoResetEvent::Reset() {
    std::lock_guard lock(mutex_);
    signalled_ = false;
}

}  // namespace platform
