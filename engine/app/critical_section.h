#pragma once

#include "platform/os/recursive_lock.h"

// The lock embedded in every object that threads share. Recursive for the owning thread.
class CCriticalSection {
public:
    CCriticalSection() = default;
    virtual ~CCriticalSection() = default;
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    void Enter() { lock_.Enter(); }
    bool TryEnter() { return lock_.TryEnter(); }
    void Leave() { lock_.Leave(); }

private:
    platform::RecursiveLock lock_;
};

// Holds a section for its scope, also when an error leaves the scope.
class CScopedLock {
public:
    explicit CScopedLock(CCriticalSection& section) : section_(&section) { section_->Enter(); }
    ~CScopedLock() { section_->Leave(); }
    CScopedLock(const CScopedLock&) = delete;
    CScopedLock& operator=(const CScopedLock&) = delete;

private:
    CCriticalSection* section_;
};
