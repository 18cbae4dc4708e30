// Gessamy's computer players and scenario codes. The computer player is the framework's shared
// routine A. The story computer player and her own scenario codes are still to come: until then
// the story opponent stands still (the input stays cleared) and every own code answers done, so no
// scenario waits on her.
#include "fighters/gessamy/gessamy.h"

void Gessamy::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Gessamy::UpdateStoryComputerInput() {}

bool Gessamy::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
