// Gorbul's movement techniques: the dash 200 (up on the stick jumps out of it) with the dash stop
// 204, the back step 201 (a hop that lands into its sequence 4), the air dashes 202 and 203, the
// high jumps 208..212, the posed flight 214 with its landing 215, the homing flight 217 (nothing
// of his starts it; a scenario may), and the guard escapes 220..226. He turns slowly in the air
// under every weather but the calm one.
//
// Fields: actionCounters[0] the dash's run (200, 223); the flight's target angle, turn and frames
// flown in actionCounters[1..3], its speed and angle in actionValues[0..1].
#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;

namespace {

using namespace movement_action;

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going ----

constexpr GroundDash kDashRun = {.cruiseSpeed = 6.0f, .launchSpeed = 15.0f, .jumps = true, .longest = 60};
// The guard escape runs as the dash does, slowing from above 6 too, without the jump out of it.
constexpr GroundDash kEscapeRun = {.cruiseSpeed = 6.0f, .launchSpeed = 7.5f, .quickStop = 15, .longest = 60};

// ---- The back step 201 and the guard escape 224: a hop back that lands into sequence 4 ----

constexpr int16_t kBackStepLanding = 4;

void UpdateBackStep(Gorbul& f) {
    const int16_t s = f.sequenceIndex;
    if ((s == 0 || s == kBackStepLanding) && f.CheckGroundLost())
        return;
    if (!f.IsGrounded())
        f.RaiseDashDustEvery5(kDust, true);
    if (s < kBackStepLanding) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(kBackStepLanding);
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.vx = 0.0f;
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(-10.0f);
        f.vy = 2.0f;
        f.ay = 0.2f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 7.5f,
     .rise = 3.5f,
     .gravity = 0.45f,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .turnSequence = -1,
     .resetsDashCounter = true,
     .landingSteps = true},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 7.5f,
     .rise = 3.5f,
     .gravity = 0.45f,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .turnSequence = -1,
     .fallsAtEnd = true,
     .resetsDashCounter = true,
     .landingSteps = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 7.5f,
     .rise = 3.5f,
     .gravity = 0.45f,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 1,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 1,
     .turnSequence = -1,
     .landingSteps = true},
    {.action = kAirEscapeBack,
     .back = true,
     .speed = 7.5f,
     .rise = 3.5f,
     .gravity = 0.45f,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 1,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .turnSequence = -1,
     .fallsAtEnd = true,
     .landingSteps = true},
};

// He turns toward the opponent at a frame of the air dash, not as a sequence begins.
struct AirDashTurn {
    int16_t action;
    int16_t sequence;
    int16_t frame;
};
constexpr AirDashTurn kAirDashTurns[] = {
    {kAirDashForward, 2, 5}, {kAirEscapeForward, 2, 5}, {kAirDashBack, 1, 2}, {kAirEscapeBack, 0, 9}};

bool UpdateAirDash(Gorbul& f) {
    if (!f.UpdateAirDashAction(kAirDashes, kDust))
        return false;
    for (const AirDashTurn& turn : kAirDashTurns)
        if (f.action == turn.action && f.FrameBegins(turn.sequence, turn.frame))
            f.TurnTowardOpponent();
    return true;
}

// ---- High jumps 208..212 and the guard-escape jumps 220..222 ----

// He grazes while he is not falling: at the very top of the rise too (13.5 runs out to exactly 0
// under 0.5 a frame).
constexpr CharacterEx::HighJump Jump(int16_t action, float vx, float vy, float gravity) {
    CharacterEx::HighJump jump{action, vx, vy, gravity};
    jump.grazesAtTop = true;
    return jump;
}

constexpr CharacterEx::HighJump kHighJumps[] = {
    Jump(kHighJumpUp, 0.0f, 18.5f, 0.55f),      Jump(kEscapeUp, 0.0f, 18.5f, 0.55f),
    Jump(kDashJump, 2.0f, 18.5f, 0.55f),        Jump(kHighJumpForward, 10.0f, 13.5f, 0.5f),
    Jump(kDashJumpForward, 10.0f, 13.5f, 0.5f), Jump(kEscapeForward, 10.0f, 13.5f, 0.5f),
    Jump(kHighJumpBack, -10.0f, 13.5f, 0.5f),   Jump(kEscapeBack, -10.0f, 13.5f, 0.5f),
};

// ---- Flights: 214 steered by the stick in its twelve poses, 217 homing on the point 100 above
// the opponent; faster turns and half the spirit in calm weather. Only a positive x speed takes the
// homing flight back out of its backward poses ----

constexpr CharacterEx::PosedFlightTuning kPosedFlight = {
    .calmTurn = 6.0f, .turn = 5.0f, .keepsTurn = true, .banks = false, .turnsUpAt120 = false};
constexpr CharacterEx::FlightTuning kHomingFlightTuning = {.calmTurn = 4.0f,
                                                           .turn = 2.0f,
                                                           .topSpeed = 9.0f,
                                                           .calmCost = 4,
                                                           .calmDelay = 1,
                                                           .cost = 8,
                                                           .delay = 60,
                                                           .shortestFrames = 20,
                                                           .standstillFliesForward = false};

}  // namespace

void Gorbul::UpdateMovementAction() {
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst, true) || UpdateAirDash(*this))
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
            UpdateBackStep(*this);
            return;
        case kDashStop:
            UpdateDashStop(0.5f);
            return;
        case kFlight:
            UpdatePosedFlight(kPosedFlight);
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
