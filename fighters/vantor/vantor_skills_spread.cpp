#include "fighters/vantor/vantor.h"

void Vantor::UpdateSpreadSkill() {
    // The spread, trap and ground-object skills get their handlers here.
    UpdateFallback();
}

// No spread, trap or ground-object skill has code yet, so no card starts one.
bool Vantor::CodesSpreadSkill(int16_t) const { return false; }
