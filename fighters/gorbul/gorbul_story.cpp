// Gorbul under story control: the opening of every story frame (the timer, the input cleared, the
// memory a hurt action forgets, the revival cards that play him as an ordinary computer opponent)
// until his story patterns come; he answers no scenario code of his own yet (each is done at once).
#include "fighters/gorbul/gorbul.h"

void Gorbul::UpdateStoryComputerInput() {
    BeginStoryComputerFrame();
}

bool Gorbul::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
