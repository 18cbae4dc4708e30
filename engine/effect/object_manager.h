#pragma once

#include <cstdint>
#include <list>

#include "engine/effect/object_base.h"
#include "engine/util/handle_manager.h"

// The live objects of one pool, in creation order, over a slot table that owns every T ever made.
// B is the base through which the pool reaches the object's CObjectBase record and its member
// operations (EffectObjectBase, a fighter object's base, SystemEffectObjectBase).
//
// Released objects stay in the slot table and are constructed afresh when given out again, and
// released list nodes are kept for the next object, so a pool allocates only when more objects
// are live at once than ever before.
template <typename T, typename B>
class TObjectManagerBase {
public:
    TObjectManagerBase() = default;
    virtual ~TObjectManagerBase() { ReleaseAll(); }
    TObjectManagerBase(const TObjectManagerBase&) = delete;
    TObjectManagerBase& operator=(const TObjectManagerBase&) = delete;

    // A freshly constructed object at the end of the live list; null only when the slot table is
    // full (65,536 objects live).
    T* CreateObject() {
        ManagedHandle handle = 0;
        T* object = pool_.Alloc(handle);
        if (object == nullptr)
            return nullptr;
        Record(*object).handle = handle;
        if (spareNodes_.empty()) {
            live_.push_back(object);
        } else {
            spareNodes_.front() = object;
            live_.splice(live_.end(), spareNodes_, spareNodes_.begin());
        }
        return object;
    }

    // Makes count objects ahead, then releases them all (live ones included): the next count
    // creations reuse them.
    void Reserve(uint32_t count) {
        while (live_.size() < count) {
            if (CreateObject() == nullptr)
                break;
        }
        ReleaseAll();
    }

    // Releases one live object at once, outside the sweep (its clean-up runs, its memory stays in
    // the pool). Searched from the newest, the end a just-made object sits at.
    void Release(T* object) {
        for (auto node = live_.end(); node != live_.begin();) {
            --node;
            if (*node != object)
                continue;
            pool_.Free(Record(*object).handle);
            spareNodes_.splice(spareNodes_.end(), live_, node);
            return;
        }
    }

    // Releases every live object in list order (its clean-up runs, its memory stays in the pool).
    void ReleaseAll() {
        for (T* object : live_)
            pool_.Free(Record(*object).handle);
        spareNodes_.splice(spareNodes_.end(), live_);
    }

    // The sweep: op runs on every live object in list order, objects created meanwhile included;
    // an object whose alive flag is 0 after its own call is released at once.
    void UpdateAll(void (B::*op)()) {
        auto node = live_.begin();
        while (node != live_.end()) {
            T* object = *node;
            (static_cast<B*>(object)->*op)();
            if (Record(*object).alive != 0) {
                ++node;
                continue;
            }
            pool_.Free(Record(*object).handle);
            const auto next = std::next(node);
            spareNodes_.splice(spareNodes_.end(), live_, node);
            node = next;
        }
    }

    // Call op on every live object in list order, whatever its alive flag.
    void ForEach(void (B::*op)(int32_t), int32_t argument) {
        for (T* object : live_)
            (static_cast<B*>(object)->*op)(argument);
    }
    template <typename P>
    void ForEachWithPointer(void (B::*op)(P*), P* argument) {
        for (T* object : live_)
            (static_cast<B*>(object)->*op)(argument);
    }
    void ForEachNoArg(void (B::*op)()) {
        for (T* object : live_)
            (static_cast<B*>(object)->*op)();
    }

    const std::list<T*>& LiveObjects() const { return live_; }
    // The object a handle was given for, while the pool has not released it; null after that,
    // also when its slot has been given out again. Owners that keep an object across frames hold
    // its handle and look it up, so that they never touch an object the pool has swept.
    T* FindObject(ManagedHandle handle) { return handle != 0 ? pool_.Find(handle) : nullptr; }

protected:
    static CObjectBase& Record(T& object) { return static_cast<B&>(object); }

    CHandleManagerEx<T> pool_;
    std::list<T*> live_;

private:
    std::list<T*> spareNodes_;
};
