// Kitterby under a computer's control. Her ordinary computer player is the framework's shared
// routine B. Until her story routines come, a story-controlled Kitterby plays as that ordinary
// computer player too, and she answers none of her own scenario codes (each is done at once, so a
// scenario never waits on her).
#include "fighters/kitterby/kitterby.h"

void Kitterby::UpdateComputerInput() {
    UpdateComputerInputB();
}

void Kitterby::UpdateStoryComputerInput() {
    UpdateComputerInputB();
}

bool Kitterby::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
