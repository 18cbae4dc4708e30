#pragma once

// What Hestra's story actions, her story computer player and her story objects share.

#include <algorithm>
#include <cstdint>

#include "battle/battle_state.h"

namespace hestra_story {

// Her fighterCounters as the story computer player uses them.
enum CpuField { kCpuCounterA = 0, kCpuCounterB = 1, kCpuTimer = 2, kCpuState = 3, kCpuValue = 4 };

// The battle's difficulty, 0..3.
inline int32_t Difficulty() {
    return std::clamp(static_cast<int32_t>(BattleStateInstance.difficulty), 0, 3);
}

// A speed held to -30..30.
inline float Within30(float v) {
    return std::clamp(v, -30.0f, 30.0f);
}

}  // namespace hestra_story
