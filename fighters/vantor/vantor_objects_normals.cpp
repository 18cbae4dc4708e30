#include "fighters/vantor/vantor_object.h"

void VantorObject::UpdateNormalsObject() {
    // An object without behaviour disarms, steps and ends.
    UpdateCommonAction();
}
