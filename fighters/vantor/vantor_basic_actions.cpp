#include "fighters/vantor/vantor.h"

void Vantor::UpdateBasicAction() {
    // Standing, walking, jumping and the wake-up actions get their handlers here.
    UpdateFallback();
}
