/*
 * Routes an object by its action id, once at its start and again on every update. Both paths ask
 * the skill family first, then the single ids, then spell cards and story; a family returning true
 * ends the search, and an unclaimed id falls to the common handler.
 */
#include "fighters/gessamy/gessamy_object.h"

#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

// Her guard flash leans back along her facing.
void StartGuardFlash(GessamyObject& o) {
    // Facing 1 gives -30 degrees and facing -1 gives 30, so the lean mirrors with her.
    o.rotationX = static_cast<float>(o.direction) * -30.0f;
    o.rotationY = 65.0f;
}

}  // namespace

void GessamyObject::OnActionStart() {
    ClearActionState();
    // Comes before the start handlers because they read the cells at once, as StartPairEnd does
    // with P(0).
    shared_objects::EnsureParams(*this);
    if (StartSkillObject())
        return;
    if (action == kStrike) {
        shared_objects::EnterChosenSequence(*this);
        return;
    }
    if (action == kGate) {
        StartGate();
        return;
    }
    if (action == kGuardFlash) {
        StartGuardFlash(*this);
        return;
    }
    if (StartSpellCardObject() || StartStoryObject())
        return;
    OnCommonActionStart();
}

// The guard flash turns by its P0 a frame (the pair turns apart, +10 and -10).
void GessamyObject::Update() {
    if (UpdateSkillObject())
        return;
    if (action == kStrike) {
        UpdateStrike();
        return;
    }
    if (action == kGate) {
        UpdateGate();
        return;
    }
    if (action == kGuardFlash) {
        shared_objects::UpdateGuardFlash(*this, P(0), kGuardFlashPoints);
        return;
    }
    if (UpdateSpellCardObject() || UpdateStoryObject())
        return;
    UpdateCommonAction();
}

// Returns a reference, so a handler's change lasts: UpdatePairEnd slows its debris with P(1) *=
// 0.85f each frame.
float& GessamyObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}
