/*
 * Wraps one std::thread so that its end can be polled without joining. Start gives the thread its
 * body and a share of a flag, IsRunning reads that flag, and Join waits and then drops it.
 */
#include "platform/os/thread.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

namespace platform {

OsThread::~OsThread() { Join(); }

bool OsThread::Start(std::function<void()> body) {
    // An earlier thread is waited for first, because assigning to a std::thread that is still
    // joinable ends the program.
    Join();
    auto running = std::make_shared<std::atomic<bool>>(true);
    try {
        thread_ = std::thread([running, body = std::move(body)] {
            body();
            running->store(false, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        return false;
    }
    running_ = std::move(running);
    return true;
}

void OsThread::Join() {
    if (thread_.joinable())
        thread_.join();
    running_.reset();
}

bool OsThread::IsRunning() const { return running_ && running_->load(std::memory_order_acquire); }

bool OsThread::IsCurrent() const { return thread_.joinable() && thread_.get_id() == std::this_thread::get_id(); }

static void ApplyPriority(pthread_t thread, ThreadPriority priority) {
    sched_param param{};
    switch (priority) {
    case ThreadPriority::Idle:
    case ThreadPriority::Normal:
        pthread_setschedparam(thread, SCHED_OTHER, &param);
        break;
    case ThreadPriority::TimeCritical:
        // The lowest SCHED_FIFO priority already runs ahead of SCHED_OTHER threads. If it is
        // refused, the thread is set to SCHED_OTHER, which requires a priority of 0.
        param.sched_priority = sched_get_priority_min(SCHED_FIFO);
        if (pthread_setschedparam(thread, SCHED_FIFO, &param) != 0) {
            param.sched_priority = 0;
            pthread_setschedparam(thread, SCHED_OTHER, &param);
        }
        break;
    }
}

void OsThread::SetPriority(ThreadPriority priority) {
    if (thread_.joinable())
        ApplyPriority(thread_.native_handle(), priority);
}

void SetCurrentThreadPriority(ThreadPriority priority) { ApplyPriority(pthread_self(), priority); }

}  // namespace platform
