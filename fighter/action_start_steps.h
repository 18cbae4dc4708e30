#pragma once

// Steps a fighter's OnActionStart is made of: start values that many fighters' actions share.

#include <cstddef>
#include <cstdint>

#include "fighter/character_ex.h"

// The flight's take-off (214, and a fighter's homing flight): still, gravity 0.6, turning about
// the point pivotY above its feet, flying at `speed` (actionValues[0]), the flight's frame count
// (actionCounters[3]) and actionValues[4] cleared.
void BeginFlight(CharacterEx& f, float pivotY, float speed);

// An attack begins: not yet connected, with its hits.
void StartAttack(CharacterEx& f, int8_t hits = 1);

// A dash slide (dashMomentum) keeps carrying the fighter into the attack; without one it stops.
void StopUnlessSliding(CharacterEx& f);
// The fighter keeps a share of its speeds (an air attack carrying the jump's speed).
void KeepShareOfSpeed(CharacterEx& f, float share);

// What an attack's start does to the motion it inherits, in a fighter's table of start values.
enum class StartMotion : uint8_t {
    kKeep,
    kStop,               // ClearMotion
    kStopUnlessSliding,  // StopUnlessSliding
    kScale,              // KeepShareOfSpeed
};
void ApplyStartMotion(CharacterEx& f, StartMotion motion, float share);

// Clears actionCounters[n] for every bit n of the mask (bits 0..4).
void ClearActionCounters(CharacterEx& f, uint8_t mask);

// The first row of a fighter's table of start values whose `ids` list the action, or nullptr.
template <typename Row, std::size_t N>
const Row* FindStartRow(const Row (&rows)[N], int16_t action) {
    for (const Row& row : rows)
        for (const int16_t listed : row.ids)
            if (listed == action)
                return &row;
    return nullptr;
}
