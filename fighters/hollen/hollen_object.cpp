#include "fighters/hollen/hollen_object.h"

#include "fighter/shared_object_conventions.h"

void HollenObject::OnActionStart() {
    ClearActionState();
    shared_objects::EnsureParams(*this);
    if (StartEffectObject())
        return;
    OnCommonActionStart();
}

void HollenObject::Update() {
    if (UpdateEffectObject())
        return;
    UpdateCommonAction();
}

float& HollenObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

bool HollenObject::Begun(int16_t sequence) const {
    return sequenceIndex == sequence && shared_objects::SequenceJustBegun(*this);
}

bool HollenObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

bool HollenObject::MoveAndStep() {
    shared_objects::Move(*this);
    return Step();
}

bool HollenObject::Fade(int32_t n, int32_t below) {
    const int32_t alpha = shared_objects::Alpha(*this);
    if (alpha < below) {
        shared_objects::End(*this);
        return false;
    }
    shared_objects::SetAlpha(*this, alpha - n);
    return true;
}
