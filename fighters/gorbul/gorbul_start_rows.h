#pragma once

// The shorthands Gorbul's tables of start values are written in (gorbul_action_start.cpp,
// gorbul_skills.cpp, gorbul_spell_cards.cpp): k_ a speed the row leaves as it was, K a byte it
// leaves, kC<n> the bit of actionCounters[n] it clears. A file takes them with
// `using namespace gorbul_start_rows;`.

#include <cstdint>

#include "fighter/action_start_steps.h"

namespace gorbul_start_rows {

using M = StartMotion;
constexpr float k_ = kStartSame;
constexpr int8_t K = kStartKeep;
constexpr uint8_t kC0 = kStartC0, kC1 = kStartC1, kC3 = kStartC3, kC4 = kStartC4;
constexpr uint8_t kC2 = 0x04;  // actionCounters[2]

}  // namespace gorbul_start_rows
