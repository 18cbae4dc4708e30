#include "fighters/vantor/vantor.h"

void Vantor::UpdateTeleportSkill() {
    // The teleport, counter and rising skills get their handlers here.
    UpdateFallback();
}

// No teleport, counter or 560 skill has code yet, so no card starts one.
bool Vantor::CodesTeleportSkill(int16_t) const { return false; }
