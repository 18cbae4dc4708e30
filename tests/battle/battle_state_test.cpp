/*
 * Checks how world x positions map to floor columns and walls, mostly at the borders where
 * rounding and clamping decide. Floor queries round to the nearest column while fills cut the
 * fraction off, and both stay within columns 0 to 1279. The floor array is global, so each floor
 * test writes it before reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "battle/battle_state.h"
#include "battle/environment.h"

namespace {

// Floor column i holds i, so a query's result names the column it read.
void NumberTheColumns() {
    for (int i = 0; i < kFloorColumnCount; ++i)
        BattleStateInstance.floorHeights[i] = static_cast<float>(i);
}

}  // namespace

TEST(FloorHeight, QueriesRoundToTheNearestColumnAndStayOnTheStage) {
    NumberTheColumns();
    const struct {
        float x;
        float column;
    } cases[] = {
        {0.0f, 0}, {-3.0f, 0}, {0.4f, 0}, {0.5f, 1}, {640.49f, 640}, {1279.4f, 1279}, {1279.5f, 1279},
        {5000.0f, 1279}, {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 1279},
        {3.0e9f, 1279},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFloorHeightAtX(c.x), c.column) << "x " << c.x;
}

TEST(FloorHeight, FillsClampToTheStageAndIgnoreEmptyRanges) {
    const struct {
        float x0, x1;
        int first, last;  // filled columns, first > last for none
    } cases[] = {
        {-50.0f, 2000.0f, 0, 1279},
        {10.9f, 5.0f, 1, 0},
        {1300.0f, 1400.0f, 1, 0},
        {3.9f, 3.9f, 3, 3},
        {100.7f, 200.2f, 100, 200},
        {std::numeric_limits<float>::quiet_NaN(), 4.0f, 0, 4},
        {-1.0e10f, 1.0e10f, 0, 1279},
    };
    for (const auto& c : cases) {
        // Removes the previous row's fill.
        std::memset(BattleStateInstance.floorHeights, 0, sizeof BattleStateInstance.floorHeights);
        Environment::SetFloorHeight(c.x0, c.x1, 7.5f);
        for (int i = 0; i < kFloorColumnCount; ++i) {
            bool inside = i >= c.first && i <= c.last;
            ASSERT_EQ(BattleStateInstance.floorHeights[i], inside ? 7.5f : 0.0f)
                << "fill (" << c.x0 << ", " << c.x1 << ") column " << i;
        }
    }
}

TEST(WallSide, WallsAreFortyUnitsFromTheStageEnds) {
    const struct {
        float x;
        int side;
    } cases[] = {{40.0f, 1}, {39.0f, 1}, {40.01f, 0}, {41.0f, 0}, {640.0f, 0}, {1239.0f, 0}, {1240.0f, -1}, {2000.0f, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(GetWallSideAtX(c.x), c.side) << "x " << c.x;
}
