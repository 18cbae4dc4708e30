/*
 * A mutex-guarded flag and a condition variable let one thread cut short another's timed wait on
 * the system clock.
 */
#include "net/net_clock.h"

#include <chrono>

#include "platform/os/clock.h"

bool StopSignal::WaitFor(uint32_t milliseconds) {
    std::unique_lock lock(mutex_);
    // The predicate is tested before sleeping and after each wake-up, so an earlier raise returns
    // at once and a spurious wake-up doesn't.
    return condition_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return raised_; });
}

void StopSignal::Raise() {
    {
        std::lock_guard lock(mutex_);
        raised_ = true;
    }
    condition_.notify_all();
}

void StopSignal::Clear() {
    std::lock_guard lock(mutex_);
    // Until this runs, a raised signal ends every later wait immediately.
    raised_ = false;
}

bool StopSignal::IsRaised() {
    std::lock_guard lock(mutex_);
    return raised_;
}

uint32_t SystemNetClock::NowMs() {
    return static_cast<uint32_t>(platform::MonotonicMs());
}

void SystemNetClock::Wait(uint32_t milliseconds, StopSignal& stop) {
    stop.WaitFor(milliseconds);
}

SystemNetClock& SystemNetClock::Instance() {
    static SystemNetClock clock;
    return clock;
}
