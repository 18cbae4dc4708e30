// Dorrick's computer players and scenario codes. The computer player is the framework's shared
// routine A. The story computer player and Dorrick's own scenario codes are still to come: until
// then the story opponent stands still (the input stays cleared) and every own code answers done,
// so no scenario waits on him.
#include "fighters/dorrick/dorrick.h"

void Dorrick::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Dorrick::UpdateStoryComputerInput() {}

bool Dorrick::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
