// Ferrow under a computer's control. Her ordinary computer player is the framework's shared
// routine A. Her story routines and scenario codes are not written yet: as a story opponent she
// plays as the ordinary computer player, and every scenario code of her own is done at once, so
// that no story script waits on her.
#include "fighters/ferrow/ferrow.h"

void Ferrow::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Ferrow::UpdateStoryComputerInput() {
    UpdateComputerInputA();
}

bool Ferrow::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
