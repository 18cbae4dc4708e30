// Pirrel's own computer player: the follow-ups of her dash, normals and shots, the open game and
// the movement plans of computer player A, whose open game she plays with the rising lines (623B at
// a far opponent in the air, 623C on the ground). Her move starter reads neither motion, so those
// lines start nothing; their draws are part of her play. Every draw comes from the shared generator
// in the order of the rules, so a replay or a network peer rebuilds the same input.
#include "fighter/ai/computer_player_a.h"
#include "fighters/pirrel/pirrel.h"

void Pirrel::UpdateComputerInput() {
    computer_player::RunComputerPlayer(*this, computer_player::RulesAWithRisingLines());
}
