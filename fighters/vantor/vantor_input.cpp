#include "fighters/vantor/vantor.h"

void Vantor::HandleInput() {
    // The move starter comes here; basic movement already runs in the framework.
}
