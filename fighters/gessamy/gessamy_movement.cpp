// Gessamy's movement techniques: the dash 200 with its stop 204, the back dash 201, the air dashes
// 202 and 203, the high jumps 208..212, the steered flight 214 with its landing 215, and the guard
// escapes 220 and 222..226.
//
// Fields: actionCounters[0] the dash's running frames.
#include <cstdint>

#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/gessamy/gessamy.h"

namespace {

using namespace movement_action;

constexpr int32_t kDust = 124;

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going ----

constexpr GroundDash kDashRun = {.cruiseSpeed = 8.0f,
                                 .stopsAtChainEnd = true,
                                 .launchSequence = 0,
                                 .launchFrame = 3,
                                 .launchSpeed = 11.0f,
                                 .jumps = true,
                                 .longest = 60};
constexpr GroundDash kEscapeRun = {.cruiseSpeed = 8.0f,
                                   .stopsAtChainEnd = true,
                                   .launchSequence = 0,
                                   .launchFrame = 3,
                                   .launchSpeed = 5.5f,
                                   .quickStop = 13,
                                   .longest = 60};

// ---- The back dash 201 and the guard escape 224: a hop back that lands into sequence 3 ----

// The back dash started with the wall right behind her (from its sequence 4): she vanishes into
// it (5), comes out beyond the other wall and a carrier brings her in, out of sequence 6 where it
// touches the floor.
constexpr int16_t kThroughTheWall = 5;
constexpr int16_t kCarrier = 849;
constexpr uint8_t kBehind = 255;

// Before the step: counted in the frames the sequence has already run.
void CrossTheStage(Gessamy& f) {
    if (f.sequenceIndex != kThroughTheWall)
        return;
    if (f.sequenceElapsed >= 9) {
        f.x = f.direction == 1 ? 1240.0f : 40.0f;
        f.y = f.GetFloorHeight();
    }
    if (f.sequenceElapsed == 70)
        f.SpawnObject(kCarrier, f.AheadX(200.0f), f.y + 70.0f, static_cast<int8_t>(-f.direction), kBehind, 0.0f, 0.0f,
                      1.0f);
}

void EnterTheWall(Gessamy& f) {
    if (!f.SequenceBegins(kThroughTheWall))
        return;
    f.PlayCharacterSE(f.direction == 1 ? 4 : 5);
    f.SpawnObject(kCarrier, f.x, f.y, f.direction, kBehind, 0.0f, 0.0f, 0.0f);
}

void UpdateBackDash(Gessamy& f) {
    constexpr int16_t kLanded = 3;
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == kLanded)
        f.CheckGroundLost();
    if (s == kLanded) {
        f.vx += 2.0f;
        if (f.vx > 0.0f)
            f.vx = 0.0f;
    }
    if (!f.IsGrounded())
        f.RaiseDashDustEvery5(kDust, true);
    // The landing's frame goes on: the step plays sequence 3's first tick.
    if (s < kLanded) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(kLanded);
        }
    }
    const bool throughTheWall = f.action == kBackDash;
    if (throughTheWall)
        CrossTheStage(f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.vx = 0.0f;
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(-10.0f);
        f.vy = 5.0f;
        f.ay = 0.6f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    } else if (f.SequenceBegins(4)) {
        f.SetAction(kActionStand);
        f.vx = 0.0f;
        return;
    }
    if (throughTheWall)
        EnterTheWall(f);
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 9.0f,
     .rise = 5.0f,
     .gravity = 0.45f,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 3,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .turnSequence = -1,
     .fallsAtEnd = true},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 9.0f,
     .rise = 5.0f,
     .gravity = 0.45f,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 3,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .turnSequence = -1,
     .fallsAtEnd = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 9.0f,
     .rise = 5.0f,
     .gravity = 0.45f,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 1,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .turnSequence = -1,
     .fallsAtEnd = true},
    {.action = kAirEscapeBack,
     .back = true,
     .speed = 9.0f,
     .rise = 5.0f,
     .gravity = 0.45f,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 2,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = INT16_MAX,
     .turnSequence = -1,
     .fallsAtEnd = true,
     .dustBeforeFrame = 8,
     // Its landing rule ends nothing: the landing frame goes on to the dust and the step, where the
     // other air dashes stop at their landing.
     .landingSteps = true},
};

// The forward air dashes turn toward the opponent at frame 2.3, the back one at 0.9.
void TurnInAirDash(Gessamy& f, int16_t running) {
    if (f.action != running)
        return;
    if (((running == kAirDashForward || running == kAirEscapeForward) && f.FrameBegins(2, 3)) ||
        (running == kAirDashBack && f.FrameBegins(0, 9)))
        f.TurnTowardOpponent();
}

// ---- The high jumps 208..212 and the guard-escape jumps 220, 222 ----

constexpr float kHighJumpGravity = 0.65f;
constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 20.0f, kHighJumpGravity},       {kEscapeUp, 0.0f, 20.0f, kHighJumpGravity},
    {kHighJumpForward, 9.0f, 15.0f, kHighJumpGravity},  {kHighJumpBack, -9.0f, 15.0f, kHighJumpGravity},
    {kEscapeBack, -9.0f, 15.0f, kHighJumpGravity},      {kDashJump, 1.0f, 18.5f, kHighJumpGravity},
    {kDashJumpForward, 10.0f, 15.0f, kHighJumpGravity},
};

// ---- Flight 214 ----

constexpr CharacterEx::FlightTuning kFlightTuning = {
    .calmTurn = 3.0f,
    .turn = 1.0f,
    .topSpeed = 10.0f,
    .calmCost = 5,
    .calmDelay = 1,
    .cost = 10,
    .delay = 1,
    .shortestFrames = 10,
    // Her landing puts her on the floor with no y speed and leaves her gravity as it is.
    .landingStopsGravity = false,
    // The turn toward the target angle is kept in her third counter.
    .keepsTurn = true,
    // Her landing is tested every frame, the frame the flight ends included.
    .landsAsItEnds = true,
};

}  // namespace

void Gessamy::UpdateMovementAction() {
    const int16_t running = action;
    if (UpdateAirDashAction(kAirDashes, kDust)) {
        TurnInAirDash(*this, running);
        return;
    }
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst))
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
            UpdateBackDash(*this);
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
