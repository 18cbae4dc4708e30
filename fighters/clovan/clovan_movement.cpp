// Clovan's movement techniques: the dash 200 (up on the stick jumps out of it) with the dash stop
// 204, the back dash 201 (a hop that slides out), the air dashes 202 and 203, the high jumps
// 208..212, her posed flight 214 with its landing 215, the homing flight 217 (nothing of hers starts
// it), and the guard escapes 220..226. While the evasion of spell card 607 runs, every one of them
// keeps her out of reach of strikes (EvasionStep) on its moving frames.
//
// Fields: actionCounters[0] the dash's run; the flights' are the framework's (actionValues[0] the
// speed, actionValues[1] the angle, actionCounters[1] the target angle, actionCounters[3] the
// frames flown).
#include <algorithm>

#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/clovan/clovan.h"

namespace {

using namespace movement_action;

constexpr int32_t kStreak = 124;

void Evade(CharacterEx& f) {
    static_cast<Clovan&>(f).EvasionStep();
}

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going ----

// A pattern without the looping run ends the dash in the dash stop instead of starting it over.
constexpr GroundDash kDashRun = {.stopsAtChainEnd = true,
                                 .launchSequence = 0,
                                 .launchFrame = 2,
                                 .launchSpeed = 8.5f,
                                 .jumps = true,
                                 .quickStop = 1,
                                 .longest = 45};
constexpr GroundDash kEscapeRun = {
    .stopsAtChainEnd = true, .launchSequence = 0, .launchFrame = 2, .launchSpeed = 4.25f, .quickStop = 11, .longest = 45};

// ---- The back dash 201 and the guard escape 224: a hop back that slides out in sequence 3 ----

struct BackHop {
    bool fixedFall;  // 224 falls by 0.5 a frame in sequences 1 and 2 and sets no gravity
};

void UpdateBackHop(Clovan& f, const BackHop& hop) {
    constexpr int16_t kSlide = 3;
    if (f.sequenceIndex < kSlide)
        f.EvasionStep();
    if (f.sequenceIndex == 0 || f.sequenceIndex == kSlide)
        f.CheckGroundLost();
    if (f.sequenceIndex == kSlide)
        f.vx = std::min(0.0f, f.vx + 1.0f);
    if (!f.IsGrounded())
        f.RaiseDashDustEvery5(kStreak, true);
    if (f.sequenceIndex < kSlide) {
        const bool fixed = hop.fixedFall && (f.sequenceIndex == 1 || f.sequenceIndex == 2);
        f.vy -= fixed ? 0.5f : f.ay;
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
    if (f.SequenceBegins(1)) {
        ++f.actionCounters[0];
        f.SetSpeedX(-8.5f);
        f.vy = 4.0f;
        if (!hop.fixedFall)
            f.ay = 0.5f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

// The air dashes last until they land; one whose chain runs out all the same (a pattern without the
// looping last sequence) falls instead of hanging in the air.

constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 9.0f,
     .rise = 3.0f,
     .gravity = 0.35f,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 2,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .fallsAtEnd = true,
     .resetsDashCounter = true,
     .whileDashing = Evade},
    {.action = kAirDashBack,
     .back = true,
     .speed = 9.0f,
     .rise = 3.0f,
     .gravity = 0.35f,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 2,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .fallsAtEnd = true,
     .whileDashing = Evade},
    {.action = kAirEscapeBack,
     .back = true,
     .speed = 7.5f,
     .rise = 3.5f,
     .gravity = 0.45f,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = INT16_MAX,
     .turnSequence = -1,
     .fallsAtEnd = true,
     .dustBeforeFrame = 8,
     .whileDashing = Evade},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 9.0f,
     .rise = 3.0f,
     .gravity = 0.35f,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 2,
     .dustTo = 2,
     .fallsAtEnd = true,
     .resetsDashCounter = true,
     .whileDashing = Evade},
};

// ---- High jumps 208..212 and the guard-escape jumps 220..222 ----

constexpr float kHighJumpGravity = 0.5f;
constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 18.5f, kHighJumpGravity, -1, true, true, Evade},
    {kEscapeUp, 0.0f, 18.5f, kHighJumpGravity, -1, true, true, Evade},
    {kHighJumpForward, 7.0f, 15.0f, kHighJumpGravity, -1, true, true, Evade},
    {kEscapeForward, 7.0f, 15.0f, kHighJumpGravity, -1, true, true, Evade},
    {kHighJumpBack, -7.0f, 15.0f, kHighJumpGravity, -1, true, true, Evade},
    {kEscapeBack, -7.0f, 15.0f, kHighJumpGravity, -1, true, true, Evade},
    {kDashJump, 2.0f, 17.5f, kHighJumpGravity, -1, true, true, Evade},
    {kDashJumpForward, 8.0f, 15.0f, kHighJumpGravity, -1, true, true, Evade},
};

// ---- The flight 214: turning 3 degrees a frame toward the stick's angle in calm weather, 2.5 in
// any other; the homing flight 217 turns toward the point above the opponent, 3 or 1 degree ----

constexpr CharacterEx::PosedFlightTuning kPosedFlight{
    .calmTurn = 3.0f, .turn = 2.5f, .keepsTurn = true, .banks = false, .turnsUpAt120 = false, .whileFlying = Evade};
constexpr CharacterEx::FlightTuning kHomingFlightTuning{.calmTurn = 3.0f,
                                                  .turn = 1.0f,
                                                  .topSpeed = 10.0f,
                                                  .calmCost = 4,
                                                  .calmDelay = 1,
                                                  .cost = 8,
                                                  .delay = 60,
                                                  .shortestFrames = 20};

}  // namespace

void Clovan::UpdateMovementAction() {
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst) || UpdateAirDashAction(kAirDashes, kStreak))
        return;
    switch (action) {
        case kDash:
            EvasionStep();
            UpdateGroundDash(*this, kDashRun, kStreak);
            return;
        case kEscapeDash:
            EvasionStep();
            UpdateGroundDash(*this, kEscapeRun, kStreak);
            return;
        case kBackDash:
            UpdateBackHop(*this, {.fixedFall = false});
            return;
        case kEscapeBackDash:
            UpdateBackHop(*this, {.fixedFall = true});
            return;
        case kDashStop:
            UpdateDashStop(0.35f);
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
