#pragma once

#include "fighter/character_object.h"

// Start values and per-frame behaviour of each shared object family. The object operations
// OnCommonActionStart and UpdateCommonAction pick them by action; the start functions run after
// the common clear, the update functions end the object themselves.
namespace shared_objects {

// System-card objects: the homing shot 1007, the rising column 1016, the falling rock 1020.
void StartHomingShot(CharacterObjectExBase& object);
void UpdateHomingShot(CharacterObjectExBase& object);
void StartRisingColumn(CharacterObjectExBase& object);
void UpdateRisingColumn(CharacterObjectExBase& object);
void StartFallingRock(CharacterObjectExBase& object);
void UpdateFallingRock(CharacterObjectExBase& object);

// Displays of fighters with a gauge or counter of their own: the bar 1201, the ornament 1202 and
// the two-digit counter 1203.
void StartGaugeBar(CharacterObjectExBase& object);
void UpdateGaugeBar(CharacterObjectExBase& object);
void StartGaugeOrnament(CharacterObjectExBase& object);
void UpdateGaugeOrnament(CharacterObjectExBase& object);
void StartCounterDisplay(CharacterObjectExBase& object);
void UpdateCounterDisplay(CharacterObjectExBase& object);

}  // namespace shared_objects
