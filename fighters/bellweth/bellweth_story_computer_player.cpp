// Bellweth under a computer's control. Her ordinary computer player is the framework's shared
// routine A. As a story opponent she reads the story card at the head of her hand; her scripted
// story routines are not built yet, so every story card plays her as the ordinary computer
// opponent (cards 248..255 do so by design), and she has no scenario codes of her own yet: every
// code she is asked is done at once, so that no story script waits on her.
#include "fighters/bellweth/bellweth.h"

void Bellweth::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Bellweth::UpdateStoryComputerInput() {
    if (BeginStoryComputerFrame() < 0)
        return;
    if (action == kActionStoryIdle)
        SetAction(kActionStand);
    UpdateComputerInput();
}

bool Bellweth::HandleCharacterScenarioCommand(int32_t) {
    return false;
}
