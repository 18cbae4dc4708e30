#pragma once

// Small steps several of Nimbel's action files share (the normals, the skills, the spell cards,
// the story actions).

#include <cstdint>

#include "fighters/nimbel/nimbel.h"

// The facing as a factor: 1 or -1.
inline float Dir(const Nimbel& f) {
    return static_cast<float>(f.direction);
}

// Landed, the move's own landing sequence on the floor, and true.
inline bool LandsInto(Nimbel& f, int16_t sequence) {
    if (!f.HasLanded())
        return false;
    f.SetSequence(sequence);
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    return true;
}

// The move's button (its place in the hold counters) let go: actionFlags[0], the button still
// held, drops.
inline void ReleaseDrops(Nimbel& f, int button) {
    if (f.buttons[button] == 0)
        f.actionFlags[0] = 0;
}
