#pragma once

// Steps a fighter's OnActionStart is made of: start values that many fighters' actions share.

#include <array>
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

// One row of a fighter's table of start values; the ids of a row share every value. Fields the row
// leaves as they were read kStartKeep (bytes) or kStartSame (speeds). buttonHeld is
// actionFlags[0]: a hold-to-extend attack keeps it while its button stays held.
constexpr int8_t kStartKeep = -1;
constexpr float kStartSame = -1000.0f;
// Per-action counters a row clears: bit n is actionCounters[n].
enum StartCounters : uint8_t {
    kStartC0 = 0x01,
    kStartC1 = 0x02,
    kStartC3 = 0x08,
    kStartC4 = 0x10,
};
struct ActionStartRow {
    std::array<int16_t, 4> ids;  // 0 ends the list
    float xSpeed;
    float ySpeed;
    float gravity;
    StartMotion motion;
    int8_t hitResult;
    int8_t hitCounter;
    int8_t sliding;  // 0: the start ends a dash slide
    uint8_t counters;
    int8_t buttonHeld;
    float share = 0.2f;                // the share of the speeds StartMotion::kScale keeps
    int8_t skillIndex = kStartKeep;    // the skill card (card - 100) whose level scales the damage
};
// The row's speeds and gravity first (a motion row may then stop them), then its motion, the hit bookkeeping, slide, counters, flag and skill card.
void ApplyActionStartRow(CharacterEx& f, const ActionStartRow& row);

// The first row of a fighter's table of start values whose `ids` list the action, or nullptr.
template <typename Row, std::size_t N>
const Row* FindStartRow(const Row (&rows)[N], int16_t action) {
    for (const Row& row : rows)
        for (const int16_t listed : row.ids)
            if (listed == action)
                return &row;
    return nullptr;
}
