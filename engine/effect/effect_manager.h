#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/effect/effect_object_base.h"
#include "engine/effect/object_manager.h"
#include "engine/effect/pattern_set.h"

// An effect pool: the pattern set of one family of effects and the objects made from it.
class IEffectManager {
public:
    virtual ~IEffectManager() = default;
    // Reads the pattern file, then makes count objects ahead.
    virtual void LoadPattern(const char* path, uint32_t count) = 0;
    // Releases every object and every texture and forgets the patterns.
    virtual void Unload() = 0;
    // A new object playing the pattern id from frame 0 of its first sequence. It is dead at once
    // (and its set-up is skipped) when the pattern set lacks the id.
    virtual EffectObjectBase* Create(int32_t patternId, float x, float y, int32_t direction, int32_t layer,
                                     AnimationObject* parent) = 0;
    virtual void Clear() = 0;
    virtual void Update() = 0;
    // Draws the live objects whose layer equals the low byte of layer.
    virtual void Draw(int32_t layer) = 0;
    virtual void EmptyVirtual() {}
    // Forgets object as the parent of every live object.
    virtual void DetachParent(AnimationObject* object) = 0;
};

// The pool of one effect class T. One body of each operation serves every T.
template <typename T>
class CEffectManager : public IEffectManager, public TObjectManagerBase<T, EffectObjectBase> {
    using Objects = TObjectManagerBase<T, EffectObjectBase>;

public:
    CEffectManager() = default;

    // Reads the pattern file into the pattern set; true when it was read whole. A file that cannot
    // be opened changes nothing and is not reported.
    bool LoadPatternFile(const char* path) { return patterns_.LoadFile(path); }

    void LoadPattern(const char* path, uint32_t count) override {
        LoadPatternFile(path);
        Objects::Reserve(count);
    }

    // The patterns go as well as the textures: a later file's texture indices could not be read
    // against the sequences of an earlier one.
    void Unload() override {
        Objects::ReleaseAll();
        patterns_.Unload();
    }

    // At most this many objects live at once (unbounded until set): a creation beyond it is
    // dropped, not the oldest object, so that a flood of hits can neither grow the pool without
    // end nor slow every frame down with it. A dropped creation still runs its set-up (and so
    // makes its random draws and refuses the children it would start) before it goes, so a match
    // that reaches the limit draws exactly what it would draw without one.
    void SetLimit(uint32_t most) { limit_ = most; }

    T* Create(int32_t patternId, float x, float y, int32_t direction, int32_t layer,
              AnimationObject* parent) override {
        const bool refused = Objects::LiveObjects().size() >= limit_;
        T* object = Objects::CreateObject();
        if (object == nullptr)
            return nullptr;
        object->parent = parent;
        object->textureList = &patterns_.textures;
        object->actionMap = &patterns_.actions;
        if (patternId < std::numeric_limits<int16_t>::min() || patternId > std::numeric_limits<int16_t>::max())
            object->EndWithoutPattern(patternId, "outside the 16-bit action ids; its objects end at once");
        else
            object->SetAction(static_cast<int16_t>(patternId));
        object->x = x;
        object->y = y;
        object->direction = static_cast<int8_t>(direction);
        object->layer = static_cast<int8_t>(layer);
        if (object->currentFrame != nullptr)
            object->OnCreate();
        if (refused) {
            Objects::Release(object);
            return nullptr;
        }
        return object;
    }

    void Clear() override { Objects::ReleaseAll(); }

    void Update() override { Objects::UpdateAll(&EffectObjectBase::UpdateIfStarted); }

    void Draw(int32_t layer) override {
        const auto drawnLayer = static_cast<int8_t>(layer & 0xFF);
        for (T* object : Objects::live_) {
            // An object without a frame (its pattern could not be played) has nothing to show.
            if (object->layer == drawnLayer && object->currentFrame != nullptr)
                object->Draw();
        }
    }

    void DetachParent(AnimationObject* object) override {
        for (T* live : Objects::live_) {
            if (live->parent == object)
                live->parent = nullptr;
        }
    }

    const PatternSet& Patterns() const { return patterns_; }

private:
    PatternSet patterns_;
    size_t limit_ = std::numeric_limits<size_t>::max();
};
