// Pirrel's start values: what every action of the fighter sets at the moment it begins, before
// its first frame (SetAction and SetActionSequence run OnActionStart, a restart of the running
// action included). Ids she does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighter/movement_actions.h"
#include "fighters/pirrel/pirrel.h"

namespace {

constexpr float kWalkSpeed = 5.5f;
constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightSpeed = 12.0f;

// The start values of an own action; false for the ids the framework starts.
bool StartOwnAction(Pirrel& f) {
    switch (f.action) {
        case kActionWalkForward:
            f.vx = kWalkSpeed;
            return true;
        case kActionWalkBack:
            f.vx = -kWalkSpeed;
            return true;
        case movement_action::kFlight:
        case movement_action::kHomingFlight:
            f.ResetRenderState();
            BeginFlight(f, kFlightPivotY, kFlightSpeed);
            return true;
        default:
            return false;
    }
}

}  // namespace

void Pirrel::OnActionStart() {
    if (!StartOwnAction(*this))
        OnCommonActionStart();
}
