#pragma once

// The shorthand Drummel's tables of start values are written in (drummel_action_start.cpp,
// drummel_skills.cpp, drummel_spell_cards.cpp): a value the row leaves as it was, and the
// per-action counters a row clears.

#include <cstdint>

#include "fighter/action_start_steps.h"

using M = StartMotion;
constexpr float k_ = kStartSame;
constexpr int8_t K = kStartKeep;
constexpr uint8_t kC0 = kStartC0, kC1 = kStartC1, kC3 = kStartC3, kC4 = kStartC4;
