// Tundrel's movement techniques: the dash 200 with its stop 204, the back dash 201 (a run backward)
// with its stop 205, the air dashes 202 and 203, the high jumps 208..212, the flights 214 (steered)
// and 217 (homing) with the flight landing 215, and the guard escapes 220..226.
//
// Fields: actionCounters[0] the dash's running frames.
#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

using namespace movement_action;

constexpr float kDashStopBrake = 0.5f;

// ---- The dash 200, the guard escape 223, and the back runs 201 and 224 ----

// The runs loop in sequence 1 until the stick or the count stops them; a pattern without the run
// ends them in their stop instead of leaving them running on the spot.
constexpr GroundDash kDashRun = {.stopsAtChainEnd = true,
                                 .launchSequence = 0,
                                 .launchFrame = 3,
                                 .launchSpeed = 10.0f,
                                 .jumps = true,
                                 .quickStop = 0,
                                 .longest = 60};
constexpr GroundDash kEscapeRun = {
    .stopsAtChainEnd = true, .launchSequence = 0, .launchFrame = 3, .launchSpeed = 5.0f, .quickStop = 9, .longest = 60};
constexpr GroundDash kBackRun = {.stopsAtChainEnd = true,
                                 .launchSequence = 0,
                                 .launchFrame = 3,
                                 .launchSpeed = -10.0f,
                                 .quickStop = 9,
                                 .longest = 60,
                                 .back = true};

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----
// The air dashes' last sequence loops until the landing; a pattern whose chain runs out before
// that lets them fall instead of hanging where they are.

constexpr float kAirDashSpeed = 11.0f;
constexpr float kAirDashRise = 4.0f;
constexpr float kAirDashGravity = 0.5f;
constexpr int16_t kAirDashGlide = 16;

constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = kAirDashSpeed,
     .rise = kAirDashRise,
     .gravity = kAirDashGravity,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 2,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .turnSequence = 2,
     .fallsAtEnd = true,
     .resetsDashCounter = true,
     .sequence1Frames = kAirDashGlide},
    {.action = kAirDashBack,
     .back = true,
     .speed = kAirDashSpeed,
     .rise = kAirDashRise,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 2,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 1,
     .turnSequence = 3,
     .fallsAtEnd = true,
     .sequence1Frames = kAirDashGlide},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = kAirDashSpeed,
     .rise = kAirDashRise,
     .gravity = kAirDashGravity,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 2,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .turnSequence = 2,
     .fallsAtEnd = true,
     .resetsDashCounter = true},
    {.action = kAirEscapeBack,
     .back = true,
     .speed = kAirDashSpeed,
     .rise = kAirDashRise,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 2,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 1,
     .turnSequence = 3,
     .fallsAtEnd = true},
};

// ---- The high jumps 208..212 and the guard-escape jumps 220..222 ----

// His high jumps fall as fast as their gravity takes them: no fall limit.
constexpr CharacterEx::HighJump HighJump(int16_t action, float vx, float vy, float gravity) {
    return {.action = action, .vx = vx, .vy = vy, .gravity = gravity, .limitsFall = false};
}
constexpr CharacterEx::HighJump kHighJumps[] = {
    HighJump(kHighJumpUp, 0.0f, 21.0f, 0.75f),      HighJump(kEscapeUp, 0.0f, 21.0f, 0.75f),
    HighJump(kHighJumpForward, 10.0f, 16.0f, 0.7f), HighJump(kDashJumpForward, 10.0f, 16.0f, 0.7f),
    HighJump(kEscapeForward, 10.0f, 16.0f, 0.7f),   HighJump(kHighJumpBack, -10.0f, 16.0f, 0.7f),
    HighJump(kEscapeBack, -10.0f, 16.0f, 0.7f),     HighJump(kDashJump, 3.0f, 19.0f, 0.75f),
};

// ---- Flights 214 and 217 ----

// The steered flight lands keeping its gravity (the flight landing 215 does not read it); only the
// homing flight lands with it at 0.
constexpr CharacterEx::FlightTuning kSteeredTuning = {.calmTurn = 1.5f,
                                                      .turn = 0.5f,
                                                      .topSpeed = 12.0f,
                                                      .calmCost = 5,
                                                      .calmDelay = 1,
                                                      .cost = 10,
                                                      .delay = 1,
                                                      .shortestFrames = 10,
                                                      .landingStopsGravity = false};
constexpr CharacterEx::FlightTuning kHomingTuning = {.calmTurn = 0.75f,
                                                     .turn = 0.25f,
                                                     .topSpeed = 12.0f,
                                                     .calmCost = 10,
                                                     .calmDelay = 1,
                                                     .cost = 15,
                                                     .delay = 60,
                                                     .shortestFrames = 20};

}  // namespace

void Tundrel::UpdateMovementAction() {
    if (UpdateAirDashAction(kAirDashes, kDust) || UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst))
        return;
    switch (action) {
        case kDash:
            UpdateGroundDash(*this, kDashRun, kDust);
            return;
        case kEscapeDash:
            UpdateGroundDash(*this, kEscapeRun, kDust);
            return;
        case kBackDash:
        case kEscapeBackDash:
            UpdateGroundDash(*this, kBackRun, kDust);
            return;
        case kDashStop:
            UpdateDashStop(kDashStopBrake);
            return;
        case kBackDashStop:
            UpdateBackDashStop(*this, kDashStopBrake);
            return;
        case kFlight:
            UpdateSteeredFlight(kSteeredTuning);
            return;
        case kHomingFlight:
            UpdateSteeredFlight(kHomingTuning, true);
            return;
        case kFlightLanding:
            UpdateFlightLanding();
            return;
        default:
            UpdateFallback();
            return;
    }
}
