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
    // What the thread and this object share: whether the body still runs, the thread's id in the
    // kernel (0 until it has started) and the priority last asked for (-1: none), which the thread
    // applies itself when it was asked for before the thread knew its id.
    struct Shared {
        std::atomic<bool> running{true};
        std::atomic<int> kernelId{0};
        std::atomic<int> wanted{-1};
    };
    std::thread thread_;
    std::shared_ptr<Shared> shared_;
};

// Idle is the lowest priority of the normal scheduling class (nice 19), not Linux's idle class:
// a thread of the idle class gets no time at all while every core is busy, and the game thread
// waits on the idle threads' locks (the present thread holds the drawing device's lock through a
// present, the deleters hold it while they free textures): on a loaded machine the game stood
// still for a minute and more after a change of scene. At nice 19 such a thread still has its
// share of a busy core (small, but never none), as an idle-priority thread is never starved for
// good elsewhere either. Normal is nice 0, which a thread at nice 19 may not get back without the
// right to raise priorities (nothing here asks for it: each loader job is a thread of its own).

// Applies a priority to the calling thread (best effort).
void SetCurrentThreadPriority(ThreadPriority priority);

}  // namespace platform
