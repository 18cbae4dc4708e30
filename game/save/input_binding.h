#pragma once

#include <cstdint>

class CInputManager;

// What a match player block points at when a person (or a replay, or a network peer) drives the
// fighter: the input manager that produces the player's InputWord, and how buttons 5 and 6 are
// made.
struct InputBinding {
    CInputManager* manager = nullptr;
    // 0: near-simultaneous presses of buttons 1 and 2 also count as button 5, of buttons 2 and 3
    // as button 6; 1 (or any other value): buttons 5 and 6 come only from their own keys.
    uint8_t comboMode = 0;
};
