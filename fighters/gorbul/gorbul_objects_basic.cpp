// The objects of Gorbul's basic actions: the debris 971 that his hard landings throw in a ring
// (sequence 0 flies out flat along its angle, growing and fading; its other sequences only play
// through), and the guard spark 998 beside him while he guards (the framework's guard flash,
// turning 5 degrees a frame).
#include "fighter/shared_object_behaviours.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "fighters/gorbul/gorbul_object.h"

using namespace gorbul_ids;

namespace {

constexpr float kGuardSparkSpin = 5.0f;

}  // namespace

bool GorbulObject::StartBasicObject() {
    switch (action) {
        case kDebris:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                rotationZ = Roll(360);
                shared_objects::SetScale(*this, Roll(50) * 0.01f + 0.75f);
            }
            return true;
        case kGuardSpark:
            shared_objects::StartGuardFlash(*this);
            return true;
        default:
            return false;
    }
}

bool GorbulObject::UpdateBasicObject() {
    switch (action) {
        case kDebris:
            UpdateDebris();
            return true;
        case kGuardSpark:
            shared_objects::UpdateGuardFlash(*this, kGuardSparkSpin);
            return true;
        default:
            return false;
    }
}

void GorbulObject::UpdateDebris() {
    if (sequenceIndex != 0) {
        Step();
        return;
    }
    AlongAngle();
    P(1) *= 0.97f;
    vy *= 0.2f;
    shared_objects::AddScale(*this, 0.01f);
    if (!FadeOut(5))
        return;
    Move();
    Step();
}
