#pragma once

// Tables of four values by the battle's computer difficulty (0..3), as the story moves of every
// fighter read them.
#include <algorithm>
#include <cstdint>

#include "battle/battle_state.h"

// The row of the battle's difficulty; null outside 0..3 (the caller then keeps what it had).
template <typename Row>
const Row* ByDifficulty(const Row (&rows)[4]) {
    const int32_t difficulty = BattleStateInstance.difficulty;
    return difficulty >= 0 && difficulty <= 3 ? &rows[difficulty] : nullptr;
}

// The row of the battle's difficulty, the first row outside 0..3.
template <typename Row>
const Row& AtDifficulty(const Row (&rows)[4]) {
    const Row* row = ByDifficulty(rows);
    return row != nullptr ? *row : rows[0];
}

// The battle's difficulty as a story move reads it, held to 0..3.
inline int32_t StoryDifficulty() {
    return std::clamp(BattleStateInstance.difficulty, 0, 3);
}
