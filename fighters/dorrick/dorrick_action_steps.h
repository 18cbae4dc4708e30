#pragma once

// Steps more than one family of Dorrick's handlers takes: the fall step of his air attacks and
// movement, the held button of the hold-to-extend normals, the C version of a ground skill, and
// the declaration, facing and sequence timing of his spell cards and story actions.

#include <cstdint>

#include "fighters/dorrick/dorrick.h"

// y speed - gravity; true when he landed.
inline bool FallStepLanded(Dorrick& f) {
    f.vy -= f.ay;
    return f.HasLanded();
}

// The held button of a hold-to-extend attack (actionFlags[0]) is still down.
inline bool Held(const Dorrick& f) {
    return f.actionFlags[0] == 1;
}

// Letting go of `button` ends the hold.
inline void HoldRelease(Dorrick& f, int button) {
    if (f.buttons[button] == 0)
        f.actionFlags[0] = 0;
}

// The C version of a ground move pair (500 / 501, 505 / 506, ..., 565 / 566).
inline bool IsC(int16_t action) {
    return action % 5 == 1;
}

// His facing, as the factor of an offset ahead.
inline float Dir(const Dorrick& f) {
    return static_cast<float>(f.direction);
}

// The spell card's declaration, `ex` ahead of and `ey` above his feet.
inline void Declare(Dorrick& f, float ex, float ey) {
    f.DeclareSpellCard(f.x + ex * Dir(f), f.y + ey);
}

// When sequence `sequence` has run `elapsed` ticks the card moves on to its next sequence; true
// when the tick ends there.
inline bool LeaveAfter(Dorrick& f, int16_t sequence, int32_t elapsed) {
    if (f.sequenceIndex != sequence || f.sequenceElapsed < elapsed)
        return false;
    f.NextSequence();
    return true;
}
