#include "fighters/vantor/vantor.h"

void Vantor::UpdateRisingSkill() {
    // The rising strike, the stance and the leaping strike get their handlers here.
    UpdateFallback();
}
