#pragma once

#include "fighter/character_ex.h"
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

// The guard flash, a fighter's own object 998: beside its fighter (at the guard's point, the
// fighter's own points or most fighters') while it guards (150..158); then it lets the next guard
// have one (guardEffectShown 0) and fades by 10 (its green and blue too where fadesGreenBlue is
// set), from the frame the guard ends on. It turns by spin degrees a frame. Most fighters' flash
// passes to its sequence 1 to fade; one that `fadesInItsSequence` stays in its sequence and sets
// its counter C0 to 1 instead.
void StartGuardFlash(CharacterObjectExBase& object);
void UpdateGuardFlash(CharacterObjectExBase& object, float spin,
                      const CharacterEx::GuardFlashPoints& points = CharacterEx::kGuardFlashPoints,
                      bool fadesGreenBlue = false, bool fadesInItsSequence = false);

// The scenario's prop 999 that carries its fighter (the fighter's x is the prop's) while it lies in
// sequence 0 and flies off in 1 (from its first frame: 15 forward, 15 up, gravity 0.2); beyond x
// 1480 or -200 it ends. Sequence 4 takes its speeds from P0 and P1.
void StartScenarioCarrier(CharacterObjectExBase& object);
void UpdateScenarioCarrier(CharacterObjectExBase& object);

}  // namespace shared_objects
