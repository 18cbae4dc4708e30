// Clovan under a computer's control. Her ordinary computer player is the framework's shared routine
// A. Until her story routines come, a story-controlled Clovan plays as that ordinary computer
// player too, and she answers none of her own scenario codes (each is done at once, so a scenario
// never waits on her).
#include "fighters/clovan/clovan.h"

void Clovan::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Clovan::UpdateStoryComputerInput() {
    UpdateComputerInputA();
}

bool Clovan::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
