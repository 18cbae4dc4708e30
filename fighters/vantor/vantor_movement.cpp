#include "fighters/vantor/vantor.h"

void Vantor::UpdateMovementAction() {
    // Dashes, high jumps, flight and guard escapes get their handlers here.
    UpdateFallback();
}
