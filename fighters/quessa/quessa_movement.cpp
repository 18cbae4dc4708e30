// Quessa's movement techniques: the ground dash 200 and back dash 201 with the dash stop 204, the
// air dashes 202 and 203, the high jumps 208..212, the flight 214 with its landing 215, and the
// guard escapes 220..226 (high jumps, dashes and air dashes of their own).
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/quessa/quessa.h"

namespace {

using namespace movement_action;

constexpr int32_t kDashDust = 124;

void ForwardBurst(Quessa& f, float height) {
    f.LaunchDashBurst(f.AheadX(80.0f), f.y + height, f.x, f.y + height, false);
}

void BackwardBurst(Quessa& f, float height) {
    f.LaunchDashBurst(f.x, f.y + height, f.x, f.y + height, true);
}

// ---- Ground dashes 200 and 223 ----

constexpr GroundDash kDashRun = {.cruiseSpeed = 12.0f,
                                 .stopsAtChainEnd = true,
                                 .launchSequence = 0,
                                 .launchFrame = 3,
                                 .launchSpeed = 15.0f,
                                 .jumps = true};
constexpr GroundDash kEscapeRun = {.quickStop = 15};

// The escape launches as its run begins, once, before the run's dust.
void UpdateEscapeDash(Quessa& f) {
    f.CheckGroundLost();
    f.dashMomentum = 1;
    if (f.StepAnimation()) {
        f.SetAction(kDashStop);
        return;
    }
    if (f.SequenceBegins(1) && f.actionCounters[0] == 0) {
        f.SetSpeedX(7.5f);
        ForwardBurst(f, 80.0f);
    }
    RunGroundDash(f, kEscapeRun, kDashDust);
}

// ---- Back dash 201: a low hop backward (the escape 224 is the framework's hop back) ----

constexpr float kBackHopSpeed = -14.0f;
constexpr float kBackHopRise = 4.0f;
constexpr float kBackHopGravity = 0.5f;

void UpdateBackDash(Quessa& f) {
    if (f.sequenceIndex == 0 || f.sequenceIndex == 3)
        f.CheckGroundLost();
    if (f.sequenceIndex == 3)
        f.vx = std::min(0.0f, f.vx + 2.0f);
    if (!f.IsGrounded())
        f.RaiseDashDustEvery5(kDashDust, true);
    if (f.sequenceIndex <= 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(3);
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.ClearMotion();
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(kBackHopSpeed);
        f.vy = kBackHopRise;
        f.ay = kBackHopGravity;
        BackwardBurst(f, 80.0f);
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

// The escapes fall when they run out; so do the air dashes, whose last sequence loops until the
// landing, when a pattern lacks it. Their landing goes on in its frame to the landing's first step.
constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 11.0f,
     .rise = 4.0f,
     .gravity = 0.5f,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 2,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .fallsAtEnd = true,
     .resetsDashCounter = true,
     .landingSteps = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 11.0f,
     .rise = 4.0f,
     .gravity = 0.5f,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 3,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirEscapeBack,
     .back = true,
     .speed = 11.0f,
     .rise = 4.0f,
     .gravity = 0.5f,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 1,
     .dustFrom = 2,
     .dustTo = 99,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 11.0f,
     .rise = 4.0f,
     .gravity = 0.5f,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 1,
     .fallsAtEnd = true,
     .resetsDashCounter = true,
     .landingSteps = true},
};

// ---- High jumps 208..212 and the guard escapes 220..222 ----

constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 22.5f, 0.85f},      {kHighJumpForward, 10.0f, 18.0f, 0.85f},
    {kHighJumpBack, -10.0f, 18.0f, 0.85f},  {kDashJump, 3.0f, 22.5f, 0.85f},
    {kDashJumpForward, 10.0f, 16.0f, 0.7f}, {kEscapeUp, 0.0f, 22.5f, 0.85f},
    {kEscapeForward, 10.0f, 18.0f, 0.85f},  {kEscapeBack, -10.0f, 18.0f, 0.85f},
};

// ---- Flight 214 ----

constexpr CharacterEx::FlightTuning kFlightTuning = {
    .calmTurn = 1.5f,
    .turn = 0.5f,
    .topSpeed = 12.0f,
    .calmCost = 5,
    .calmDelay = 1,
    .cost = 10,
    .delay = 1,
    .shortestFrames = 10,
};

}  // namespace

void Quessa::UpdateMovementAction() {
    if (UpdateAirDashAction(kAirDashes, kDashDust) || UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst))
        return;
    switch (action) {
        case kDash:
            UpdateGroundDash(*this, kDashRun, kDashDust);
            return;
        case kEscapeDash:
            UpdateEscapeDash(*this);
            return;
        case kBackDash:
            UpdateBackDash(*this);
            return;
        case kEscapeBackDash:
            // Its landing frame goes on to the animation step, as the back dash's does.
            UpdateEscapeHopBack(kBackHopSpeed, kBackHopRise, kBackHopGravity, kDashDust, true);
            return;
        case kDashStop:
            UpdateDashStop(0.5f);
            return;
        case kFlight:
            UpdateSteeredFlight(kFlightTuning);
            return;
        case kFlightLanding:
            UpdateFlightLanding();
            return;
        default:
            UpdateFallback();
            return;
    }
}
