// Clovan's start values: what her actions set at the moment they begin, before their first frame
// (SetAction and SetActionSequence run OnActionStart, a restart of the running action included).
// Ids she does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighter/movement_actions.h"
#include "fighters/clovan/clovan.h"

namespace {

// The walks open with a longer first step: the frame they start in moves her by these.
constexpr float kWalkForwardStart = 6.0f;
constexpr float kWalkBackStart = -5.0f;
constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightSpeed = 10.0f;

// The start values of an own basic action; false for the ids the framework starts.
bool StartOwnBasicAction(Clovan& f) {
    switch (f.action) {
        case kActionWalkForward:
            f.vx = kWalkForwardStart;
            return true;
        case kActionWalkBack:
            f.vx = kWalkBackStart;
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

void Clovan::OnActionStart() {
    if (!StartOwnBasicAction(*this) && !StartMeleeValues() && !StartShotValues() && !StartSkillValues() &&
        !StartSpellCardValues() && !StartStoryValues())
        OnCommonActionStart();
}
