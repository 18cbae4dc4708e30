#include "fighters/vantor/vantor_object.h"

void VantorObject::UpdateSphereObject() {
    // The overhead sphere and the orbiting orbs get their handlers here; until then the framework disarms, steps and ends them.
    UpdateCommonAction();
}
