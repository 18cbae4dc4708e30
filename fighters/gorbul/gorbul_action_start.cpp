// Gorbul's start values: what his actions set at the moment they begin, before their first frame
// (SetAction and SetActionSequence run OnActionStart, a restart of the running action included).
// Ids he does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighter/movement_actions.h"
#include "fighters/gorbul/gorbul.h"

namespace {

constexpr float kWalkSpeed = 4.0f;
constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightSpeed = 9.0f;

// 50..67: he is thrown back and up off his feet, whatever the hit's knock-back.
void StartHurtSlide(Gorbul& f) {
    f.knockbackX = 0.0f;
    f.knockbackY = 0.0f;
    f.actionCounters[0] = 0;
    f.actionCounters[1] = 0;
    f.rotationZ = 0.0f;
    f.clampToStage = 1;
    f.snapToFloor = 1;
    f.vx = -6.0f;
    f.vy = 6.0f;
    f.ay = 0.2f;
}

// 70..79, 88, 89: the hit's knock-back, half of it upward.
void StartAirHurt(Gorbul& f) {
    f.clampToStage = 1;
    f.snapToFloor = 1;
    f.vx = -f.knockbackX;
    f.vy = f.knockbackY * 0.5f;
    f.ay = 0.2f;
    f.actionCounters[0] = static_cast<int16_t>(f.vx > 0.0f ? 1 : f.vx < 0.0f ? -1 : 0);
    f.rotationZ = 0.0f;
}

}  // namespace

void Gorbul::OnActionStart() {
    const int16_t a = action;
    if (a == kActionWalkForward || a == kActionWalkBack) {
        vx = a == kActionWalkForward ? kWalkSpeed : -kWalkSpeed;
        return;
    }
    if (a >= 50 && a <= 67) {
        StartHurtSlide(*this);
        return;
    }
    if ((a >= 70 && a <= 79) || a == 88 || a == 89) {
        StartAirHurt(*this);
        return;
    }
    if (a == movement_action::kFlight) {
        BeginFlight(*this, kFlightPivotY, kFlightSpeed);
        return;
    }
    if (a == movement_action::kHomingFlight) {
        ResetRenderState();
        return;
    }
    OnCommonActionStart();
}
