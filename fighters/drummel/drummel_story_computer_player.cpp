// Drummel as a computer opponent: the framework's shared computer player B, also in story control
// until his story patterns come; he answers no scenario code of his own yet (each is done at once).
#include "fighters/drummel/drummel.h"

void Drummel::UpdateComputerInput() {
    UpdateComputerInputB();
}

void Drummel::UpdateStoryComputerInput() {
    UpdateComputerInputB();
}

bool Drummel::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
