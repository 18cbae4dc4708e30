#include "fighters/vantor/vantor.h"

// The story opponent's computer player and the scenario codes come here; until then the story
// Vantor stands still and every fighter-specific scenario code answers "done".

void Vantor::UpdateStoryComputerInput() {}

bool Vantor::HandleCharacterScenarioCommand(int32_t) { return false; }
