#pragma once

// Steps of the attacks' motion that many fighters' moves share.

#include <cstdint>

#include "fighter/character_ex.h"

// From frame `from` of the running sequence on, the x speed falls by `amount` a frame, not below 0.
void SlowFrom(CharacterEx& f, int16_t from, float amount);
// The fall of an air attack: gravity, and on landing the landing 10 on the floor with the motion
// stopped, in the order given (CharacterEx::LandOnFeet). True when it landed; whether the frame
// ends there is the move's own rule.
bool FallOrLand(CharacterEx& f, CharacterEx::LandingOrder order = CharacterEx::LandingOrder::kStandFirst);
