#pragma once

#include <cstdint>

// Hit result codes an attack (and sometimes its target) carries after the hit resolution; the
// objects' own code reacts to them on their next update. The meanings are the hit step's own, for
// every fighter: several fighters' lists of the services they call label the numbers otherwise
// ("3 clash", "6 guarded"); their code compares the same numbers, and these meanings hold.
enum HitResultCode : int32_t {
    kHitNone = 0,
    kHitLanded = 1,
    kHitGuarded = 2,
    kHitCaught = 3,
    kHitClashLost = 4,
    kHitClashOverrun = 5,
    kHitGrazed = 6,
    kHitThroughArmour = 7,
    kHitClashHeld = 8,
    kHitObject = 9,
};
