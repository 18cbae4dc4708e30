#pragma once

// Steps that several of Drummel's move files share.

#include <cstdint>

#include "fighters/drummel/drummel.h"

// An object at his hand point, in front of the fighters.
inline void SpawnAtHand(Drummel& f, int16_t object, float p0, float p1, float p2) {
    f.SpawnObject(object, f.HandX(), f.HandY(), f.direction, 1, p0, p1, p2);
}

// The fighter is at the stage edge it faces (past it while the walls let him go).
inline bool WallAhead(const Drummel& f) {
    return f.GetWallSide() * f.direction < 0;
}

// Proof against strikes and shots for two frames.
inline void MakeInvulnerable(Drummel& f) {
    f.strikeInvulnerable = 2;
    f.projectileInvulnerable = 2;
}
