#include "fighters/vantor/vantor.h"

void Vantor::UpdateFanSkill() {
    // The charged fan-shot skills get their handlers here.
    UpdateFallback();
}

// No fan skill has code yet, so no card starts one.
bool Vantor::CodesFanSkill(int16_t) const { return false; }
