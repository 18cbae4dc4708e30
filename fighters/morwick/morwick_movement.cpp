// Morwick's movement techniques: the dash 200 (up on the stick jumps out of it) with the dash stop
// 204, the back dash 201 (a hop that slides out), the air dashes 202 and 203, the high jumps
// 208..212, the flight 214 with its landing 215, the homing flight 217 (nothing of hers starts it),
// and the guard escapes 220..226.
//
// Fields: actionCounters[0] the dash's run; the flights' are the framework's (actionValues[0] the
// speed, actionValues[1] the angle, actionCounters[1] the target angle, actionCounters[3] the
// frames flown).
#include <algorithm>

#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/morwick/morwick.h"

namespace {

using namespace movement_action;

constexpr int32_t kDust = 124;

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going ----

constexpr GroundDash kDashRun = {.stopsAtChainEnd = true,
                                 .launchSequence = 0,
                                 .launchFrame = 4,
                                 .launchSpeed = 11.0f,
                                 .jumps = true,
                                 .quickStop = 1,
                                 .longest = 45};
constexpr GroundDash kEscapeRun = {.stopsAtChainEnd = true,
                                   .launchSequence = 0,
                                   .launchFrame = 5,
                                   .launchSpeed = 5.5f,
                                   .quickStop = 11,
                                   .longest = 45};

// ---- The back dash 201 and the guard escape 224: a hop back that slides out in sequence 3 ----

struct BackHop {
    float speed;
    float gravity;
};

void UpdateBackHop(Morwick& f, const BackHop& hop) {
    constexpr int16_t kSlide = 3;
    if (f.sequenceIndex == 0 || f.sequenceIndex == kSlide)
        f.CheckGroundLost();
    if (f.sequenceIndex == kSlide)
        f.vx = std::min(0.0f, f.vx + 1.0f);
    if (!f.IsGrounded())
        f.RaiseDashDustEvery5(kDust, true);
    if (f.sequenceIndex < kSlide) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(kSlide);
            return;
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.vx = 0.0f;
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(hop.speed);
        f.vy = 4.0f;
        f.ay = hop.gravity;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

// The air dashes last until they land; one whose chain runs out all the same (a pattern without the
// looping last sequence) falls instead of hanging in the air.

constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 11.0f,
     .rise = 4.0f,
     .gravity = 0.5f,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 3,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .fallsAtEnd = true,
     .resetsDashCounter = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 11.0f,
     .rise = 4.0f,
     .gravity = 0.5f,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .fallsAtEnd = true},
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
     .dustTo = INT16_MAX,
     .fallsAtEnd = true},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 11.0f,
     .rise = 4.0f,
     .gravity = 0.5f,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 3,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 1,
     .fallsAtEnd = true,
     .resetsDashCounter = true},
};

// ---- High jumps 208..212 and the guard-escape jumps 220..222 ----

constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 22.5f, 0.85f},       {kEscapeUp, 0.0f, 22.5f, 0.85f},
    {kHighJumpForward, 10.0f, 18.0f, 0.85f}, {kEscapeForward, 10.0f, 18.0f, 0.85f},
    {kHighJumpBack, -10.0f, 18.0f, 0.85f},   {kEscapeBack, -10.0f, 18.0f, 0.85f},
    {kDashJump, 3.0f, 22.5f, 0.85f},         {kDashJumpForward, 10.0f, 16.0f, 0.7f},
};

// ---- The flight 214 turns 1.5 degrees a frame toward the stick's angle in calm weather, 0.5 in
// any other; the homing flight 217 turns toward the point above the opponent, 0.75 or 0.25 ----

constexpr float kFlightTopSpeed = 12.0f;
constexpr CharacterEx::FlightTuning kFlightTuning = {1.5f, 0.5f, kFlightTopSpeed, 5, 1, 10, 1, 10};
constexpr CharacterEx::FlightTuning kHomingFlightTuning = {0.75f, 0.25f, kFlightTopSpeed, 10, 1, 15, 60, 20};

}  // namespace

void Morwick::UpdateMovementAction() {
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst) || UpdateAirDashAction(kAirDashes, kDust))
        return;
    switch (action) {
        case kDash:
            UpdateGroundDash(*this, kDashRun, kDust);
            return;
        case kEscapeDash:
            UpdateGroundDash(*this, kEscapeRun, kDust);
            return;
        case kBackDash:
            UpdateBackHop(*this, {.speed = -12.0f, .gravity = 0.5f});
            return;
        case kEscapeBackDash:
            UpdateBackHop(*this, {.speed = -10.0f, .gravity = 0.3f});
            return;
        case kDashStop:
            UpdateDashStop(0.5f);
            return;
        case kFlight:
            UpdateSteeredFlight(kFlightTuning);
            return;
        case kHomingFlight:
            UpdateSteeredFlight(kHomingFlightTuning, true);
            return;
        case kFlightLanding:
            UpdateFlightLanding();
            return;
        default:
            UpdateFallback();
            return;
    }
}
