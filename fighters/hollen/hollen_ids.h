#pragma once

// The numbers more than one of Hollen's files name: the layers her moves and objects spawn in, the
// dust of her dashes, and her story and scenario actions.

#include <cstdint>

// The layer of a spawned object: in front of the fighters, or behind them.
constexpr uint8_t kFront = 1;
constexpr uint8_t kBehind = 255;

// The dust effect her dashes and the story moves' runs raise.
constexpr int32_t kDashDust = 124;

// Her story and scenario actions.
constexpr int16_t kOpening = 770;
constexpr int16_t kScenarioLeaps = 780;
constexpr int16_t kScenarioPose = 788;
