#include "fighters/vantor/vantor.h"

void Vantor::UpdateSpellCard() {
    // The spell cards get their handlers here.
    UpdateFallback();
}

// No spell-card action has code yet, so no card starts one.
bool Vantor::CodesSpellCard(int16_t) const { return false; }
