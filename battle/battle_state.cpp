#include "battle/battle_state.h"

#include "fighter/world_boxes.h"

BattleState BattleStateInstance{};

float GetFloorHeightAtX(float x) {
    if (!(x > 0.0f))
        return BattleStateInstance.floorHeights[0];
    int32_t index = TruncToInt(x + 0.5f);
    // Any column beyond the last reads the last, as the battle's floor rule clamps it; read by
    // some fighters' lists of the services they call ("the last entry for x at or beyond 1280"),
    // an x from 1279.5 on would round to 1280, one past the table.
    if (index >= kFloorColumnCount)
        index = kFloorColumnCount - 1;
    return BattleStateInstance.floorHeights[index];
}

int8_t GetWallSideAtX(float x) {
    if (x - kStageMinX <= 0.0f)
        return 1;
    if (x + 40.0f >= static_cast<float>(kStageWidth))
        return -1;
    return 0;
}

void FillFloorHeight(float x0, float x1, float height) {
    int32_t i0 = TruncToInt(x0);
    if (i0 < 0)
        i0 = 0;
    int32_t i1 = TruncToInt(x1);
    if (i1 >= kFloorColumnCount)
        i1 = kFloorColumnCount - 1;
    for (int32_t i = i0; i <= i1; ++i)
        BattleStateInstance.floorHeights[i] = height;
}
