#pragma once

// The chargeable normals of several fighters: an attack whose sequence 0 alone is its plain form
// goes on into its charged sequence 1 when its button is still held (CharacterEx::AttackButtonHeld
// keeps the flag) at the frame the attack names.

#include <cstdint>

class CharacterEx;

// The step of such an attack: it ends into `then` when the animation ran through or flowed by
// itself into sequence 1. True when it ended.
bool EndsUnheld(CharacterEx& f, int16_t then);
// At (sequence 0, frame) with the button still held: effect 62 at (dx ahead, dy up) and on into the
// next sequence. True when it went on.
bool HeldBranch(CharacterEx& f, int16_t frame, float dx, float dy);
