#pragma once

// The actions a fighter runs over some battle frames, for tests of scripted behaviour (a story
// opponent's patterns): each action once per run of frames it lasts, in order.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fighter/character.h"
#include "support/battle_harness.h"

namespace test_support {

inline std::vector<int16_t> ActionsOver(BattleHarness& harness, const Character& fighter, int frames) {
    std::vector<int16_t> seen;
    for (int frame = 0; frame < frames; ++frame) {
        harness.Step();
        if (seen.empty() || seen.back() != fighter.action)
            seen.push_back(fighter.action);
    }
    return seen;
}

inline bool HasAction(const std::vector<int16_t>& actions, int16_t id) {
    return std::find(actions.begin(), actions.end(), id) != actions.end();
}

}  // namespace test_support
