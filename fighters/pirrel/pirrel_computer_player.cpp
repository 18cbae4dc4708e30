// Pirrel's computer players and scenario codes. Until her own computer player plays her, the
// framework's computer player A does, as a story opponent too; she answers no scenario code of
// her own (every code is done at once, so no story script waits on her).
#include "fighters/pirrel/pirrel.h"

void Pirrel::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Pirrel::UpdateStoryComputerInput() {
    UpdateComputerInputA();
}

bool Pirrel::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
