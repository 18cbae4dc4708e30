#pragma once

// The shorthand of Lirrow's two tables of start values (her attacks in lirrow_action_start.cpp,
// her skills in lirrow_skills_start.cpp): a byte the row leaves as it was, and the action counters
// the row clears.

#include <cstdint>

#include "fighter/action_start_steps.h"

constexpr int8_t K = kStartKeep;

// Per-action scratch a row clears: bit n is actionCounters[n].
enum Counters : uint8_t {
    kC0 = 0x01,
    kC1 = 0x02,
    kC2 = 0x04,
    kC3 = 0x08,
    kC4 = 0x10,
};
