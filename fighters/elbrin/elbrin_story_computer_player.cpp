// Elbrin under a computer's control. His ordinary computer player is the framework's shared
// routine B. Until his story routines come, a story-controlled Elbrin plays as that ordinary
// computer player too, and he answers none of his own scenario codes (each is done at once, so a
// scenario never waits on him).
#include "fighters/elbrin/elbrin.h"

void Elbrin::UpdateComputerInput() {
    UpdateComputerInputB();
}

void Elbrin::UpdateStoryComputerInput() {
    UpdateComputerInputB();
}

bool Elbrin::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
