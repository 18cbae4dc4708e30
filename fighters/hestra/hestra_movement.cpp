// Hestra's movement techniques: the dash 200 and back dash 201 with the dash stop 204, the air
// dashes 202 and 203, the high jumps 208..212, the flight 214 with its landing 215, and the guard
// escapes 220 and 222..226 (high jumps, a dash, a back dash and air dashes of their own).
//
// Fields: actionCounters[0] the dash counter; in the flight actionCounters[1] the target angle,
// [3] the flight frames, actionValues[0] the speed and [1] the angle.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/hestra/hestra.h"

namespace {

using namespace movement_action;

constexpr int32_t kDust = 124;
constexpr uint32_t kDashAfterimageColour = 0xFFFF00;

constexpr float kAirDashGravity = 0.5f;

// The dash flash: effect 125 dx ahead at height dy, 126 at her feet's x, then sound 31.
void DashFlash(Hestra& f, float dx, float dy, bool back) {
    f.LaunchDashBurst(f.AheadX(dx), f.y + dy, f.x, f.y + dy, back);
}

// ---- Ground dashes 200 and 223 ----

constexpr GroundDash kDashRun = {.launchSpeed = 15.0f, .burstAhead = 30.0f, .jumps = true, .longest = 60};
constexpr GroundDash kEscapeRun = {.launchSpeed = 7.5f, .burstAhead = 30.0f, .quickStop = 15, .longest = 60};

// ---- The back dash 201: a slide back that brakes ----

void UpdateBackDash(Hestra& f) {
    f.CheckGroundLost();
    f.vx = std::min(0.0f, f.vx + 1.75f);
    f.RaiseDashDustEvery5(kDust, true);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.vx = 0.0f;
        return;
    }
    if (f.FrameBegins(1)) {
        f.SetSpeedX(-25.0f);
        DashFlash(f, 0.0f, 80.0f, true);
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 10.0f,
     .rise = 5.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 1,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .landingSteps = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 10.0f,
     .rise = 5.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .landingSteps = true},
    {.action = kAirEscapeBack,
     .back = true,
     .speed = 10.0f,
     .rise = 5.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 10.0f,
     .rise = 5.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 1,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .fallsAtEnd = true,
     .resetsDashCounter = true,
     .landingSteps = true},
};

// ---- High jumps 208..212 and the guard escapes 220, 222 ----

constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 23.0f, 0.75f},      {kEscapeUp, 0.0f, 23.0f, 0.75f},
    {kHighJumpForward, 11.0f, 17.5f, 0.8f}, {kDashJumpForward, 11.0f, 17.5f, 0.8f},
    {kHighJumpBack, -11.0f, 17.5f, 0.8f},   {kEscapeBack, -11.0f, 17.5f, 0.8f},
    {kDashJump, 3.0f, 23.0f, 0.75f},
};

// ---- Flight 214 ----

// Her speed stays at the 14.5 the start gives it.
constexpr CharacterEx::FlightTuning kFlightTuning = {1.0f, 0.25f, 14.5f, 6, 1, 12, 1, 10};

}  // namespace

void Hestra::UpdateMovementAction() {
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStopFirst) || UpdateAirDashAction(kAirDashes, kDust))
        return;
    switch (action) {
        case kDash:
            StartAfterimages(3, 4, kDashAfterimageColour);
            UpdateGroundDash(*this, kDashRun, kDust);
            return;
        case kEscapeDash:
            UpdateGroundDash(*this, kEscapeRun, kDust);
            return;
        case kBackDash:
            UpdateBackDash(*this);
            return;
        case kEscapeBackDash:
            UpdateEscapeHopBack(-15.0f, 5.0f, 0.75f, kDust, true);
            return;
        case kDashStop:
            UpdateDashStop(0.75f);
            return;
        case kFlight:
            UpdateSteeredFlight(kFlightTuning);
            return;
        case kFlightLanding:
            CharacterEx::UpdateFlightLanding();
            return;
        default:
            UpdateFallback();
            return;
    }
}
