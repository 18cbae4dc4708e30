// Bellweth's movement techniques: the dash 200 and the back dash 201 with the dash stop 204, the
// air dashes 202 and 203, the high jumps 208..212, the flights 214 (steered by the stick) and 217
// (homing on the opponent) with the flight landing 215, and the guard escapes 220..226 (high
// jumps, a dash, a back hop and air dashes of their own).
//
// Fields: actionCounters[0] the dash counter; the flights' are the framework's.
#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/bellweth/bellweth.h"

namespace {

using namespace movement_action;

constexpr int32_t kDust = 124;

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going. A pattern without
// the looping run ends in the dash stop instead of standing in the start-up for good ----

constexpr GroundDash kDashRun = {
    .stopsAtChainEnd = true, .launchSpeed = 10.0f, .jumps = true, .quickStop = 9, .longest = 45};
constexpr GroundDash kEscapeRun = {.stopsAtChainEnd = true, .launchSpeed = 5.0f, .quickStop = 15, .longest = 45};

// ---- Air dashes 202, 203 and the air guard escapes 225, 226. They last until they land; one
// whose chain runs out all the same (a pattern without the looping last sequence) falls instead of
// hanging in the air. The landing goes on in its frame to the landing's first step ----

constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 11.0f,
     .rise = -1.0f,
     .gravity = 0.5f,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .turnSequence = 2,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 11.0f,
     .rise = 4.0f,
     .gravity = 0.5f,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .turnSequence = -1,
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
     .dustTo = 0x7fff,
     .turnSequence = 3,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 11.0f,
     .rise = -1.0f,
     .gravity = 0.5f,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 1,
     .turnSequence = 3,
     .fallsAtEnd = true,
     .landingSteps = true},
};

// The back air dash turns toward the opponent at frame 3 of its sequence 2.
bool UpdateAirDash(Bellweth& f) {
    const int16_t running = f.action;
    if (!f.UpdateAirDashAction(kAirDashes, kDust))
        return false;
    if (running == kAirDashBack && f.action == running && f.FrameBegins(2, 3))
        f.TurnTowardOpponent();
    return true;
}

// ---- High jumps 208..212 and the guard-escape jumps 220..222: the jump up and the escapes fall
// no faster than 20, the other jumps fall freely ----

constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 20.0f, 0.65f},
    {kEscapeUp, 0.0f, 20.0f, 0.65f},
    {kEscapeForward, 8.0f, 16.0f, 0.6f},
    {kEscapeBack, -8.0f, 16.0f, 0.6f},
    {kHighJumpForward, 8.0f, 16.0f, 0.6f, -1, true, false},
    {kDashJumpForward, 8.0f, 16.0f, 0.6f, -1, true, false},
    {kHighJumpBack, -8.0f, 16.0f, 0.6f, -1, true, false},
    {kDashJump, 2.0f, 20.0f, 0.65f, -1, true, false},
};

// ---- Flights 214 and 217: half a degree a frame of turn, three times that in weather 0; the
// homing flight turns at half that rate, pays more and flies at least 21 frames ----

constexpr CharacterEx::FlightTuning kSteeredFlightTuning = {1.5f, 0.5f, 12.0f, 5, 1, 10, 1, 10};
constexpr CharacterEx::FlightTuning kHomingFlightTuning = {0.75f, 0.25f, 12.0f, 10, 1, 15, 60, 20};

}  // namespace

void Bellweth::UpdateMovementAction() {
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStopFirst) || UpdateAirDash(*this))
        return;
    switch (action) {
        case kDash:
            UpdateGroundDash(*this, kDashRun, kDust);
            return;
        case kEscapeDash:
            UpdateGroundDash(*this, kEscapeRun, kDust);
            return;
        case kBackDash:
            UpdateEscapeHopBack(-12.0f, 4.0f, 0.4f, kDust, true);
            return;
        case kEscapeBackDash:
            UpdateEscapeHopBack(-10.0f, 4.0f, 0.4f, kDust, true);
            return;
        case kDashStop:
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
