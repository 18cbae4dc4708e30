#include "fighters/vantor/vantor_object.h"

void VantorObject::UpdateStoryObject() {
    // The objects of the story spell cards get their handlers here; until then the framework disarms, steps and ends them.
    UpdateCommonAction();
}
