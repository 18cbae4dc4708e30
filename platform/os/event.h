#pragma once

#include <cstdint>
#include <condition_variable>
#include <mutex>

namespace platform {

// An auto-reset event: Signal wakes one waiter, or stays set until the next wait takes it.
// A signal holds at most one wake-up.
class AutoResetEvent {
public:
    void Signal();
    void Wait();
    // True when signalled within the time, false on time-out.
    bool WaitFor(uint32_t milliseconds);
    // Clears a pending signal without waiting.
    void Reset();

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    bool signalled_ = false;
};

}  // namespace platform
