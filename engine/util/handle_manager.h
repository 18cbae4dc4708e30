#pragma once

#include <cstdint>
#include <deque>
#include <new>
#include <vector>

#include "engine/app/critical_section.h"

// A 32-bit handle: bits 0-15 the slot index, bits 16-31 the serial the slot had when the handle
// was issued. Serials run 1..65535 and wrap to 1; handle 0 names nothing.
using ManagedHandle = uint32_t;

namespace handle_detail {

constexpr uint32_t kMaxSlots = 0x10000;

inline uint32_t IndexOf(ManagedHandle handle) { return handle & 0xFFFFu; }
inline uint32_t SerialOf(ManagedHandle handle) { return handle >> 16; }
inline ManagedHandle MakeHandle(uint32_t serial, uint32_t index) { return (serial << 16) | index; }

// The serial counter and free list both tables share.
class SlotBook {
public:
    uint32_t IssueSerial() {
        ++counter_;
        if (counter_ > 0xFFFFu)
            counter_ = 1;
        return counter_;
    }
    bool IsLive(ManagedHandle handle) const {
        uint32_t index = IndexOf(handle);
        uint32_t serial = SerialOf(handle);
        return index < serials_.size() && serial != 0 && serials_[index] == serial;
    }
    // The index for a new handle: the most recently freed one (reused), else a new one at the
    // end. False when every index is live.
    bool TakeIndex(uint32_t& index, bool& reused) {
        reused = !freeIndices_.empty();
        if (reused) {
            index = freeIndices_.back();
            freeIndices_.pop_back();
            return true;
        }
        if (serials_.size() >= kMaxSlots)
            return false;
        index = static_cast<uint32_t>(serials_.size());
        serials_.push_back(0);
        return true;
    }
    ManagedHandle Issue(uint32_t index) {
        uint32_t serial = IssueSerial();
        serials_[index] = serial;
        return MakeHandle(serial, index);
    }
    // Forgets a live handle and gives its index back; false for any other handle.
    bool Release(ManagedHandle handle, uint32_t& index) {
        if (!IsLive(handle))
            return false;
        index = IndexOf(handle);
        serials_[index] = 0;
        freeIndices_.push_back(index);
        return true;
    }
    std::vector<uint32_t> serials_;
    std::vector<uint32_t> freeIndices_;
    uint32_t counter_ = 0;
};

}  // namespace handle_detail

// A locked table of T values addressed by handles. Slots never move, so a pointer found under
// the lock stays valid while its handle is live. Freed indices are reused last-in first-out.
template <typename T>
class CHandleManager {
public:
    CHandleManager() = default;
    virtual ~CHandleManager() = default;
    CHandleManager(const CHandleManager&) = delete;
    CHandleManager& operator=(const CHandleManager&) = delete;

    // Returns the slot to fill and writes its handle; a reused slot keeps its old value. With all
    // 65,536 indices live, returns null and handle 0.
    T* Alloc(ManagedHandle& handle) {
        CScopedLock guard(lock_);
        uint32_t index = 0;
        bool reused = false;
        if (!book_.TakeIndex(index, reused)) {
            handle = 0;
            return nullptr;
        }
        if (!reused) {
            storage_.emplace_back();
            slots_.push_back(&storage_.back());
        }
        handle = book_.Issue(index);
        return slots_[index];
    }

    T* Find(ManagedHandle handle) {
        CScopedLock guard(lock_);
        return book_.IsLive(handle) ? slots_[handle_detail::IndexOf(handle)] : nullptr;
    }

    // Forgets a live handle; the slot's value is left for the owning service to release.
    void Free(ManagedHandle handle) {
        CScopedLock guard(lock_);
        uint32_t index = 0;
        book_.Release(handle, index);
    }

    // Calls fn(handle, value) for every live slot, in index order.
    template <typename Fn>
    void ForEachLive(Fn&& fn) {
        CScopedLock guard(lock_);
        for (uint32_t index = 0; index < slots_.size(); ++index) {
            if (book_.serials_[index] != 0)
                fn(handle_detail::MakeHandle(book_.serials_[index], index), *slots_[index]);
        }
    }

private:
    std::deque<T> storage_;
    std::vector<T*> slots_;
    handle_detail::SlotBook book_;
    CCriticalSection lock_;
};

// A locked table of heap objects addressed by handles. Each index keeps its object for the
// table's life: Free runs the object's destructor, Alloc of a reused index runs its constructor
// again on the same memory.
template <typename T>
class CHandleManagerEx {
public:
    CHandleManagerEx() = default;
    virtual ~CHandleManagerEx() {
        for (uint32_t index = 0; index < objects_.size(); ++index) {
            if (book_.serials_[index] != 0)
                objects_[index]->~T();
            ::operator delete(static_cast<void*>(objects_[index]), std::align_val_t(alignof(T)));
        }
    }
    CHandleManagerEx(const CHandleManagerEx&) = delete;
    CHandleManagerEx& operator=(const CHandleManagerEx&) = delete;

    // Returns a freshly constructed object and writes its handle. With all 65,536 indices live,
    // returns null and handle 0.
    T* Alloc(ManagedHandle& handle) {
        CScopedLock guard(lock_);
        uint32_t index = 0;
        bool reused = false;
        if (!book_.TakeIndex(index, reused)) {
            handle = 0;
            return nullptr;
        }
        if (reused) {
            new (objects_[index]) T();
        } else {
            void* memory = ::operator new(sizeof(T), std::align_val_t(alignof(T)));
            objects_.push_back(new (memory) T());
        }
        handle = book_.Issue(index);
        return objects_[index];
    }

    T* Find(ManagedHandle handle) {
        CScopedLock guard(lock_);
        return book_.IsLive(handle) ? objects_[handle_detail::IndexOf(handle)] : nullptr;
    }

    void Free(ManagedHandle handle) {
        CScopedLock guard(lock_);
        uint32_t index = 0;
        if (book_.Release(handle, index))
            objects_[index]->~T();
    }

    CCriticalSection& Lock() { return lock_; }

private:
    std::vector<T*> objects_;
    handle_detail::SlotBook book_;
    CCriticalSection lock_;
};
