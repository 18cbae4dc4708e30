#pragma once

// Quessa's objects: star shots, homing orbs, flasks, beams, glows and the rest of character id 1,
// all from the fighter's pool. The object action alone says which object it is: 800..999 are
// Quessa's own (start values and dispatch in quessa_object.cpp, the per-frame handlers by family
// in quessa_objects_*.cpp), every other id is a shared object of the framework. One declaration
// block per source file below, each headed by the file's name.
//
// Parameters: P0 an angle in degrees (0 forward, positive downward), P1 a speed or size, P2 the
// sequence to start in, P3 a fourth value (a turn rate, a frame, a scale). Sequences are the
// variants of one object; most objects make their companions (bursts, debris, rings) as copies of
// themselves in a later sequence. The cells always exist (zero-filled when the spawner gave
// fewer).

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/quessa/quessa.h"

class QuessaObject : public CharacterObjectEx<Quessa, QuessaObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- quessa_object.cpp: start values, dispatch and the words every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Quessa's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter; every other id (shared ones, and
    // own ones without a handler) goes to the framework, which disarms, steps and ends the latter.
    void Update() override;
};
