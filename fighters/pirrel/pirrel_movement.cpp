// Pirrel's movement techniques: the ground dash 200 and back dash 201 with the dash stop 204, the
// air dashes 202 and 203, the high jumps 208..212, the steered flight 214 and the homing flight
// 217 with the flight landing 215, and the guard escapes 220..226 (high jumps, a dash, a back hop
// and air dashes of their own).
//
// Fields: actionCounters[0] the dash's run (200, 223) or the back hop's launch (201, 224); the
// flight's target angle, turn and frames flown in actionCounters[1..3], its speed and angle in
// actionValues[0..1].
#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/pirrel/pirrel.h"

namespace {

using namespace movement_action;

constexpr int32_t kDashDust = 124;

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going ----

// A pattern without the looping run ends the dash in the dash stop instead of leaving her in its
// start-up.
constexpr GroundDash kDashRun = {.cruiseSpeed = 10.0f, .stopsAtChainEnd = true, .launchSpeed = 18.5f, .jumps = true};
constexpr GroundDash kEscapeRun = {.stopsAtChainEnd = true, .launchSpeed = 7.0f, .quickStop = 15};

// ---- The back dash 201 and the guard escape 224: a hop back that lands into sequence 3 ----

constexpr float kBackHopSpeed = -17.0f;
constexpr float kBackHopRise = 3.5f;
constexpr float kEscapeHopRise = 4.0f;
constexpr float kBackHopGravity = 0.75f;
// Her hops back land and stand with the gravity they had.
constexpr bool kHopKeepsGravity = true;

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----
// The air dashes last until they land; one whose chain runs out all the same (a pattern without
// the looping last sequence) falls instead of hanging in the air.

constexpr float kAirDashSpeed = 12.0f;
constexpr float kAirDashRise = 4.0f;
constexpr float kAirDashGravity = 0.45f;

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
     .dustTo = 1,
     .fallsAtEnd = true,
     .resetsDashCounter = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = kAirDashSpeed,
     .rise = kAirDashRise,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 3,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 1,
     .fallsAtEnd = true},
    {.action = kAirEscapeBack,
     .back = true,
     .speed = kAirDashSpeed,
     .rise = kAirDashRise,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 2,
     .dustTo = 2,
     .turnSequence = -1,
     .fallsAtEnd = true},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = kAirDashSpeed,
     .rise = kAirDashRise,
     .gravity = kAirDashGravity,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 1,
     .fallsAtEnd = true,
     .resetsDashCounter = true},
};

// ---- High jumps 208..212 and the guard escapes 220..222 (221 jumps as 209, 222 as 210) ----

constexpr float kHighJumpGravity = 0.85f;

constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 22.5f, kHighJumpGravity},       {kEscapeUp, 0.0f, 22.5f, kHighJumpGravity},
    {kHighJumpForward, 10.0f, 18.0f, kHighJumpGravity}, {kEscapeForward, 10.0f, 18.0f, kHighJumpGravity},
    {kHighJumpBack, -10.0f, 18.0f, kHighJumpGravity},   {kEscapeBack, -10.0f, 18.0f, kHighJumpGravity},
    {kDashJump, 3.0f, 22.5f, kHighJumpGravity},         {kDashJumpForward, 12.0f, 18.0f, kHighJumpGravity},
};

// ---- Flights 214 and 217: at 12 a frame, turning toward the stick's angle (214) or the point 100
// above the opponent (217), the trail effect along the course at her feet's height ----

constexpr CharacterEx::FlightTuning kSteeredFlightTuning = {
    .calmTurn = 2.0f, .turn = 1.0f, .topSpeed = Pirrel::kFlightSpeed, .calmCost = 5, .calmDelay = 1, .cost = 10,
    .delay = 1, .shortestFrames = 10, .trailAbove = 0.0f};
constexpr CharacterEx::FlightTuning kHomingFlightTuning = {
    .calmTurn = 1.0f, .turn = 0.5f, .topSpeed = Pirrel::kFlightSpeed, .calmCost = 10, .calmDelay = 1, .cost = 15,
    .delay = 60, .shortestFrames = 20, .trailAbove = 0.0f};

}  // namespace

void Pirrel::UpdateMovementAction() {
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst) || UpdateAirDashAction(kAirDashes, kDashDust))
        return;
    switch (action) {
        case kDash:
            UpdateGroundDash(*this, kDashRun, kDashDust);
            return;
        case kEscapeDash:
            UpdateGroundDash(*this, kEscapeRun, kDashDust);
            return;
        case kBackDash:
            UpdateEscapeHopBack(kBackHopSpeed, kBackHopRise, kBackHopGravity, kDashDust, false, kHopKeepsGravity);
            return;
        case kEscapeBackDash:
            UpdateEscapeHopBack(kBackHopSpeed, kEscapeHopRise, kBackHopGravity, kDashDust, false, kHopKeepsGravity);
            return;
        case kDashStop:
            UpdateDashStop(1.5f);
            return;
        case kFlight:
            UpdateSteeredFlight(kSteeredFlightTuning);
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
