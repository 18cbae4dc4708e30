#pragma once

#include "fighter/ai/computer_player_frame.h"

// Computer player A's rules (CharacterEx::UpdateComputerInputA plays them), and the same rules whose
// neutral game also tries the rising skills: 623B against an opponent in the air and 623C on the
// ground, each from beyond 320 and with 400 spirit (a fighter whose move starter reads neither
// motion starts nothing from them, but their draws are made). A fighter whose own computer player
// is A's with these lines plays RunComputerPlayer with them. Its table words the stick apart from
// A's in two rows: the dash's attacks push the whole stick forward (its y level, where A's leave
// the y as it was), and the back dash plan pushes the stick back and leaves its y as it was
// (where A's levels it).
namespace computer_player {

const PlayerRules& RulesA();
const PlayerRules& RulesAWithRisingLines();

}  // namespace computer_player
