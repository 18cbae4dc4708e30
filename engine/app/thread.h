#pragma once

#include <memory>

#include "platform/os/event.h"
#include "platform/os/thread.h"

// The holder of one thread.
class CThread {
public:
    using Procedure = void (*)(void* parameter);

    CThread() = default;
    ~CThread() { Join(); }
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // Joins any thread still held, then starts `procedure(parameter)` at normal priority.
    // False when no thread could be created; the holder then holds nothing.
    bool Start(Procedure procedure, void* parameter);
    // Raises the held thread to time-critical priority so that an idle thread finishes quickly,
    // waits for it to end and holds nothing. Returns at once without a thread. Must not be
    // called by the held thread itself.
    void Join();
    void SetPriority(platform::ThreadPriority priority) { thread_.SetPriority(priority); }
    // True while the held thread has not returned; false without a thread.
    bool IsRunning() const { return thread_.IsRunning(); }

private:
    platform::OsThread thread_;
};

// An event a caller created for its own waits, released when its owner's scope ends.
using HeldEvent = std::unique_ptr<platform::AutoResetEvent>;

inline HeldEvent MakeHeldEvent() { return std::make_unique<platform::AutoResetEvent>(); }

// Releases the held event (and forgets it); safe on an empty holder.
inline void CloseHeldHandle(HeldEvent& holder) { holder.reset(); }
