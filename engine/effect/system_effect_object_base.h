#pragma once

#include "engine/effect/animation_object.h"
#include "engine/effect/object_base.h"

// The base of the story's system effects: pictures without a pattern, placed in screen pixels.
class SystemEffectObjectBase : public CObjectBase, public AnimationObjectBase {
public:
    SystemEffectObjectBase() = default;
    virtual ~SystemEffectObjectBase() = default;
    SystemEffectObjectBase(const SystemEffectObjectBase&) = delete;
    SystemEffectObjectBase& operator=(const SystemEffectObjectBase&) = delete;

    virtual void Update() = 0;
    virtual void Reset() = 0;
    // The sprite scaled and rotated about the pivot offset and moved to (x, y) in screen pixels,
    // in the object's colour, with linear filtering; direction, filter mode and camera play no part.
    virtual void Draw();
};
