#include "platform/os/thread.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

OsThread::~OsThread() { Join(); }

namespace {

int CurrentKernelId() { return static_cast<int>(::syscall(SYS_gettid)); }

void ApplyPriority(int kernelId, ThreadPriority priority) {
    sched_param param{};
    switch (priority) {
    case ThreadPriority::Idle:
    case ThreadPriority::Normal:
        sched_setscheduler(kernelId, SCHED_OTHER, &param);
        setpriority(PRIO_PROCESS, static_cast<id_t>(kernelId), 0);
        break;
    case ThreadPriority::TimeCritical:
        param.sched_priority = sched_get_priority_min(SCHED_FIFO);
        if (sched_setscheduler(kernelId, SCHED_FIFO, &param) != 0) {
            param.sched_priority = 0;
            sched_setscheduler(kernelId, SCHED_OTHER, &param);
        }
        break;
    }
}

}  // namespace

bool OsThread::Start(std::function<void()> body) {
    Join();
    auto shared = std::make_shared<Shared>();
    try {
        thread_ = std::thread([shared, body = std::move(body)] {
            const int self = CurrentKernelId();
            shared->kernelId.store(self);
            if (const int wanted = shared->wanted.load(); wanted >= 0)
                ApplyPriority(self, static_cast<ThreadPriority>(wanted));
            body();
            shared->running.store(false, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        return false;
    }
    shared_ = std::move(shared);
    return true;
}

void OsThread::Join() {
    if (thread_.joinable())
        thread_.join();
    shared_.reset();
}

bool OsThread::IsRunning() const { return shared_ && shared_->running.load(std::memory_order_acquire); }

bool OsThread::IsCurrent() const { return thread_.joinable() && thread_.get_id() == std::this_thread::get_id(); }

void OsThread::SetPriority(ThreadPriority priority) {
    if (!shared_)
        return;
    // Whichever of the two comes second applies it: this call once the thread has named itself,
    // or the thread as it starts.
    shared_->wanted.store(static_cast<int>(priority));
    if (const int kernelId = shared_->kernelId.load(); kernelId != 0)
        ApplyPriority(kernelId, priority);
}

void SetCurrentThreadPriority(ThreadPriority priority) { ApplyPriority(CurrentKernelId(), priority); }

}  // namespace platform
