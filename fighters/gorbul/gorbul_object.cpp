#include "fighters/gorbul/gorbul_object.h"

namespace {

constexpr int16_t kSparkleEmitter = 980;

}  // namespace

void GorbulObject::OnActionStart() {
    // The prologue of every start: speeds, work words, hit counters and factors cleared.
    ClearActionState();
    shared_objects::EnsureParams(*this);
    if (StartBasicObject())
        return;
    if (action == kSparkleEmitter) {
        InitSpiralEmitter();
        return;
    }
    OnCommonActionStart();
}

void GorbulObject::Update() {
    if (UpdateBasicObject())
        return;
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        Step();
        return;
    }
    UpdateCommonAction();
}

float& GorbulObject::P(int i) {
    return shared_objects::ParamCell(*this, static_cast<size_t>(i));
}

void GorbulObject::AlongAngle() {
    SetVelocityByAngle(P(0), P(1));
}

bool GorbulObject::Step() {
    return shared_objects::StepEndOnWrap(*this);
}

void GorbulObject::Move() {
    shared_objects::Move(*this);
}

void GorbulObject::Die() {
    shared_objects::End(*this);
}

bool GorbulObject::FadeOut(int32_t k) {
    return shared_objects::FadeOut(*this, k);
}
