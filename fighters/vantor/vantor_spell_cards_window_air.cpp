#include "fighters/vantor/vantor.h"

void Vantor::UpdateWindowOrAirSpellCard() {
    // The hit window, its finisher and the air spell cards get their handlers here.
    UpdateFallback();
}

// None of these has code yet, so no card starts one.
bool Vantor::CodesWindowOrAirSpellCard(int16_t) const { return false; }
