#pragma once

// Pirrel's objects: bullets, beams, whirlwinds, shock waves, rain and their trail particles of
// character id 11, all from the fighter's pool. The object action alone says which object it is:
// 800..999 are Pirrel's own (start values and dispatch in pirrel_object.cpp, the per-frame
// handlers by family in pirrel_objects_*.cpp), every other id is a shared object of the framework.
// One declaration block per source file below, each headed by the file's name.
//
// Parameters: P0 an angle in degrees (0 along the facing, positive downward), P1 a speed, P2 the
// start sequence, P3 a generation count. Handlers change P0 and P1 while they fly; the cells
// always exist (zero-filled when the spawner gave fewer).

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/pirrel/pirrel.h"

class PirrelObject : public CharacterObjectEx<Pirrel, PirrelObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- pirrel_object.cpp: start values, dispatch and the steps every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Pirrel's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter; every other id (shared ones, and own
    // ones without a handler, such as 803) goes to the framework, which disarms, steps and ends the
    // latter.
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
};
