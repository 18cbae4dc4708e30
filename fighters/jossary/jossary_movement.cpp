// Jossary's movement techniques: the dash 200 (up on the stick jumps out of it) with the dash stop
// 204, the back dash 201 (a hop that slides out), the air dashes 202 and 203, the high jumps
// 208..212, the free flight 214 and the homing flight 217 with the flight landing 215, and the
// guard escapes 220..226.
//
// Fields: actionCounters[0] the dash's run (and the escape hop's launch mark); the flights' are the
// framework's (actionValues[0] the speed, actionValues[1] the angle, actionCounters[1] the target
// angle, actionCounters[3] the frames flown).
#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/jossary/jossary.h"
#include "fighters/jossary/jossary_ids.h"

namespace {

using namespace movement_action;

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going ----

// A pattern without the looping run ends the dash in the dash stop instead of starting it over.
constexpr GroundDash kDashRun = {.cruiseSpeed = 13.5f,
                                 .stopsAtChainEnd = true,
                                 .launchSequence = 1,
                                 .launchFrame = 0,
                                 .launchSpeed = 15.0f,
                                 .jumps = true,
                                 .quickStop = 5};
constexpr GroundDash kEscapeRun = {
    .stopsAtChainEnd = true, .launchSequence = 1, .launchFrame = 0, .launchSpeed = 7.5f, .quickStop = 15};

// ---- The back dash 201 and the guard escape 224: a hop back that slides out in sequence 3 ----

constexpr float kHopBackSpeed = -15.0f;
constexpr float kHopRise = 5.0f;
constexpr float kHopGravity = 0.5f;

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

// The air dashes last until they land; one whose chain runs out all the same (a pattern without the
// looping last sequence) falls instead of starting over in the air.

constexpr float kAirDashGravity = 0.45f;
constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 10.0f,
     .rise = 4.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .fallsAtEnd = true,
     .resetsDashCounter = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 10.0f,
     .rise = 4.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .fallsAtEnd = true},
    {.action = kAirEscapeBack,
     .back = true,
     .speed = 10.0f,
     .rise = 4.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 1,
     .dustFrom = 2,
     .dustTo = INT16_MAX,
     .turnSequence = -1,
     .fallsAtEnd = true},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 10.0f,
     .rise = 4.0f,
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

// ---- High jumps 208..212 and the guard-escape jumps 220..222; only the jumps straight up (208,
// 220) end the dash momentum as they take off, the others carry it into the air ----

constexpr float kHighJumpGravity = 0.8f;
constexpr CharacterEx::HighJump KeepingMomentum(int16_t action, float vx, float vy, float gravity) {
    return {.action = action, .vx = vx, .vy = vy, .gravity = gravity, .clearsMomentum = false};
}
constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 22.5f, kHighJumpGravity},
    {kEscapeUp, 0.0f, 22.5f, kHighJumpGravity},
    KeepingMomentum(kHighJumpForward, 10.0f, 18.0f, kHighJumpGravity),
    KeepingMomentum(kEscapeForward, 10.0f, 18.0f, kHighJumpGravity),
    KeepingMomentum(kHighJumpBack, -10.0f, 18.0f, kHighJumpGravity),
    KeepingMomentum(kEscapeBack, -10.0f, 18.0f, kHighJumpGravity),
    KeepingMomentum(kDashJump, 3.0f, 22.5f, kHighJumpGravity),
    KeepingMomentum(kDashJumpForward, 10.0f, 17.5f, 0.85f),
};

// ---- The flights: the free flight 214 turns 1.5 degrees a frame toward the stick's angle in calm
// weather, 0.5 in any other; the homing flight 217 turns toward the point above the opponent,
// 0.75 or 0.25. Only a positive x speed takes her back out of the backward poses: flown straight up
// (an x speed of 0) she keeps the pose she had. The frame a flight ends still lands her. The turn
// still to make toward the target is kept in actionCounters[2] ----

constexpr CharacterEx::FlightTuning kFreeFlightTuning = {.calmTurn = 1.5f,
                                                         .turn = 0.5f,
                                                         .topSpeed = 12.0f,
                                                         .calmCost = 5,
                                                         .calmDelay = 1,
                                                         .cost = 10,
                                                         .delay = 1,
                                                         .shortestFrames = 10,
                                                         .keepsTurn = true,
                                                         .standstillFliesForward = false,
                                                         .landsAsItEnds = true};
constexpr CharacterEx::FlightTuning kHomingFlightTuning = {.calmTurn = 0.75f,
                                                           .turn = 0.25f,
                                                           .topSpeed = 14.5f,
                                                           .calmCost = 10,
                                                           .calmDelay = 1,
                                                           .cost = 15,
                                                           .delay = 60,
                                                           .shortestFrames = 20,
                                                           .keepsTurn = true,
                                                           .standstillFliesForward = false,
                                                           .landsAsItEnds = true};

}  // namespace

void Jossary::UpdateMovementAction() {
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStopFirst) || UpdateAirDashAction(kAirDashes, kTrail))
        return;
    switch (action) {
        case kDash:
            UpdateGroundDash(*this, kDashRun, kTrail);
            return;
        case kEscapeDash:
            UpdateGroundDash(*this, kEscapeRun, kTrail);
            return;
        case kBackDash:
        case kEscapeBackDash:
            UpdateEscapeHopBack(kHopBackSpeed, kHopRise, kHopGravity, kTrail);
            return;
        case kDashStop:
            UpdateDashStop(0.5f);
            return;
        case kFlight:
            UpdateSteeredFlight(kFreeFlightTuning);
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
