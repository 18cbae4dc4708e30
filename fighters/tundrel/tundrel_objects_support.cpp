// Tundrel's small shared objects: the rising spark 999 of his entrances and story actions (0 a
// spark that keeps at least speed 1, 1 one that may stop; other sequences only play).
#include <algorithm>

#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_object.h"

void TundrelObject::StartSpark() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex != 0 && sequenceIndex != 1)
        return;
    rotationZ = shared_objects::DiceF(360);
    const float scale = 1.0f + shared_objects::DiceF(50) * 0.01f;
    shared_objects::SetScale(*this, scale);
    objectValues[0] = static_cast<float>(shared_objects::Dice(10) - 5);
}

void TundrelObject::UpdateSpark() {
    if (hitResult == kHitClashOverrun) {
        shared_objects::End(*this);
        return;
    }
    if (sequenceIndex != 0 && sequenceIndex != 1) {
        shared_objects::StepEndOnWrap(*this);
        return;
    }
    RiseAsSpark(sequenceIndex == 0);
}

void TundrelObject::RiseAsSpark(bool keepsMoving) {
    rotationZ += objectValues[0];
    objectValues[0] *= 0.95f;
    objectValues[1] += 0.1f;
    shared_objects::AddScale(*this, 0.005f);
    const float slowest = keepsMoving ? 1.0f : 0.0f;
    P(1) = std::max(P(1) * 0.95f, slowest);
    VelocityFromParams();
    vy += objectValues[1];
    if (keepsMoving ? sequenceElapsed >= 5 && !ThinBy(3, 0) : sequenceElapsed >= 2 && !ThinBy(12, 0))
        return;
    StandardStep();
}
