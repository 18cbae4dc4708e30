#include "fighters/vantor/vantor.h"

void Vantor::UpdateHurtAction() {
    // Vantor's own hurt and knock-down handlers come here; until then the common ones run.
    UpdateFallback();
}
