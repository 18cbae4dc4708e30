#pragma once

#include <cstdint>

#include "engine/gfx/design_objects.h"

// What the title's menus' tests share: one update of a menu with a control down for that update
// only, and the colour a design label is drawn in.
template <typename M>
bool PressFor(M& menu, int32_t& counter, int32_t value = 1) {
    counter = value;
    const bool open = menu.Update();
    counter = 0;
    return open;
}

inline uint32_t LabelColour(const CDesignObjectBase* object) {
    const auto* sprite = dynamic_cast<const CDesignSprite*>(object);
    return sprite != nullptr ? sprite->sprite.vertices[0].color : 0;
}
