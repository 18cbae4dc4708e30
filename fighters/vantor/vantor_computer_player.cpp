#include "fighters/vantor/vantor.h"

// Vantor's own computer players and scenario codes come here; until then a computer Vantor
// stands still and every fighter-specific scenario code answers "done".

void Vantor::UpdateComputerInput() {}

void Vantor::UpdateStoryComputerInput() {}

bool Vantor::HandleCharacterScenarioCommand(int32_t) { return false; }
