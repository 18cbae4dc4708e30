#include "fighters/vantor/vantor.h"

void Vantor::UpdateFanSkill() {
    // The charged fan-shot skills get their handlers here.
    UpdateFallback();
}
