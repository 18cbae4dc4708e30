// Hollen's start values: what her actions set at the moment they begin, before their first frame
// (SetAction and SetActionSequence run OnActionStart, a restart of the running action included).
// Ids she does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighter/movement_actions.h"
#include "fighters/hollen/hollen.h"

namespace {

// The walks open with a longer first step: the frame they start in moves her by these.
constexpr float kWalkForwardStart = 6.0f;
constexpr float kWalkBackStart = -5.0f;
constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightGravity = 0.6f;
// The drift glide starts slow and speeds up; the homing flight starts at its top speed.
constexpr float kGlideStartSpeed = 3.0f;
constexpr float kHomingFlightSpeed = 12.0f;

// The start values of an own basic action; false for the ids the framework starts.
bool StartOwnBasicAction(Hollen& f) {
    switch (f.action) {
        case kActionWalkForward:
            f.vx = kWalkForwardStart;
            return true;
        case kActionWalkBack:
            f.vx = kWalkBackStart;
            return true;
        case movement_action::kFlight:
            // The glide keeps the motion it started with: the drift, not its speeds, carries it.
            f.ResetRenderState();
            f.ay = kFlightGravity;
            f.pivotOffsetX = 0.0f;
            f.pivotOffsetY = kFlightPivotY;
            f.actionValues[0] = kGlideStartSpeed;
            f.actionCounters[3] = 0;
            f.actionValues[4] = 0.0f;
            return true;
        case movement_action::kHomingFlight:
            f.ResetRenderState();
            BeginFlight(f, kFlightPivotY, kHomingFlightSpeed);
            return true;
        default:
            return false;
    }
}

}  // namespace

void Hollen::OnActionStart() {
    if (!StartOwnBasicAction(*this) && !StartMeleeValues() && !StartShotValues() && !StartSkillValues() &&
        !StartSpellCardValues() && !StartStoryActionValues())
        OnCommonActionStart();
}
