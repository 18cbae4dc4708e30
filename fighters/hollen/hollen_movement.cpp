// Hollen's movement techniques: the dash 200 (up on the stick jumps out of it) with the dash stop
// 204, the back dash 201 (a hop that slides out and turns a running drift backward), the air dashes
// 202 and 203, the high jumps 208..212, the drift glide 214 with its landing 215, the homing flight
// 217 and the guard escapes 220..226.
//
// The drift glide does not move her by its own speeds: every frame of its sequence 1 it writes the
// drift (driftSpeed, driftAngle, driftDirection), which the frame part applies and lets run down
// after the glide ends.
//
// Fields: actionCounters[0] the dash's run; the flights' are the framework's (actionValues[0] the
// speed, actionValues[1] the angle TryFlight chose, actionCounters[1] the target angle,
// actionCounters[3] the frames flown).
#include <algorithm>

#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using namespace movement_action;

constexpr int32_t kSoundLaunch = 31;
constexpr float kBurstHeight = 80.0f;

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going ----

constexpr GroundDash kDashRun = {.cruiseSpeed = 12.0f,
                                 .cruiseBrake = 0.5f,
                                 .stopsAtChainEnd = true,
                                 .launchSequence = 0,
                                 .launchFrame = 3,
                                 .launchSpeed = 10.0f,
                                 .jumps = true,
                                 .quickStop = 5,
                                 .longest = 45};
constexpr GroundDash kEscapeRun = {
    .stopsAtChainEnd = true, .launchSequence = 1, .launchSpeed = 7.5f, .quickStop = 15, .longest = 45};

// ---- The back dash 201: a hop back that slides out in sequence 3 ----

// The landing frame runs on: the slide takes its first step in the frame she lands.
void UpdateBackDash(Hollen& f) {
    constexpr int16_t kSlide = 3;
    if (f.sequenceIndex == 0 || f.sequenceIndex == kSlide)
        f.CheckGroundLost();
    if (f.sequenceIndex == kSlide)
        f.vx = std::min(0.0f, f.vx + 2.0f);
    if (!f.IsGrounded())
        f.RaiseDashDustEvery5(kDashDust, true);
    if (f.sequenceIndex < kSlide) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(kSlide);
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.ClearMotion();
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(-10.0f);
        f.vy = 4.0f;
        f.ay = 0.4f;
        f.LaunchDashBurst(f.x, f.y + kBurstHeight, f.x, f.y + kBurstHeight, true);
        // A running drift turns backward at its speed.
        f.driftAngle = 180.0f;
        f.SpawnDriftOverlay();
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

// The air dashes last until they land; one whose chain runs out all the same (a pattern without the
// looping last sequence) falls instead of hanging in the air.
constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 10.0f,
     .rise = 4.5f,
     .gravity = 0.5f,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 2,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .fallsAtEnd = true,
     .resetsDashCounter = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 10.0f,
     .rise = 4.5f,
     .gravity = 0.5f,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 2,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2,
     .fallsAtEnd = true},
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
     .fallsAtEnd = true},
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
     .resetsDashCounter = true},
};

// ---- High jumps 208..212 and the guard-escape jumps 220..222 ----

constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 22.5f, 0.85f},       {kEscapeUp, 0.0f, 22.5f, 0.85f},
    {kHighJumpForward, 10.0f, 18.0f, 0.85f}, {kEscapeForward, 10.0f, 18.0f, 0.85f},
    {kHighJumpBack, -10.0f, 18.0f, 0.85f},   {kEscapeBack, -10.0f, 18.0f, 0.85f},
    {kDashJump, 3.0f, 22.5f, 0.85f},         {kDashJumpForward, 10.0f, 16.0f, 0.7f},
};

// ---- The homing flight 217: toward the point 100 above the opponent, 0.75 degree a frame in calm
// weather, 0.25 in any other. Only a positive x speed takes him back out of the backward poses ----

constexpr CharacterEx::FlightTuning kHomingFlightTuning{.calmTurn = 0.75f,
                                                        .turn = 0.25f,
                                                        .topSpeed = 12.0f,
                                                        .calmCost = 10,
                                                        .calmDelay = 1,
                                                        .cost = 15,
                                                        .delay = 60,
                                                        .shortestFrames = 20,
                                                        .standstillFliesForward = false};

// ---- The drift glide 214 ----

constexpr int32_t kCalmWeather = 0;
constexpr float kGlideAcceleration = 0.75f;
constexpr float kGlideTopSpeed = 12.5f;
constexpr float kCalmDriftFactor = 1.3f;
constexpr int16_t kShortestGlide = 10;
constexpr int kButtonD = 3;

}  // namespace

void Hollen::SpawnDriftOverlay() {
    SpawnObject(HollenObject::kDriftOverlay, 320.0f, 240.0f, direction, 1, nullptr, 0);
}

void Hollen::UpdateDriftGlide() {
    // 2. (gravity) and 1.
    if (sequenceIndex == 0 || sequenceIndex == 2)
        vy -= ay;
    if (StepAnimation()) {
        SetAction(kActionFall);
        return;
    }
    // 2.
    if (SequenceBegins(1))
        PlaySE(kSoundLaunch);
    // 3.
    if (sequenceIndex == 1) {
        if (SequenceBegins(1))
            SpawnDriftOverlay();
        ++actionCounters[3];
        actionValues[0] = std::min(kGlideTopSpeed, actionValues[0] + kGlideAcceleration);
        const bool calm = weather == kCalmWeather;
        ConsumeSpirit(calm ? int16_t{5} : int16_t{10}, 1);
        driftDirection = direction;
        driftSpeed = actionValues[0] * (calm ? kCalmDriftFactor : 1.0f);
        driftAngle = actionValues[1];
        vx = 0.0f;
        vy = 0.0f;
        if ((buttons[kButtonD] == 0 && actionCounters[3] > kShortestGlide) || spirit <= 0) {
            TurnTowardOpponent();
            NextSequence();
            return;
        }
    }
    // 4.
    if (HasLanded()) {
        y = GetFloorHeight();
        ay = 0.0f;
        vy = 0.0f;
        if (sequenceIndex <= 1) {
            ResetRenderState();
            SetAction(kFlightLanding);
        } else {
            SetAction(kActionStandAlt);
            ClearMotion();
        }
    }
}

void Hollen::UpdateMovementAction() {
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst) || UpdateAirDashAction(kAirDashes, kDashDust))
        return;
    switch (action) {
        case kDash:
            UpdateGroundDash(*this, kDashRun, kDashDust);
            return;
        case kEscapeDash:
            UpdateGroundDash(*this, kEscapeRun, kDashDust);
            return;
        case kBackDash:
            UpdateBackDash(*this);
            return;
        case kEscapeBackDash:
            // As the back dash, its landing frame runs on into the slide's first step.
            UpdateEscapeHopBack(-14.0f, 4.0f, 0.5f, kDashDust, true);
            return;
        case kDashStop:
            // Her stop ends the momentum as the speed comes to 0, not only once it would pass it.
            UpdateDashStop(0.5f, true);
            return;
        case kFlight:
            UpdateDriftGlide();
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
