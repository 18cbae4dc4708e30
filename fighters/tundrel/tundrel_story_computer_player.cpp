// Tundrel under a computer's control: his ordinary computer player is the framework's shared
// routine A. Until his story routines come, a story opponent Tundrel plays as that ordinary
// computer player, and his own scenario codes are all done at once.
#include "fighters/tundrel/tundrel.h"

void Tundrel::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Tundrel::UpdateStoryComputerInput() {
    UpdateComputerInputA();
}

bool Tundrel::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
