#include "fighter/difficulty_table.h"

#include <gtest/gtest.h>

#include "battle/battle_state.h"

namespace {

// The difficulty comes from the match settings, a replay or a peer's packet: a value outside
// 0..3 must never index past a table of four rows.
TEST(DifficultyTable, ADifficultyOutsideTheFourRowsReadsNoFurtherThanTheTable) {
    constexpr int kRows[4] = {10, 11, 12, 13};
    const struct {
        int32_t difficulty;
        const int* byDifficulty;
        int atDifficulty;
        int32_t story;
    } cases[] = {
        {0, &kRows[0], 10, 0}, {2, &kRows[2], 12, 2}, {3, &kRows[3], 13, 3},
        {-1, nullptr, 10, 0},  {4, nullptr, 10, 3},   {1000, nullptr, 10, 3},
    };
    const int32_t kept = BattleStateInstance.difficulty;
    for (const auto& c : cases) {
        BattleStateInstance.difficulty = c.difficulty;
        EXPECT_EQ(ByDifficulty(kRows), c.byDifficulty) << c.difficulty;
        EXPECT_EQ(AtDifficulty(kRows), c.atDifficulty) << c.difficulty;
        EXPECT_EQ(StoryDifficulty(), c.story) << c.difficulty;
    }
    BattleStateInstance.difficulty = kept;
}

}  // namespace
