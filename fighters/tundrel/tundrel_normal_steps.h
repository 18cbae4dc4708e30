#pragma once

// The steps of a frame that his melee normals (tundrel_melee_normals.cpp) and his rock throws
// (tundrel_shot_normals.cpp) share: the held button watched, the step that gives way to the next
// action, and the hold test that enters the charged sequence 1.

#include <cstdint>

#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

// The attack's button let go ends the hold.
inline void WatchHold(Tundrel& f, int button) {
    if (f.buttons[button] == 0)
        f.actionFlags[0] = 0;
}

// The step, and a sequence 1 that the step itself enters ends the attack: the charged sequence is
// entered only through the hold test. True when the attack gave way to `then`.
inline bool StepWithoutCharge(Tundrel& f, int16_t then) {
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(then);
        return true;
    }
    return false;
}

// Held through the first tick of frame `frame` of sequence 0, the attack goes on into its charged
// sequence 1 at once, with the charge flash at (dx, dy); true when it did.
inline bool HoldTest(Tundrel& f, int16_t frame, float dx, float dy) {
    if (!f.FrameBegins(0, frame) || f.actionFlags[0] == 0)
        return false;
    f.NextSequence();
    f.SpawnEffect(kChargeFlash, f.AheadX(dx), f.y + dy, f.direction, 1);
    return true;
}
