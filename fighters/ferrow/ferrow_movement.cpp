// Ferrow's movement techniques: the dash 200 with its stop 204, the back dash 201, the air dashes
// 202 and 203, the high jumps 208..212 (a puff of effect 63 at the take-off), the steered flight
// 214 and the homing flight 217 with the flight landing 215, and the guard escapes 220..226
// (220..222 as the high jumps, 223 a short run, 224 as the back dash, 225 and 226 as the air
// dashes).
//
// Fields: actionCounters[0] the dash's running frames.
#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/ferrow/ferrow.h"

namespace {

using namespace movement_action;

constexpr int32_t kDust = 124;
constexpr int32_t kTakeOffPuff = 63;

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going ----

// A pattern without the looping run ends the dash in the dash stop. Her dash runs on through its
// later sequences (in 2 she fades out, see UpdateVisibility).
constexpr GroundDash kDashRun = {.stopsAtChainEnd = true,
                                 .launchSpeed = 9.0f,
                                 .jumps = true,
                                 .quickStop = 5,
                                 .longest = 60,
                                 .runsPastSequence1 = true};
constexpr GroundDash kEscapeRun = {.stopsAtChainEnd = true, .launchSpeed = 4.5f, .quickStop = 15, .longest = 45};

// ---- The back dash 201 and the guard escape 224: a hop back that lands into sequence 3 ----

void UpdateBackDash(Ferrow& f) {
    constexpr int16_t kLanded = 3;
    const int16_t s = f.sequenceIndex;
    if ((s == 0 && f.frameIndex < 2) || s == kLanded)
        f.CheckGroundLost();
    if (s == 2) {
        f.vx += 2.0f;
        if (f.vx > 0.0f)
            f.vx = 0.0f;
    }
    if (!f.IsGrounded())
        f.RaiseDashDustEvery5(kDust, true);
    if (s < kLanded) {
        f.vy -= f.ay;
        // Landed, the landing takes its first step in the same frame.
        if (f.HasLanded()) {
            f.vy = 0.0f;
            if (f.action == kBackDash)
                f.ay = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(kLanded);
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.vx = 0.0f;
        return;
    }
    if (f.FrameBegins(0, 2)) {
        f.SetSpeedX(-12.0f);
        f.vy = 4.0f;
        f.ay = 0.5f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225 (as 203), 226 (as 202) ----
// Their last sequence lasts until the landing; a pattern that runs out before it lets her fall.

constexpr CharacterEx::AirDash kForwardAirDash = {.action = kAirDashForward,
                                                  .back = false,
                                                  .speed = 9.0f,
                                                  .rise = 4.0f,
                                                  .gravity = 0.5f,
                                                  .burstHeight = 110.0f,
                                                  .launchSequence = 0,
                                                  .launchFrame = 3,
                                                  .gravityFrom = 0,
                                                  .dustFrom = 1,
                                                  .dustTo = 2,
                                                  .fallsAtEnd = true,
                                                  .resetsDashCounter = true,
                                                  .landingSteps = true};
constexpr CharacterEx::AirDash kBackAirDash = {.action = kAirDashBack,
                                               .back = true,
                                               .speed = 9.0f,
                                               .rise = 4.0f,
                                               .gravity = 0.5f,
                                               .burstHeight = 120.0f,
                                               .launchSequence = 1,
                                               .launchFrame = 0,
                                               .gravityFrom = 0,
                                               .dustFrom = 0,
                                               .dustTo = 2,
                                               .fallsAtEnd = true,
                                               .landingSteps = true};

constexpr CharacterEx::AirDash WithAction(CharacterEx::AirDash dash, int16_t action) {
    dash.action = action;
    return dash;
}
constexpr CharacterEx::AirDash kAirDashes[] = {kForwardAirDash, WithAction(kForwardAirDash, kAirEscapeForward),
                                               kBackAirDash, WithAction(kBackAirDash, kAirEscapeBack)};

// ---- The high jumps 208..212 and the guard-escape jumps 220..222 ----

constexpr float kHighJumpGravity = 0.75f;
constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 20.0f, kHighJumpGravity},      {kEscapeUp, 0.0f, 20.0f, kHighJumpGravity},
    {kHighJumpForward, 8.0f, 17.5f, kHighJumpGravity}, {kEscapeForward, 8.0f, 17.5f, kHighJumpGravity},
    {kHighJumpBack, -8.0f, 17.5f, kHighJumpGravity},   {kEscapeBack, -8.0f, 17.5f, kHighJumpGravity},
    {kDashJump, 2.0f, 20.0f, kHighJumpGravity},        {kDashJumpForward, 8.5f, 15.5f, 0.65f},
};

// ---- Flights 214 and 217 ----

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
constexpr CharacterEx::FlightTuning kHomingFlightTuning = {
    .calmTurn = 0.75f,
    .turn = 0.25f,
    .topSpeed = 12.0f,
    .calmCost = 10,
    .calmDelay = 1,
    .cost = 15,
    .delay = 60,
    .shortestFrames = 20,
};

}  // namespace

void Ferrow::UpdateMovementAction() {
    if (UpdateAirDashAction(kAirDashes, kDust))
        return;
    const int16_t running = action;
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst)) {
        if (action == running && SequenceBegins(1))
            SpawnEffect(kTakeOffPuff, x, y, direction, 1);
        return;
    }
    switch (action) {
        case kDash:
            UpdateGroundDash(*this, kDashRun, kDust);
            return;
        case kEscapeDash:
            UpdateGroundDash(*this, kEscapeRun, kDust);
            return;
        case kBackDash:
        case kEscapeBackDash:
            UpdateBackDash(*this);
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
