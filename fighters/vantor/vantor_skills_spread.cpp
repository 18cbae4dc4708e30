#include "fighters/vantor/vantor.h"

void Vantor::UpdateSpreadSkill() {
    // The spread, trap and ground-object skills get their handlers here.
    UpdateFallback();
}
