#pragma once

#include <cstdint>

// Stage geometry shared by everything that lives on the stage: x runs 0..1280, y is the height
// above the ground line (upward), and bodies keep 40 units away from either end.
constexpr int32_t kStageWidth = 1280;
constexpr int32_t kFloorColumnCount = 1280;
constexpr float kStageMinX = 40.0f;
constexpr float kStageMaxX = 1240.0f;

// Weather ids that have a meaning of their own: 19 draws a weather when it begins, 21 is none.
constexpr int32_t kWeatherRandom = 19;
constexpr int32_t kWeatherNone = 21;

// The battle-wide state every participant of a battle reads. There is one, BattleStateInstance,
// zero at program start; the battle manager resets it at the start of each battle. It has no
// lock: only the game thread touches it.
struct BattleState {
    int32_t weather;          // 0..18 a weather kind, 21 none; never 19
    int32_t forecastWeather;  // 0..18, 19 (drawn when it begins), 21 none
    int16_t weatherCounter;   // weather gauge 0..999
    uint8_t stageId;          // low 8 bits of the stage last requested
    int32_t shownWeather;     // weather whose notice and sky are on screen; 19 shown as itself
    int32_t difficulty;       // computer difficulty 0..3
    float floorHeights[kFloorColumnCount];
    uint32_t frameCount;      // battle frames since the battle began
};

extern BattleState BattleStateInstance;

// The floor height under stage x: column 0 for x not above 0 (or not a number), otherwise the
// column trunc(x + 0.5), the last column for anything at or beyond the stage's end.
float GetFloorHeightAtX(float x);

// +1 against the left wall (x - 40 <= 0), -1 against the right wall (x + 40 >= 1280), else 0.
int8_t GetWallSideAtX(float x);

// Environment::SetFloorHeight: every column from trunc(x0) (at least 0) to trunc(x1) (at most
// 1279) takes the height; nothing changes when the range is empty.
void FillFloorHeight(float x0, float x1, float height);
