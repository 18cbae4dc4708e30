// Hollen under a computer's control. Her ordinary computer player is the framework's shared routine
// B. Until her story routines come, a story-controlled Hollen plays as that ordinary computer
// player too, and she answers none of her own scenario codes (each is done at once, so a scenario
// never waits on her).
#include "fighters/hollen/hollen.h"

void Hollen::UpdateComputerInput() {
    UpdateComputerInputB();
}

void Hollen::UpdateStoryComputerInput() {
    UpdateComputerInputB();
}

bool Hollen::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
