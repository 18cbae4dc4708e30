/*
 * Paces threads by signalling one auto-reset event per registered client. The clock thread sleeps
 * one period, then Tick signals the events under the lock that also guards registration. The
 * event's address serves as the client's key.
 */
#include "engine/app/frame_clock.h"

#include <algorithm>

FrameClock::FrameClock(Mode mode) {
    if (mode == Mode::RealTime) {
        thread_.Start(&FrameClock::ThreadProc, this);
        thread_.SetPriority(platform::ThreadPriority::TimeCritical);
    }
}

FrameClock::~FrameClock() {
    running_.store(false);
    stopSignal_.Signal();
    thread_.Join();
    // Taken only after the join: the clock thread needs this lock in Tick, so joining while
    // holding it could deadlock.
    CScopedLock guard(lock_);
    for (auto& event : events_)
        event->Signal();
    events_.clear();
}

FrameClock::Key FrameClock::Register() {
    CScopedLock guard(lock_);
    events_.push_back(std::make_unique<platform::AutoResetEvent>());
    return events_.back().get();
}

bool FrameClock::Unregister(Key key) {
    CScopedLock guard(lock_);
    auto found = std::find_if(events_.begin(), events_.end(), [key](const auto& event) { return event.get() == key; });
    if (found == events_.end())
        return false;
    (*found)->Signal();
    // A waiter may still be inside Wait on this event: keep the object alive until the clock
    // goes, so that its wake-up never touches freed memory.
    retired_.push_back(std::move(*found));
    events_.erase(found);
    return true;
}

void FrameClock::Wait(Key key) {
    if (!lock_.TryEnter())
        return;
    bool found = std::any_of(events_.begin(), events_.end(), [key](const auto& event) { return event.get() == key; });
    // Released before sleeping, because Tick cannot signal the event while another thread holds
    // the lock.
    lock_.Leave();
    if (found)
        key->Wait();
}

void FrameClock::Tick() {
    CScopedLock guard(lock_);
    for (auto& event : events_)
        event->Signal();
}

void FrameClock::ThreadProc(void* self) {
    auto* clock = static_cast<FrameClock*>(self);
    while (clock->running_.load()) {
        // The period is a timed wait on the stop signal, so the destructor can cut it short.
        clock->stopSignal_.WaitFor(clock->period_);
        if (!clock->running_.load())
            break;
        clock->Tick();
    }
}

FrameClock& GetFrameClock() {
    static FrameClock clock(FrameClock::Mode::RealTime);
    return clock;
}
