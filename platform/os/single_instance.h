#pragma once

#include <string>

namespace platform {

// Holds an exclusive lock named after the program while it lives, so that a second
// instance can tell that one is already running.
class SingleInstanceLock {
public:
    // Tries to take the lock called `name` (a lock file in the temporary folder).
    explicit SingleInstanceLock(const std::string& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // False when another process already holds the lock.
    bool Acquired() const { return fd_ >= 0; }

    // The lock file `name` stands for. It stays when the lock goes: holding it is the lock.
    static std::string LockPath(const std::string& name);

private:
    int fd_ = -1;
};

}  // namespace platform
