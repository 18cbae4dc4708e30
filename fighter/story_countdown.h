#pragma once

// The countdown of a story's last card on its owner's counter (the two-digit object 1203): one
// object, made when the card starts, ticks it down. Game thread only.

#include <cstdint>

#include "fighter/character_object.h"

namespace shared_objects {

// One frame of the ticker: a second every 60 frames while its owner stands (a knocked-out owner
// stops it); each of the last ten seconds plays the tick sound and shows its figure large in the
// middle of the screen, drawn on `layer`.
void TickStoryCountdown(CharacterObjectExBase& ticker, uint8_t layer);

}  // namespace shared_objects
