#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace platform {

enum class ThreadPriority { Idle, Normal, TimeCritical };

// One operating-system thread. Priorities are best effort: when the system refuses one,
// the thread keeps running at its current priority.
class OsThread {
public:
    OsThread() = default;
    ~OsThread();
    OsThread(const OsThread&) = delete;
    OsThread& operator=(const OsThread&) = delete;

    // Starts the body on a new thread; false when no thread could be created.
    bool Start(std::function<void()> body);
    // Waits for the thread to end and forgets it. Returns at once when no thread is held.
    void Join();
    bool IsHeld() const { return thread_.joinable(); }
    // True from Start until the body has returned.
    bool IsRunning() const;
    void SetPriority(ThreadPriority priority);
    // True when called on the thread this object holds.
    bool IsCurrent() const;

private:
    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> running_;
};

// Applies a priority to the calling thread (best effort).
void SetCurrentThreadPriority(ThreadPriority priority);

}  // namespace platform
