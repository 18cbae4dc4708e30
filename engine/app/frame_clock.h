#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/critical_section.h"
#include "engine/app/thread.h"
#include "platform/os/event.h"

// The 16 ms clock that paces the game thread. Every tick signals each registered auto-reset
// event once, in registration order. The period runs from the end of one signalling pass to the
// start of the next wait, so lateness is not made up later; a client that missed one tick finds
// its event signalled and runs one frame at once, more missed ticks are not made up.
class FrameClock {
public:
    using Key = platform::AutoResetEvent*;
    enum class Mode { RealTime, Manual };

    static constexpr uint32_t kPeriodMs = 16;

    // RealTime starts the clock thread at time-critical priority; Manual starts no thread and
    // ticks only when Tick is called (tests step it without real time).
    explicit FrameClock(Mode mode = Mode::RealTime);
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    Key Register();
    // Signals the key's event (so that a thread still waiting wakes), then forgets it.
    // False when the key is not registered.
    bool Unregister(Key key);
    // Waits for the key's next tick. Returns at once when the clock's lock is busy or the key is
    // not registered.
    void Wait(Key key);

    // One signalling pass, as the clock thread does every period.
    void Tick();

    uint32_t PeriodMs() const { return period_; }
    // The lock the clock thread holds while it signals.
    CCriticalSection& Lock() { return lock_; }

private:
    static void ThreadProc(void* self);

    CCriticalSection lock_;
    CThread thread_;
    uint32_t period_ = kPeriodMs;
    std::vector<std::unique_ptr<platform::AutoResetEvent>> events_;
    std::vector<std::unique_ptr<platform::AutoResetEvent>> retired_;
    std::atomic<bool> running_{true};
    platform::AutoResetEvent stopSignal_;
};

// The program's one frame clock, started on first use.
FrameClock& GetFrameClock();
