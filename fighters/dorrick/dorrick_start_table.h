#pragma once

// The shorthand of Dorrick's two tables of start values (his attacks and spell cards in
// dorrick_action_start.cpp, his skills in dorrick_skills_start.cpp): the motion a start leaves, a
// byte the row leaves as it was, and the action counters the row clears.

#include <cstdint>

#include "fighter/action_start_steps.h"

using M = StartMotion;
constexpr int8_t K = kStartKeep;
constexpr uint8_t kC0 = kStartC0, kC1 = kStartC1, kC3 = kStartC3, kC4 = kStartC4;
