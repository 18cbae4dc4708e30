#include "fighters/vantor/vantor.h"

void Vantor::UpdateShotNormal() {
    // The shot normals get their handlers here.
    UpdateFallback();
}
