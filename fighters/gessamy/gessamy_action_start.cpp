// Gessamy's start values: what her actions set at the moment they begin, before their first frame
// (SetAction and SetActionSequence run OnActionStart, a restart of the running action included).
// Ids she does not list take the common start values.
#include "fighters/gessamy/gessamy.h"

namespace {

constexpr float kWalkSpeed = 4.5f;
constexpr float kFlightGravity = 0.6f;
constexpr float kFlightPivotY = 115.0f;
constexpr float kFlightSpeed = 10.0f;

void StartFlight(Gessamy& f) {
    f.ResetRenderState();
    f.vx = 0.0f;
    f.vy = 0.0f;
    f.actionCounters[3] = 0;
    f.ay = kFlightGravity;
    f.pivotOffsetX = 0.0f;
    f.pivotOffsetY = kFlightPivotY;
    f.actionValues[0] = kFlightSpeed;
    f.actionValues[4] = 0.0f;
}

// The start values of an own action; false for the ids the framework starts.
bool StartOwnAction(Gessamy& f) {
    switch (f.action) {
        case kActionWalkForward:
            f.vx = kWalkSpeed;
            return true;
        case kActionWalkBack:
            f.vx = -kWalkSpeed;
            return true;
        case 214:
            StartFlight(f);
            return true;
        default:
            return false;
    }
}

}  // namespace

void Gessamy::OnActionStart() {
    if (!StartOwnAction(*this))
        OnCommonActionStart();
}
