// Morwick's start values: what her actions set at the moment they begin, before their first frame
// (SetAction and SetActionSequence run OnActionStart, a restart of the running action included).
// Ids she does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighter/movement_actions.h"
#include "fighters/morwick/morwick.h"

namespace {

constexpr float kWalkSpeed = 4.5f;
constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightSpeed = 12.0f;

// The start values of an own basic action; false for the ids the framework starts.
bool StartOwnBasicAction(Morwick& f) {
    switch (f.action) {
        case kActionWalkForward:
            f.vx = kWalkSpeed;
            return true;
        case kActionWalkBack:
            f.vx = -kWalkSpeed;
            return true;
        case movement_action::kHomingFlight:
            f.ResetRenderState();
            BeginFlight(f, kFlightPivotY, kFlightSpeed);
            return true;
        case movement_action::kFlight:
            BeginFlight(f, kFlightPivotY, kFlightSpeed);
            return true;
        default:
            return false;
    }
}

}  // namespace

void Morwick::OnActionStart() {
    if (!StartOwnBasicAction(*this) && !StartMeleeValues() && !StartShotValues() && !StartSkillValues() &&
        !StartSpellCardValues() && !StartStoryValues())
        OnCommonActionStart();
}
