// Lirrow's movement techniques: the dash 200 and back dash 201 with the dash stop 204, the air
// dashes 202 and 203, the high jumps 208..212, the flight 214 with its landing 215, and the guard
// escapes 220..226 (high jumps, a dash, a back dash and air dashes of their own).
//
// Fields: actionCounters[0] the dash counter; in the flight actionCounters[1] the target angle,
// [3] the flight frames, actionValues[0] the speed and [1] the angle.
#include <algorithm>

#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/lirrow/lirrow.h"

namespace {

using namespace movement_action;

constexpr int32_t kDust = 124;

constexpr float kHighJumpGravity = 0.7f;
constexpr float kAirDashGravity = 0.6f;

// The dash flash (dx, dy): effect 125 at (x + dx, y + dy), 126 at (x, y + dy), then sound 31.
void DashFlash(Lirrow& f, float dx, float dy, bool back) {
    f.LaunchDashBurst(f.x + dx, f.y + dy, f.x, f.y + dy, back);
}

// ---- Ground dashes 200 and 223 ----

constexpr GroundDash kDashRun = {.cruiseSpeed = 11.0f,
                                 .cruiseBrake = 0.75f,
                                 .launchSequence = 0,
                                 .launchFrame = 3,
                                 .launchSpeed = 15.0f,
                                 .jumps = true};
constexpr GroundDash kEscapeRun = {.launchSequence = 0, .launchFrame = 3, .launchSpeed = 7.5f, .quickStop = 13};

// ---- Back dashes 201 and 224: a jump back out of a sudden slide ----

void UpdateBackDash(Lirrow& f) {
    if (f.sequenceIndex == 0 || f.sequenceIndex == 3)
        f.CheckGroundLost();
    if (f.sequenceIndex == 3)
        f.vx = std::min(0.0f, f.vx + 2.0f);
    if (f.sequenceIndex == 0 && f.frameIndex == 2 && f.frameTimer == 0)
        f.SetSpeedX(0.0f);
    if (!f.IsGrounded()) {
        f.vx = std::min(-10.0f, f.vx + 10.0f);
        f.RaiseDashDustEvery5(kDust, true);
    }
    if (f.sequenceIndex <= 2) {
        f.Fall();
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(3);
            return;
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.vx = 0.0f;
        return;
    }
    if (f.FrameBegins(0, 2))
        f.SetSpeedX(-50.0f);
    if (f.SequenceBegins(1)) {
        f.vy = 4.0f;
        f.ay = 0.6f;
        f.SetSpeedX(-30.0f);
        DashFlash(f, 0.0f, 80.0f, true);
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 11.0f,
     .rise = 5.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 2,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .resetsDashCounter = true,
     .landingSteps = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 11.0f,
     .rise = 5.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .landingSteps = true},
    {.action = kAirEscapeBack,
     .back = true,
     .speed = 11.0f,
     .rise = 5.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 11.0f,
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
};

// ---- High jumps 208..212 and the guard escapes 220..222 ----

constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 20.0f, kHighJumpGravity},       {kEscapeUp, 0.0f, 20.0f, kHighJumpGravity},
    {kHighJumpForward, 10.0f, 15.0f, kHighJumpGravity}, {kDashJumpForward, 10.0f, 15.0f, kHighJumpGravity},
    {kEscapeForward, 10.0f, 15.0f, kHighJumpGravity},   {kHighJumpBack, -10.0f, 15.0f, kHighJumpGravity},
    {kEscapeBack, -10.0f, 15.0f, kHighJumpGravity},     {kDashJump, 2.5f, 20.0f, kHighJumpGravity},
};

// ---- Flight 214 ----

constexpr CharacterEx::FlightTuning kFlightTuning = {1.0f, 0.5f, 12.0f, 5, 1, 10, 1, 10};

}  // namespace

void Lirrow::UpdateMovementAction() {
    // The high jumps and the air dashes go on to their step on the frame they land in 10.
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst, true) || UpdateAirDashAction(kAirDashes, kDust))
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
            CharacterEx::UpdateFlightLanding();
            return;
        default:
            UpdateFallback();
            return;
    }
}
