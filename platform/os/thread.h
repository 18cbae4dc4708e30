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

// Idle runs as Normal does: Linux has no lower priority that a thread the game waits on can
// live with. In the idle class a thread gets no time at all while every core is busy, and at the
// lowest nice level next to none, while the game thread waits on what the idle threads hold: the
// drawing device's lock (the present thread holds it through a present, the deleters while they
// free textures) and the loader, whose match unloading runs idle and which the next load waits
// for. On a loaded machine the game stood still for a minute and more after a change of scene.
// What these threads do is short, and a normal thread is never starved.

// Applies a priority to the calling thread (best effort).
void SetCurrentThreadPriority(ThreadPriority priority);

}  // namespace platform
