#include "fighters/vantor/vantor.h"

void Vantor::UpdateMeleeNormal() {
    // The melee normals get their handlers here.
    UpdateFallback();
}
