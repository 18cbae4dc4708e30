#include "fighters/vantor/vantor.h"

void Vantor::UpdateStoryAction() {
    // The system-card and story actions get their handlers here.
    UpdateFallback();
}

// No system-card action has code yet, so neither card is playable.
bool Vantor::CodesSystemCardAction(int16_t) const { return false; }
