#include "fighters/vantor/vantor_object.h"

void VantorObject::UpdateSpellCardObject() {
    // The spell-card orbs, beams and bursts get their handlers here; until then the framework disarms, steps and ends them.
    UpdateCommonAction();
}
