#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

// A flag that ends the timed waits of the transport's threads at once when it is raised.
class StopSignal {
public:
    // Waits up to the time; true when the signal was raised (before or during the wait).
    bool WaitFor(uint32_t milliseconds);
    void Raise();
    void Clear();
    bool IsRaised();

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    bool raised_ = false;
};

// The transport's time: a millisecond count that may wrap (as the 32-bit system tick does) and
// the timed waits of its keep-alive and connect threads. Tests give a transport a clock of their
// own to run those timings without waiting them out.
class NetClock {
public:
    virtual ~NetClock() = default;
    virtual uint32_t NowMs() = 0;
    // Waits the time, or less when `stop` is raised.
    virtual void Wait(uint32_t milliseconds, StopSignal& stop) = 0;
};

// The monotonic clock of the machine, truncated to 32 bits.
class SystemNetClock : public NetClock {
public:
    uint32_t NowMs() override;
    void Wait(uint32_t milliseconds, StopSignal& stop) override;

    static SystemNetClock& Instance();
};
