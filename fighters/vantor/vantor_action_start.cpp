#include "fighters/vantor/vantor.h"

void Vantor::OnActionStart() {
    // Vantor's own start values come here; the shared actions get theirs from the framework.
    OnCommonActionStart();
}
