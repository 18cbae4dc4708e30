#pragma once

#include <cstdint>
#include <memory>

#include "engine/gfx/design_base.h"
#include "engine/gfx/design_objects.h"

// Design objects as the HUD reaches them: by id and kind, null when the design lacks the id or
// holds another kind of object under it, so that a HUD draws what its designs have.
namespace hud {

template <typename Object = CDesignObjectBase>
Object* Find(const CDesignBase& design, int32_t id) {
    return dynamic_cast<Object*>(design.FindObject(id));
}

inline void Show(CDesignObjectBase* object, bool shown) {
    if (object != nullptr)
        object->visible = shown ? 1 : 0;
}

inline bool IsShown(const CDesignObjectBase* object) {
    return object != nullptr && object->visible != 0;
}

// A gauge's new value source (the old one goes); null unbinds it, so the gauge draws nothing.
inline void Bind(CDesignGage* gauge, std::unique_ptr<IGageValue> source) {
    if (gauge != nullptr)
        gauge->gage.value = std::move(source);
}

inline void Bind(CDesignNumber* number, std::unique_ptr<INumberValue> source) {
    if (number != nullptr)
        number->number.value = std::move(source);
}

inline void SetColor(CDesignObjectBase* object, uint32_t argb) {
    if (object != nullptr)
        object->SetColor(argb);
}

// The width of the object's picture in whole pixels: 0 for an anchor or a missing object.
inline int32_t PictureWidth(const CDesignObjectBase* object) {
    if (const auto* gauge = dynamic_cast<const CDesignGage*>(object))
        return static_cast<int32_t>(gauge->gage.width);
    if (const auto* sprite = dynamic_cast<const CDesignSprite*>(object))
        return static_cast<int32_t>(sprite->sprite.width);
    return 0;
}

}  // namespace hud
