// Ombrel's computer players and scenario codes. The computer player is the framework's shared
// routine A. The story computer player and her own scenario codes are still to come: until then
// the story opponent stands still (the input stays cleared) and every own code answers done, so no
// scenario waits on her.
#include "fighters/ombrel/ombrel.h"

void Ombrel::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Ombrel::UpdateStoryComputerInput() {}

bool Ombrel::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
