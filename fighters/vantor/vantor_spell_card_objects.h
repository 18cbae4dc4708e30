#pragma once

// The objects Vantor's spell cards spawn, by one name for every card that spawns them and every
// file that runs them (the rising skills spawn the rising effect as well).

#include <cstdint>

namespace vantor_spell_card_objects {

enum : int16_t {
    kRisingEffect = 825,
    kHomingOrb = 850,
    kBeam = 852,
    kFastOrb = 853,
    kField = 854,
    kWall = 855,
    kHeldField = 856,
    kEmitter = 857,
    kBouncingBall = 858,
    kWave = 859,
    kSphere = 866,
    kOrbitingOrb = 869,
    kBurst = 890,
    kSpark = 891,
};

}  // namespace vantor_spell_card_objects
