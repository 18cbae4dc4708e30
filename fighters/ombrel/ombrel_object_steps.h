#pragma once

// Small steps several of Ombrel's object files share.

#include <algorithm>
#include <cstdint>

#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel_object.h"

// A shot's life in frames.
constexpr int16_t kShotLife = 180;
// The sequences of a carrier shot and of its trail, in the shots that have one.
constexpr int16_t kCarrier = 12;
constexpr int16_t kTrail = 13;

// Overrun in a clash: it ends, and true.
inline bool ClashLost(OmbrelObject& o) {
    if (o.hitResult != kHitClashOverrun)
        return false;
    shared_objects::End(o);
    return true;
}

// Alpha up by `step`, at most 255.
inline void FadeInBy(OmbrelObject& o, int32_t step) {
    shared_objects::SetAlpha(o, std::min(shared_objects::Alpha(o) + step, 255));
}

// Ombrel knocked out.
inline bool OwnerDown(const OmbrelObject& o) {
    return o.ownerFighter != nullptr && o.ownerFighter->life <= 0;
}
