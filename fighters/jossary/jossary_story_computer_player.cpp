// Jossary's computer players: the framework's shared one (B) plays her in versus and arcade, and
// for now in story control too; her scenario codes are all answered "done".
#include "fighters/jossary/jossary.h"

void Jossary::UpdateComputerInput() {
    UpdateComputerInputB();
}

void Jossary::UpdateStoryComputerInput() {
    UpdateComputerInputB();
}

bool Jossary::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
