#pragma once

// Steps a fighter's OnActionStart is made of: start values that many fighters' actions share.

#include <cstdint>

#include "fighter/character_ex.h"

// The flight's take-off (214, and a fighter's homing flight): still, gravity 0.6, turning about
// the point pivotY above its feet, flying at `speed` (actionValues[0]), the flight's frame count
// (actionCounters[3]) and actionValues[4] cleared.
void BeginFlight(CharacterEx& f, float pivotY, float speed);
