#pragma once

// Steps Pirrel's normals and spell cards share: a point beside her, and the switch of a held
// attack into its long form.

#include <cstdint>

#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"

// A point ahead of her and up from her feet.
struct Offset {
    float dx;
    float dy;
};

// The long form: the button still held at the hold frame (of sequence 0), the attack goes on into
// sequence 1 with a flash at `flash`. False when it did not.
inline bool SwitchToHeldForm(Pirrel& f, int16_t frame, Offset flash) {
    if (!f.FrameBegins(0, frame) || f.actionFlags[0] != 1)
        return false;
    f.NextSequence();
    f.SpawnEffect(kHoldFlash, f.AheadX(flash.dx), f.y + flash.dy, f.direction, 1);
    return true;
}
