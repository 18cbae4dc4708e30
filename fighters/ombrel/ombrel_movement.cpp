// Ombrel's movement techniques: the dash 200 and the back dash 201 with the dash stop 204, the air
// dashes 202 and 203, the high jumps 208..212, the steered flight 214 with its landing 215, and the
// guard escapes 220 and 222..226 (high jumps, a dash, a back hop and air dashes of their own).
//
// Fields: actionCounters[0] the dash counter; the flight's are the framework's.
#include "engine/util/math.h"
#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/ombrel/ombrel.h"

namespace {

using namespace movement_action;

constexpr int32_t kDust = 124;

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going ----

constexpr GroundDash kDashRun = {
    .cruiseSpeed = 6.0f, .stopsAtChainEnd = true, .launchSpeed = 15.0f, .jumps = true, .longest = 60};
constexpr GroundDash kEscapeRun = {
    .cruiseSpeed = 6.0f, .stopsAtChainEnd = true, .launchSpeed = 7.5f, .quickStop = 15, .longest = 60};

// ---- The back dash 201 and the guard escape 224: a low hop back that lands into sequence 4 ----

void UpdateBackHop(Ombrel& f) {
    constexpr int16_t kLanded = 4;
    if (f.sequenceIndex == 0 || f.sequenceIndex == kLanded)
        f.CheckGroundLost();
    if (!f.IsGrounded())
        f.RaiseDashDustEvery5(kDust, true);
    if (f.sequenceIndex < kLanded) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            // The landing frame still steps the animation in the landing pose.
            f.SetSequence(kLanded);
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

CharacterEx::AirDash Forward(int16_t action) {
    return {.action = action,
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
            .landingSteps = true};
}

CharacterEx::AirDash Back(int16_t action, int16_t dustTo) {
    return {.action = action,
            .back = true,
            .speed = 7.5f,
            .rise = 3.5f,
            .gravity = 0.45f,
            .burstHeight = 120.0f,
            .launchSequence = 0,
            .launchFrame = 1,
            .gravityFrom = 0,
            .dustFrom = 0,
            .dustTo = dustTo,
            .turnSequence = -1,
            .fallsAtEnd = true,
            .landingSteps = true};
}

// The air dashes last until they land; one whose chain runs out all the same (a pattern without
// the looping last sequence) falls instead of hanging in the air.
const CharacterEx::AirDash kAirDashes[] = {
    Forward(kAirDashForward),
    Back(kAirDashBack, 1),
    Back(kAirEscapeBack, 2),
    Forward(kAirEscapeForward),
};

// Where each air dash turns toward the opponent.
struct AirDashTurn {
    int16_t action;
    int16_t sequence;
    int16_t frame;
};
constexpr AirDashTurn kAirDashTurns[] = {
    {kAirDashForward, 2, 5},
    {kAirEscapeForward, 2, 5},
    {kAirDashBack, 1, 2},
    {kAirEscapeBack, 0, 9},
};

bool UpdateAirDash(Ombrel& f) {
    const int16_t running = f.action;
    if (!f.UpdateAirDashAction(kAirDashes, kDust))
        return false;
    for (const AirDashTurn& turn : kAirDashTurns)
        if (f.action == running && turn.action == running && f.FrameBegins(turn.sequence, turn.frame))
            f.TurnTowardOpponent();
    return true;
}

// ---- High jumps 208..212 and the guard-escape jumps 220, 222 ----

constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 18.5f, 0.55f},      {kEscapeUp, 0.0f, 18.5f, 0.55f},
    {kHighJumpForward, 10.0f, 13.5f, 0.5f}, {kDashJumpForward, 10.0f, 13.5f, 0.5f},
    {kHighJumpBack, -10.0f, 13.5f, 0.5f},   {kEscapeBack, -10.0f, 13.5f, 0.5f},
    {kDashJump, 2.0f, 18.5f, 0.55f},
};

// ---- The flight 214: turning 6 degrees a frame toward the stick's angle (5 in any weather),
// banked along its course; a change of pose still lets her leave the flight or land in that frame ----

constexpr CharacterEx::PosedFlightTuning kSteeredFlight{
    .calmTurn = 6.0f, .turn = 5.0f, .keepsTurn = false, .banks = true, .turnsUpAt120 = true, .poseChangeEndsFrame = false};

}  // namespace

void Ombrel::UpdateMovementAction() {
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
            UpdateBackHop(*this);
            return;
        case kDashStop:
            UpdateDashStop(0.5f);
            return;
        case kFlight:
            UpdatePosedFlight(kSteeredFlight);
            return;
        case kFlightLanding:
            UpdateFlightLanding();
            return;
        default:
            UpdateFallback();
            return;
    }
}
