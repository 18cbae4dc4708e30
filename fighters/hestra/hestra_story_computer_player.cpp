// Hestra under a computer's control. Her ordinary computer player is the framework's shared
// routine A. Her story moves and scenario codes are still to come: until then a story Hestra
// fights as the ordinary computer player does, and she answers every scenario code of her own
// with "done", so that no script waits on her.
#include "fighters/hestra/hestra.h"

void Hestra::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Hestra::UpdateStoryComputerInput() {
    if (action == kActionStoryIdle)
        SetAction(kActionStand);
    UpdateComputerInputA();
}

bool Hestra::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
