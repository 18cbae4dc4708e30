// Elbrin's movement techniques: the dash 200 (up on the stick jumps out of it) with the dash stop
// 204, the back dash 201 (a slide back whose sequence 2 is cut short), the air dashes 202 and 203,
// the high jumps 208..212 (the plain ones float through the glide), the flight 214 and the homing
// flight 217 with their landing 215, and the guard escapes 220..226.
//
// Fields: actionCounters[0] the dash's run; the flights' are the framework's (actionValues[0] the
// speed, actionValues[1] the angle, actionCounters[1] the target angle, actionCounters[3] the
// frames flown).
#include <algorithm>
#include <limits>

#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

using namespace movement_action;

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going ----

// A pattern without the looping run ends the dash in the dash stop instead of starting it over.
constexpr GroundDash kDashRun = {
    .stopsAtChainEnd = true, .launchSpeed = 11.5f, .jumps = true, .quickStop = 5, .longest = 60};
// The guard-escape dash launches before its run's first frame; the dash after it.
constexpr GroundDash kEscapeRun = {
    .stopsAtChainEnd = true, .launchSpeed = 7.5f, .quickStop = 15, .longest = 45, .launchesBeforeRun = true};

// ---- The back dash 201: a slide back on the floor; sequence 2 gives way to 3 after 11 frames,
// where the slide runs out by 0.75 a frame ----

void UpdateBackDash(Elbrin& f) {
    constexpr int16_t kSlideOut = 3;
    if (f.sequenceIndex == 0 || f.sequenceIndex == kSlideOut)
        f.CheckGroundLost();
    if (f.sequenceIndex == kSlideOut)
        f.vx = std::min(0.0f, f.vx + 0.75f);
    if (!f.IsGrounded())
        f.RaiseDashDustEvery5(kTrail, true);
    if (f.sequenceIndex == 2 && f.sequenceElapsed > 11)
        f.NextSequence();
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.ClearMotion();
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(-11.5f);
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226; an air dash whose chain runs out all
// the same (a pattern without the looping last sequence) falls instead of hanging in the air ----

constexpr int16_t kAnySequence = std::numeric_limits<int16_t>::max();
constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 11.5f,
     .rise = 4.0f,
     .gravity = 0.5f,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 11.5f,
     .rise = 4.0f,
     .gravity = 0.5f,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .fallsAtEnd = true,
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
     .dustTo = kAnySequence,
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

// ---- High jumps 208..212 and the guard-escape jumps 220..222; the plain high jumps glide, and
// the jumps out of a dash (211, 212) keep the dash momentum as they take off ----

constexpr float kHighJumpGravity = 0.85f;
constexpr CharacterEx::HighJump kHighJumps[] = {
    {.action = kHighJumpUp, .vx = 0.0f, .vy = 22.5f, .gravity = kHighJumpGravity, .beforeFall = Elbrin::Glide},
    {.action = kHighJumpForward, .vx = 10.0f, .vy = 18.0f, .gravity = kHighJumpGravity, .beforeFall = Elbrin::Glide},
    {.action = kHighJumpBack, .vx = -10.0f, .vy = 18.0f, .gravity = kHighJumpGravity, .beforeFall = Elbrin::Glide},
    {.action = kDashJump, .vx = 3.0f, .vy = 22.5f, .gravity = kHighJumpGravity, .clearsMomentum = false},
    {.action = kDashJumpForward, .vx = 10.0f, .vy = 16.0f, .gravity = 0.7f, .clearsMomentum = false},
    {.action = kEscapeUp, .vx = 0.0f, .vy = 22.5f, .gravity = kHighJumpGravity},
    {.action = kEscapeForward, .vx = 10.0f, .vy = 18.0f, .gravity = kHighJumpGravity},
    {.action = kEscapeBack, .vx = -10.0f, .vy = 18.0f, .gravity = kHighJumpGravity},
};

// ---- The flight 214 turns half a degree a frame toward the stick's angle (1.5 in calm weather)
// for 10 spirit a frame (5); the homing flight 217 a quarter of a degree toward the point above the
// opponent (0.75) for 15 (10). The poses swap by the sign of the x speed, read as the sign: an x
// speed of 0 has none and keeps the pose he had. The frame a flight ends still takes the landing
// test, in the sequence the end chose: on the floor he lands into 10 at once ----

constexpr CharacterEx::FlightTuning kFlightTuning{.calmTurn = 1.5f,
                                                  .turn = 0.5f,
                                                  .topSpeed = 12.0f,
                                                  .calmCost = 5,
                                                  .calmDelay = 1,
                                                  .cost = 10,
                                                  .delay = 1,
                                                  .shortestFrames = 10,
                                                  .standstillFliesForward = false,
                                                  .landsAsItEnds = true};
constexpr CharacterEx::FlightTuning kHomingFlightTuning{.calmTurn = 0.75f,
                                                        .turn = 0.25f,
                                                        .topSpeed = 12.0f,
                                                        .calmCost = 10,
                                                        .calmDelay = 1,
                                                        .cost = 15,
                                                        .delay = 60,
                                                        .shortestFrames = 20,
                                                        .standstillFliesForward = false,
                                                        .landsAsItEnds = true};

}  // namespace

void Elbrin::UpdateMovementAction() {
    // The high jumps, air dashes and air guard escapes step the landing 10 on the frame they land.
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst, true) || UpdateAirDashAction(kAirDashes, kTrail))
        return;
    switch (action) {
        case kDash:
            UpdateGroundDash(*this, kDashRun, kTrail);
            return;
        case kEscapeDash:
            UpdateGroundDash(*this, kEscapeRun, kTrail);
            return;
        case kBackDash:
            UpdateBackDash(*this);
            return;
        case kEscapeBackDash:
            // Its landing frame runs on in the slide of sequence 3.
            UpdateEscapeHopBack(-14.0f, 4.0f, 0.5f, kTrail, true);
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
