/*
 * Splits an attack at sequence 0: a held button branches on into sequence 1 with an effect, while
 * an animation arriving there by itself is ended.
 */
#include "fighter/held_attack.h"

#include "fighter/character_ex.h"

namespace {

constexpr int32_t kHeldEffect = 62;

}  // namespace

bool EndsUnheld(CharacterEx& f, int16_t then) {
    if (f.StepAnimationInto(then))
        return true;
    if (!f.SequenceBegins(1))
        return false;
    f.SetAction(then);
    return true;
}

bool HeldBranch(CharacterEx& f, int16_t frame, float dx, float dy) {
    if (!f.FrameBegins(0, frame) || f.actionFlags[0] != 1)
        return false;
    f.SpawnEffect(kHeldEffect, f.AheadX(dx), f.y + dy, f.direction, 1);
    f.NextSequence();
    return true;
}
