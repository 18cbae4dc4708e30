#pragma once

// What several of Hestra's moves share: the price of a special move, and the slowing of a strike
// that lunges.

#include <cstdint>

#include "fighters/hestra/hestra.h"

// A special move pays this spirit, with this delay before her spirit recovers, and adds this much
// to the card gauge (scaled), at the moment it fires or gives its order.
constexpr int16_t kSkillCost = 200;
constexpr int16_t kSkillDelay = 120;
constexpr int32_t kSkillGauge = 50;

// From frame `from` on, the x speed loses `amount` a frame, not below 0.
inline void DecayFrom(Hestra& f, int16_t from, float amount) {
    if (f.frameIndex >= from)
        f.SlowBy(amount);
}
