// Vantor's movement techniques: the ground dash 200 and back dash 201 with the dash stop 204, the
// air dashes 202 and 203, the high jumps 208..212, the flights 214 (steered) and 217 (homing) with
// the flight landing 215, and the guard escapes 220..226 (high jumps, dashes and air dashes of
// their own).
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/vantor/vantor.h"

namespace {

enum : int16_t {
    kDash = 200,
    kBackDash = 201,
    kAirDashForward = 202,
    kAirDashBack = 203,
    kDashStop = 204,
    kHighJumpUp = 208,
    kHighJumpForward = 209,
    kHighJumpBack = 210,
    kDashJump = 211,
    kDashJumpForward = 212,
    kFlight = 214,
    kFlightLanding = 215,
    kHomingFlight = 217,
    kEscapeUp = 220,
    kEscapeForward = 221,
    kEscapeBack = 222,
    kEscapeDash = 223,
    kEscapeBackDash = 224,
    kAirEscapeBack = 225,
    kAirEscapeForward = 226,
};

constexpr int32_t kDashDust = 124;
constexpr int32_t kHighJumpDust = 123;
constexpr int32_t kHighJumpRing = 63;
constexpr int32_t kSoundLaunch = 31;

constexpr float kHighJumpGravity = 0.65f;
constexpr float kHighJumpFallLimit = -20.0f;
constexpr int16_t kHighJumpGrazeFrames = 2;
constexpr float kAirDashGravity = 0.45f;
constexpr float kFlightTopSpeed = 10.0f;

// Dust every 5 frames of the sequence, scattered around the feet.
void RaiseDust(Vantor& f, int16_t sequence, int32_t pattern, bool back) {
    if (f.sequenceIndex == sequence && f.sequenceElapsed % 5 == 0)
        f.RaiseDashDust(pattern, back);
}

// Air dashes and high jumps land on their feet wherever the floor is.
void Land(Vantor& f) {
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetAction(kActionStandAlt);
}

// ---- Ground dashes 200 and 223 ----

void UpdateGroundDash(Vantor& f) {
    const bool escape = f.action == kEscapeDash;
    f.CheckGroundLost();
    f.dashMomentum = 1;
    if (!escape && f.vx > 8.0f)
        f.vx = std::max(8.0f, f.vx - 0.5f);
    f.StepAnimation();
    if (f.sequenceIndex == 1) {
        RaiseDust(f, 1, kDashDust, false);
        if (!escape && f.stickY < 0) {
            f.SetAction(f.StickForward() ? kDashJumpForward : kDashJump);
            return;
        }
        const int16_t quickStop = escape ? 12 : 5;
        ++f.actionCounters[0];
        if ((!f.StickForward() && f.actionCounters[0] > quickStop) || f.actionCounters[0] > 45) {
            f.SetAction(kDashStop);
            return;
        }
    }
    if (f.FrameBegins(0, 3)) {
        f.SetSpeedX(escape ? 7.5f : 15.5f);
        if (escape)
            ++f.actionCounters[0];
        const float dir = static_cast<float>(f.direction);
        f.LaunchDashBurst(f.x + 80.0f * dir, f.y + 80.0f, f.x, f.y + 80.0f, false);
    }
}

// ---- Back dashes 201 and 224: a low hop backward ----

void UpdateBackDash(Vantor& f) {
    const bool escape = f.action == kEscapeBackDash;
    const int16_t sequence = f.sequenceIndex;
    if (sequence == 0 || sequence == 3)
        f.CheckGroundLost();
    if (sequence == 1 || sequence == 2)
        f.vy -= 0.5f;
    if (sequence == 3)
        f.vx = std::min(0.0f, f.vx + (escape ? 2.0f : 3.0f));
    if (!f.IsGrounded())
        RaiseDust(f, f.sequenceIndex, kDashDust, true);
    if (f.sequenceIndex <= 2 && f.HasLanded()) {
        f.vy = 0.0f;
        if (!escape)
            f.ay = 0.0f;
        f.y = f.GetFloorHeight();
        f.SetSequence(3);
        return;
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.vx = 0.0f;
        return;
    }
    if (f.SequenceBegins(1) && (!escape || f.actionCounters[0] == 0)) {
        if (escape)
            f.actionCounters[0] = 1;
        f.SetSpeedX(-14.0f);
        f.vy = 4.0f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

void UpdateDashStop(Vantor& f) {
    f.CheckGroundLost();
    f.vx -= 0.75f;
    if (f.vx < 0.0f) {
        f.vx = 0.0f;
        f.dashMomentum = 0;
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.dashMomentum = 0;
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

struct AirDash {
    int16_t action;
    bool back;
    int16_t gravityFrom;  // the first sequence that falls
    int16_t dustSequence;
    int16_t launchSequence;
    int16_t launchFrame;
    int16_t turnSequence;  // -1: never turns
    bool fallsAtEnd;       // the animation's end falls (9)
};

constexpr AirDash kAirDashes[] = {
    {kAirDashForward, false, 0, 1, 0, 3, 2, false},
    {kAirDashBack, true, 0, 1, 0, 0, 2, false},
    {kAirEscapeBack, true, 1, 2, 1, 0, -1, true},
    {kAirEscapeForward, false, 0, 2, 1, 0, 3, true},
};

void LaunchAirDash(Vantor& f, const AirDash& dash) {
    const float dir = static_cast<float>(f.direction);
    if (dash.back) {
        f.SetSpeedX(-10.0f);
    } else {
        f.actionCounters[0] = 0;
        f.SetSpeedX(10.0f);
    }
    f.vy = 4.0f;
    f.ay = kAirDashGravity;
    if (dash.back)
        f.LaunchDashBurst(f.x, f.y + 120.0f, f.x, f.y + 120.0f, true);
    else
        f.LaunchDashBurst(f.x + 80.0f * dir, f.y + 110.0f, f.x, f.y + 110.0f, false);
}

bool AtLaunch(const Vantor& f, const AirDash& dash) {
    return dash.launchFrame == 0 ? f.SequenceBegins(dash.launchSequence)
                                 : f.FrameBegins(dash.launchSequence, dash.launchFrame);
}

void UpdateAirDash(Vantor& f, const AirDash& dash) {
    // The back dash leaves before it falls; the others test their launch after the step.
    const bool launchFirst = dash.action == kAirDashBack;
    if (launchFirst && AtLaunch(f, dash))
        LaunchAirDash(f, dash);
    if (f.sequenceIndex >= dash.gravityFrom)
        f.vy -= f.ay;
    if (f.HasLanded()) {
        Land(f);
        return;
    }
    RaiseDust(f, dash.dustSequence, kDashDust, dash.back);
    if (f.StepAnimation() && dash.fallsAtEnd) {
        f.SetAction(kActionFall);
        return;
    }
    if (!launchFirst && AtLaunch(f, dash))
        LaunchAirDash(f, dash);
    if (dash.turnSequence >= 0 && f.SequenceBegins(dash.turnSequence))
        f.TurnTowardOpponent();
}

// ---- High jumps 208..212 and the guard escapes 220..222 ----

struct HighJump {
    int16_t action;
    float vx;
    float vy;
    bool dust;
    bool topsOut;  // sequence 1 goes on to sequence 2 once the rise slows below 4
};

constexpr HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 20.0f, true, true},        {kHighJumpForward, 8.0f, 17.5f, false, true},
    {kHighJumpBack, -8.0f, 17.5f, false, true},    {kDashJump, 3.0f, 20.0f, true, false},
    {kDashJumpForward, 9.0f, 15.0f, false, false}, {kEscapeUp, 0.0f, 20.0f, true, true},
    {kEscapeForward, 8.0f, 17.5f, true, true},     {kEscapeBack, -8.0f, 17.5f, true, true},
};

void UpdateHighJump(Vantor& f, const HighJump& jump) {
    if (f.sequenceIndex == 0)
        f.CheckGroundLost();
    if (f.HasLanded()) {
        Land(f);
        return;
    }
    // Rising or still on the floor, the jumper grazes projectiles.
    if (f.IsGrounded() || f.vy > 0.0f)
        f.grazeTimer = kHighJumpGrazeFrames;
    if (f.sequenceIndex > 0)
        f.vy = std::max(kHighJumpFallLimit, f.vy - f.ay);
    if (jump.dust)
        RaiseDust(f, 1, kHighJumpDust, false);
    if (jump.topsOut && f.sequenceIndex == 1 && f.vy < 4.0f)
        f.NextSequence();
    f.StepAnimation();
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(jump.vx);
        f.vy = jump.vy;
        f.ay = kHighJumpGravity;
        f.dashMomentum = 0;
        f.SpawnEffect(kHighJumpRing, f.x, f.y, f.direction, 1);
    }
}

// ---- Flights 214 and 217 ----

constexpr CharacterEx::FlightTuning kSteeredFlightTuning = {3.0f, 1.0f, kFlightTopSpeed, 5, 1, 10, 1, 10};
constexpr CharacterEx::FlightTuning kHomingFlightTuning = {2.8f, 0.7f, kFlightTopSpeed, 5, 1, 15, 60, 20};

void UpdateFlight(Vantor& f) {
    const bool homing = f.action == kHomingFlight;
    // 1.
    if (f.StepAnimation()) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(1))
        f.PlaySE(kSoundLaunch);
    if (f.SequenceBegins(6)) {
        f.SetAction(kActionFall);
        return;
    }
    // 2.
    if (!homing) {
        f.actionCounters[1] = f.FlightStickAngle(f.actionCounters[1]);
    } else if (f.target != nullptr) {
        const float dx = static_cast<float>(f.direction) * (f.target->x - f.x);
        f.actionCounters[1] = static_cast<int16_t>(Atan2Deg(f.target->y + 100.0f - f.y, dx));
    }
    // 3.
    if (f.sequenceIndex == 5 || f.sequenceIndex == 6)
        f.vy -= f.ay;
    // 4.
    if (f.sequenceIndex >= 1 && f.sequenceIndex <= 4)
        f.FlyFrame(homing ? kHomingFlightTuning : kSteeredFlightTuning);
    // 5.
    if (f.HasLanded()) {
        f.y = f.GetFloorHeight();
        if (homing)
            f.ay = 0.0f;
        f.vy = 0.0f;
        if (f.sequenceIndex < 5) {
            f.ResetRenderState();
            f.SetAction(kFlightLanding);
        } else {
            f.SetAction(kActionStandAlt);
            f.ClearMotion();
        }
    }
}

}  // namespace

void Vantor::UpdateMovementAction() {
    for (const AirDash& dash : kAirDashes) {
        if (dash.action == action) {
            UpdateAirDash(*this, dash);
            return;
        }
    }
    for (const HighJump& jump : kHighJumps) {
        if (jump.action == action) {
            UpdateHighJump(*this, jump);
            return;
        }
    }
    switch (action) {
        case kDash:
        case kEscapeDash:
            UpdateGroundDash(*this);
            return;
        case kBackDash:
        case kEscapeBackDash:
            UpdateBackDash(*this);
            return;
        case kDashStop:
            UpdateDashStop(*this);
            return;
        case kFlight:
        case kHomingFlight:
            UpdateFlight(*this);
            return;
        case kFlightLanding:
            CharacterEx::UpdateFlightLanding();
            return;
        default:
            UpdateFallback();
            return;
    }
}
