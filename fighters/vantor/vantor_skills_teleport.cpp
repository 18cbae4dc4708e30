#include "fighters/vantor/vantor.h"

void Vantor::UpdateTeleportSkill() {
    // The teleport, counter and rising skills get their handlers here.
    UpdateFallback();
}
