#include "fighters/vantor/vantor.h"

void Vantor::UpdateRisingSkill() {
    // The rising strike, the stance and the leaping strike get their handlers here.
    UpdateFallback();
}

// No rising skill has code yet, so no card starts one.
bool Vantor::CodesRisingSkill(int16_t) const { return false; }
