#include "fighters/vantor/vantor_object.h"

void VantorObject::OnActionStart() {
    // Own ids and shared ids alike start from cleared scratch values; the shared ones get their
    // start values there too.
    OnCommonActionStart();
}

void VantorObject::Update() {
    if (action >= kFirstOwnAction && action <= kLastOwnAction) {
        UpdateNormalsObject();
        return;
    }
    UpdateCommonAction();
}
