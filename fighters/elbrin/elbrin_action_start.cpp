// Elbrin's start values: what his actions set at the moment they begin, before their first frame
// (SetAction and SetActionSequence run OnActionStart, a restart of the running action included).
// Ids he does not list take the common start values.
#include "fighter/action_start_steps.h"
#include "fighter/movement_actions.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

// The walks open with a step of their own: the frame they start in moves him by these.
constexpr float kWalkForwardStart = 6.0f;
constexpr float kWalkBackStart = -5.0f;
constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightSpeed = 12.0f;

// The start values of an own basic action; false for the ids the framework starts.
bool StartOwnBasicAction(Elbrin& f) {
    switch (f.action) {
        case kActionWalkForward:
            f.vx = kWalkForwardStart;
            return true;
        case kActionWalkBack:
            f.vx = kWalkBackStart;
            return true;
        case kActionStandAlt:
            f.ClearMotion();
            return true;
        case kActionDrop:
            // Let go of the glide, he drops at the plain fall's gravity (0.6), whatever the jump's.
            f.ay = 0.0f;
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

void Elbrin::OnActionStart() {
    if (!StartOwnBasicAction(*this) && !StartMeleeValues() && !StartShotValues() && !StartSkillValues() &&
        !StartSpellCardValues() && !StartStoryActionValues() && !StartStoryMoveValues())
        OnCommonActionStart();
}
