#pragma once

// rN for Gorbul's moves: a draw of the shared generator, 0 .. n - 1, as a float (his objects draw
// the same way through GorbulObject::Roll).

#include <cstdint>

#include "engine/util/random.h"

// Private to each file that includes it: another fighter may well name a helper of this shape.
namespace {

inline float Roll(uint32_t n) {
    return static_cast<float>(RandomInt(n));
}

}  // namespace
