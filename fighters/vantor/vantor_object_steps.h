#pragma once

// What Vantor's object files share beside the object class: two trail textures and a few small
// steps about the owner, the colour and new objects.

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "fighters/vantor/vantor_effect_ids.h"
#include "fighters/vantor/vantor_object.h"

// The trail of the shots.
constexpr int16_t kShotTrailTexture = 993;
// The first texture of the orbs' trails; colour variant k takes the one k below it.
constexpr int16_t kOrbTrailTexture = 993;

// The owner runs one of these actions.
inline bool OwnerIn(const CharacterEx& owner, std::initializer_list<int16_t> actions) {
    return std::find(actions.begin(), actions.end(), owner.action) != actions.end();
}

// The object has an owner, and it runs this action.
inline bool OwnerIn(const VantorObject& o, int16_t action) {
    return o.ownerFighter != nullptr && o.ownerFighter->action == action;
}

// The red byte of the colour.
inline int32_t Red(const VantorObject& o) {
    return static_cast<int32_t>((o.colour >> 16) & 0xFFu);
}

// A new object at this one's place and facing, in front.
inline void Create(VantorObject& o, int16_t action, std::initializer_list<float> values) {
    o.CreateObject(action, o.x, o.y, o.direction, kLayerFront, values.begin(), static_cast<int32_t>(values.size()));
}
