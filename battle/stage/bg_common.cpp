/*
 * Loads the tile grid at construction, the stage's only set-up.
 */
#include "battle/stage/bg_common.h"

BGCommon::BGCommon(int32_t stageNumber, int32_t yOffset, int32_t bracketNames) {
    LoadTiles(stageNumber, yOffset, bracketNames);
}
