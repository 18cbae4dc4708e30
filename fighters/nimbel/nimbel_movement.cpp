// Nimbel's movement techniques: the ground dash 200 with its stop 204, the back dash 201, the air
// dashes 202 and 203, the high jumps 208..212, the flights 214 (steered) and 217 (homing) with the
// flight landing 215, and the guard escapes 220..226 (high jumps, a run, a back hop and air dashes
// of their own).
//
// Fields: actionCounters[0] the frames of the running dash; in the flights actionCounters[1] the
// target angle, [3] the flying frames, actionValues[0] the speed and [1] the angle.
#include <algorithm>

#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/nimbel/nimbel.h"

namespace {

using namespace movement_action;

constexpr int32_t kDust = 124;
constexpr float kHighJumpGravity = 0.65f;
constexpr float kAirDashGravity = 0.6f;

// ---- The ground dash 200 and the forward guard escape 223: a run the stick keeps going ----

constexpr GroundDash kDashRun = {.cruiseSpeed = 9.0f,
                                 .stopsAtChainEnd = true,
                                 .launchSequence = 0,
                                 .launchFrame = 2,
                                 .launchSpeed = 10.0f,
                                 .jumps = true};
constexpr GroundDash kEscapeRun = {
    .stopsAtChainEnd = true, .launchSequence = 0, .launchFrame = 4, .launchSpeed = 5.0f, .quickStop = 12};

// ---- The back dash 201 and the guard escape 224: a low hop back that slides out in sequence 3 ----

void UpdateBackHop(Nimbel& f) {
    constexpr int16_t kSlide = 3;
    const bool escape = f.action == kEscapeBackDash;
    const int16_t checkUpTo = escape ? 0 : 1;
    if (f.sequenceIndex == 0 && f.frameIndex <= checkUpTo)
        f.CheckGroundLost();
    if (f.sequenceIndex == kSlide) {
        f.CheckGroundLost();
        f.vx = std::min(0.0f, f.vx + 2.0f);
    }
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
    if (f.FrameBegins(0, 2)) {
        f.SetSpeedX(-10.0f);
        f.vy = 4.5f;
        f.ay = 0.6f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

// ---- The air dashes 202, 203 and the air guard escapes 225, 226 ----

// The air dashes last until they land; one whose chain runs out all the same (a pattern without
// the looping last sequence) falls instead of hanging in the air.
constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 8.5f,
     .rise = 5.0f,
     .gravity = kAirDashGravity,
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
     .speed = 8.5f,
     .rise = 5.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 1,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirEscapeBack,
     .back = true,
     .speed = 8.5f,
     .rise = 5.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .turnSequence = -1,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 8.5f,
     .rise = 5.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .turnSequence = 3,
     .fallsAtEnd = true,
     .resetsDashCounter = true,
     .landingSteps = true},
};

// ---- The high jumps 208..212 and the guard-escape jumps 220..222 ----

constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 19.0f, kHighJumpGravity, -1, false},
    {kEscapeUp, 0.0f, 19.0f, kHighJumpGravity, -1, false},
    {kHighJumpForward, 9.0f, 15.0f, kHighJumpGravity, -1, false},
    {kDashJumpForward, 9.0f, 15.0f, kHighJumpGravity, -1, false},
    {kEscapeForward, 9.0f, 15.0f, kHighJumpGravity, -1, false},
    {kHighJumpBack, -9.0f, 15.0f, kHighJumpGravity, -1, false},
    {kEscapeBack, -9.0f, 15.0f, kHighJumpGravity, -1, false},
    {kDashJump, 2.0f, 19.0f, kHighJumpGravity, -1, false},
};

// ---- The flights 214 and 217 ----

constexpr CharacterEx::FlightTuning kSteeredFlightTuning = {1.5f, 0.5f, 12.0f, 5, 1, 10, 1, 10};
constexpr CharacterEx::FlightTuning kHomingFlightTuning = {0.75f, 0.25f, 12.0f, 10, 1, 15, 60, 20};

}  // namespace

void Nimbel::UpdateMovementAction() {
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
        case kEscapeBackDash:
            UpdateBackHop(*this);
            return;
        case kDashStop:
            // The stop brakes by 0.5 "and when that goes below 0 it becomes 0" and ends the slide:
            // a run at 9.0 reaches exactly 0 on its 18th frame and keeps its slide flag until the
            // next one. The move's summary says the stop "clears the slide at 0"; the step's own
            // words (below 0) are the reading taken, as for his stand.
            UpdateDashStop(0.5f);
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
