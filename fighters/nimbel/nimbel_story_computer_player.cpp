// Nimbel's computer players and scenario codes. Until his own computer player is built, the
// computer Nimbel plays the framework's shared routine A. The story computer player and his own
// scenario codes are still to come: until then the story opponent stands still (the input stays
// cleared) and every own code answers done, so no scenario waits on him.
#include "fighters/nimbel/nimbel.h"

void Nimbel::UpdateStoryComputerInput() {}

bool Nimbel::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
