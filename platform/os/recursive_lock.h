#pragma once

#include <mutex>

namespace platform {

// A lock that its owning thread may take again (as the engine's critical sections are).
class RecursiveLock {
public:
    void Enter() { mutex_.lock(); }
    bool TryEnter() { return mutex_.try_lock(); }
    void Leave() { mutex_.unlock(); }

private:
    std::recursive_mutex mutex_;
};

}  // namespace platform
