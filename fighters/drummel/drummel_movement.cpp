// Drummel's movement techniques: the dash 200 (up on the stick jumps out of it) with the dash stop
// 204, the back dash 201 (a hop that slides out), the air dashes 202 and 203, the high jumps
// 208..212, the steered flight 214 with its landing 215, the homing flights 216 and 217 (nothing of
// his starts them; a scenario may), and the guard escapes 220..226.
//
// Fields: actionCounters[0] the dash's run (200, 223) or the back hop's launch (201, 224); the
// flight's target angle, turn and frames flown in actionCounters[1..3], its speed and angle in
// actionValues[0..1].
#include <algorithm>

#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"

namespace {

using namespace movement_action;

constexpr float kCruise = 12.0f;

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going ----

// A pattern without the looping run ends the dash in the dash stop instead of leaving him in its
// start-up.
// The dash's front burst flares higher (110) than the guard escape's (80).
constexpr GroundDash kDashRun = {.cruiseSpeed = kCruise,
                                 .stopsAtChainEnd = true,
                                 .launchSpeed = 18.5f,
                                 .burstFrontHeight = 110.0f,
                                 .jumps = true,
                                 .quickStop = 20};
constexpr GroundDash kEscapeRun = {.stopsAtChainEnd = true, .launchSpeed = 7.5f, .quickStop = 15};

// ---- The back dash 201 and the guard escape 224: a hop back that lands into sequence 3 ----

constexpr float kBackDashSpeed = -18.5f;
constexpr float kBackDashGravity = 0.25f;
constexpr float kEscapeHopSpeed = -14.0f;
constexpr float kEscapeHopGravity = 0.5f;
constexpr float kHopRise = 4.0f;

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

// Above the cruise the air dash forward loses 0.35 a frame, the back one gains 0.5.
void CruiseForward(CharacterEx& f) {
    if (f.vx > kCruise)
        f.vx = std::max(kCruise, f.vx - 0.35f);
}
void CruiseBack(CharacterEx& f) {
    if (f.vx < -kCruise)
        f.vx = std::min(-kCruise, f.vx + 0.5f);
}

// The air dashes turn toward the opponent at frame 2 of their sequence 2, the forward guard
// escape as its sequence 2 begins. The air dashes last until they land; one whose chain runs out
// all the same (a pattern without the looping last sequence) falls instead of hanging in the air.
constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 18.5f,
     .rise = 6.0f,
     .gravity = 0.5f,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .turnFrame = 2,
     .fallsAtEnd = true,
     .resetsDashCounter = true,
     .whileDashing = CruiseForward,
     .landingSteps = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 18.5f,
     .rise = 6.0f,
     .gravity = 0.5f,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 4,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .turnFrame = 2,
     .fallsAtEnd = true,
     .whileDashing = CruiseBack,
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
     .dustTo = INT16_MAX,
     .turnSequence = -1,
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

// ---- High jumps 208..212 and the guard-escape jumps 220..222. The guard-escape jumps run as 208
// but name their take-off anew (speeds, gravity and the ring, the momentum flag not among them);
// read as a take-off of their own, they keep the dash momentum where the high jumps end it ----

constexpr CharacterEx::HighJump KeepingMomentum(int16_t action, float vx, float vy, float gravity) {
    return {.action = action, .vx = vx, .vy = vy, .gravity = gravity, .clearsMomentum = false};
}
constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 17.5f, 0.4f},
    {kHighJumpForward, 10.0f, 16.0f, 0.5f},
    {kHighJumpBack, -10.0f, 16.0f, 0.5f},
    {kDashJump, 3.0f, 17.5f, 0.4f},
    {kDashJumpForward, 10.0f, 16.0f, 0.5f},
    KeepingMomentum(kEscapeUp, 0.0f, 22.5f, 0.85f),
    KeepingMomentum(kEscapeForward, 10.0f, 18.0f, 0.85f),
    KeepingMomentum(kEscapeBack, -10.0f, 18.0f, 0.85f),
};

// ---- Flights: 214 steered by the stick, 216 and 217 homing on the point 100 above the opponent;
// twice the turn and half the spirit in calm weather. The poses follow the sign of the x speed, 1
// and 2 for a positive one, 3 and 4 for a negative one: at 0 he keeps the pose he had. He lands in
// any sequence, the frame a flight ends included ----

constexpr CharacterEx::FlightTuning kSteeredFlight = {.calmTurn = 1.5f,
                                                      .turn = 0.5f,
                                                      .topSpeed = 12.0f,
                                                      .calmCost = 5,
                                                      .calmDelay = 1,
                                                      .cost = 10,
                                                      .delay = 1,
                                                      .shortestFrames = 10,
                                                      .standstillFliesForward = false,
                                                      .landsAsItEnds = true};
constexpr CharacterEx::FlightTuning kHomingFlightTuning = {.calmTurn = 1.5f,
                                                     .turn = 0.25f,
                                                     .topSpeed = 14.5f,
                                                     .calmCost = 10,
                                                     .calmDelay = 1,
                                                     .cost = 15,
                                                     .delay = 60,
                                                     .shortestFrames = 20,
                                                     .standstillFliesForward = false,
                                                     .landsAsItEnds = true};

}  // namespace

void Drummel::UpdateMovementAction() {
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStopFirst, true) || UpdateAirDashAction(kAirDashes, kDust))
        return;
    switch (action) {
        case kDash:
            UpdateGroundDash(*this, kDashRun, kDust);
            return;
        case kEscapeDash:
            UpdateGroundDash(*this, kEscapeRun, kDust);
            return;
        case kBackDash:
            if (!IsGrounded())
                CruiseBack(*this);
            // The landing frame runs on: the slide takes its first step in the frame he lands.
            UpdateEscapeHopBack(kBackDashSpeed, kHopRise, kBackDashGravity, kDust, true);
            return;
        case kEscapeBackDash:
            // Like the back dash, a hop faster than the cruise brakes toward it while airborne.
            if (!IsGrounded())
                CruiseBack(*this);
            UpdateEscapeHopBack(kEscapeHopSpeed, kHopRise, kEscapeHopGravity, kDust, true);
            return;
        case kDashStop:
            // At or below 0 the speed is 0 and the dash's momentum ends.
            UpdateDashStop(0.5f, true);
            return;
        case kFlight:
            UpdateSteeredFlight(kSteeredFlight);
            return;
        case kSecondHomingFlight:
            UpdateSteeredFlight(kSteeredFlight, true);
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
