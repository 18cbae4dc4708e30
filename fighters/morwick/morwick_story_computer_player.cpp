// Morwick under a computer's control. Her ordinary computer player is the framework's shared
// routine A. Until her story routines come, a story-controlled Morwick plays as that ordinary
// computer player too, and she answers none of her own scenario codes (each is done at once, so a
// scenario never waits on her).
#include "fighters/morwick/morwick.h"

void Morwick::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Morwick::UpdateStoryComputerInput() {
    UpdateComputerInputA();
}

bool Morwick::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
