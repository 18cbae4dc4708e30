#pragma once

// Small steps several of Kitterby's object files share.

#include <algorithm>
#include <cstdint>

#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_object.h"

// Kitterby in a hurt action.
inline bool OwnerHurt(const KitterbyObject& o) {
    return o.ownerFighter != nullptr && o.ownerFighter->IsInHurtAction();
}

// Alpha up by `a`, at most 255.
inline void FadeInBy(KitterbyObject& o, int32_t a) {
    shared_objects::SetAlpha(o, std::min(255, shared_objects::Alpha(o) + a));
}
