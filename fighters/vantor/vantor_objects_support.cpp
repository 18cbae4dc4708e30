#include "fighters/vantor/vantor_object.h"

void VantorObject::UpdateSupportObject() {
    // The follower, the guard effect and the scenario object get their handlers here; until then the framework disarms, steps and ends them.
    UpdateCommonAction();
}
