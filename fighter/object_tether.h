#pragma once

// The tether of a dropped object (several fighters' bombs): a band from the object it hangs on (its
// parent, whose C0 is 1 once it has burst) back to the point where it was dropped, hitting along
// its length with the extra attack box. Its last hit makes the parent burst. Game thread only.

#include "fighter/character_object.h"

namespace shared_objects {

// The start: one hit, anchored where it starts (V0, V1), of no length yet and drawn thick.
void StartTether(CharacterObjectExBase& tether);
// One frame, before the object moves and steps: the box of the last frame's length and turn; gone
// with its parent; guarded hits given back until the 20th; at the parent and stretched back to the
// anchor; once its hits are spent the parent bursts, and once the parent has burst it fades. False
// when it ended.
bool RideTether(CharacterObjectExBase& tether);

}  // namespace shared_objects
