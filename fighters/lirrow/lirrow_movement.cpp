// Lirrow's movement techniques: the dash 200 and back dash 201 with the dash stop 204, the air
// dashes 202 and 203, the high jumps 208..212, the flight 214 with its landing 215, and the guard
// escapes 220..226 (high jumps, a dash, a back dash and air dashes of their own).
//
// Fields: actionCounters[0] the dash counter; in the flight actionCounters[1] the target angle,
// [3] the flight frames, actionValues[0] the speed and [1] the angle.
#include <algorithm>

#include "fighters/lirrow/lirrow.h"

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
    kEscapeUp = 220,
    kEscapeForward = 221,
    kEscapeBack = 222,
    kEscapeDash = 223,
    kEscapeBackDash = 224,
    kAirEscapeBack = 225,
    kAirEscapeForward = 226,
};

constexpr int32_t kDust = 124;
constexpr int32_t kHighJumpRing = 63;

constexpr float kDashCruise = 11.0f;
constexpr int16_t kDashLongest = 45;
constexpr float kHighJumpGravity = 0.7f;
constexpr float kHighJumpFallLimit = -20.0f;
constexpr int16_t kHighJumpGrazeFrames = 2;
constexpr float kAirDashGravity = 0.6f;

// Dust every 5 frames of the sequence.
void Dust(Lirrow& f, bool back) {
    if (f.sequenceElapsed % 5 == 0)
        f.RaiseDashDust(kDust, back);
}

// The dash flash (dx, dy): effect 125 at (x + dx, y + dy), 126 at (x, y + dy), then sound 31.
void DashFlash(Lirrow& f, float dx, float dy, bool back) {
    f.LaunchDashBurst(f.x + dx, f.y + dy, f.x, f.y + dy, back);
}

void Land(Lirrow& f, int16_t landing) {
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetAction(landing);
}

// ---- Ground dashes 200 and 223 ----

void UpdateGroundDash(Lirrow& f) {
    const bool escape = f.action == kEscapeDash;
    f.CheckGroundLost();
    f.dashMomentum = 1;
    if (!escape && f.vx > kDashCruise)
        f.vx = std::max(kDashCruise, f.vx - 0.75f);
    f.StepAnimation();
    if (f.sequenceIndex == 1) {
        Dust(f, false);
        if (!escape && f.stickY < 0) {
            f.SetAction(f.StickForward() ? kDashJumpForward : kDashJump);
            return;
        }
        const int16_t quickStop = escape ? 13 : 5;
        ++f.actionCounters[0];
        if (f.actionCounters[0] > kDashLongest || (!f.StickForward() && f.actionCounters[0] > quickStop)) {
            f.SetAction(kDashStop);
            return;
        }
    }
    if (f.FrameBegins(0, 3)) {
        f.SetSpeedX(escape ? 7.5f : 15.0f);
        DashFlash(f, 80.0f * static_cast<float>(f.direction), 80.0f, false);
    }
}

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
        Dust(f, true);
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

void UpdateDashStop(Lirrow& f) {
    f.CheckGroundLost();
    f.vx -= 0.5f;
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

void UpdateAirDash(Lirrow& f) {
    const bool back = f.action == kAirDashBack || f.action == kAirEscapeBack;
    const bool escape = f.action == kAirEscapeBack || f.action == kAirEscapeForward;
    f.Fall();
    if (f.HasLanded()) {
        Land(f, kActionStandAlt);
        return;
    }
    if (back ? f.sequenceIndex <= 2 : f.sequenceIndex == 1 || f.sequenceIndex == 2)
        Dust(f, back);
    if (f.StepAnimation()) {
        if (escape)
            f.SetAction(kActionFall);
        return;
    }
    const float dir = static_cast<float>(f.direction);
    if (!back && f.FrameBegins(0, 2)) {
        f.actionCounters[0] = 0;
        f.SetSpeedX(11.0f);
        f.vy = 5.0f;
        f.ay = kAirDashGravity;
        DashFlash(f, 80.0f * dir, 110.0f, false);
    }
    if (back && f.SequenceBegins(1)) {
        f.SetSpeedX(-11.0f);
        f.vy = 5.0f;
        f.ay = kAirDashGravity;
        DashFlash(f, 0.0f, 120.0f, true);
    }
    if (f.SequenceBegins(2))
        f.TurnTowardOpponent();
}

// ---- High jumps 208..212 and the guard escapes 220..222 ----

struct HighJump {
    int16_t action;
    float vx;
    float vy;
};

constexpr HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 20.0f},       {kEscapeUp, 0.0f, 20.0f},       {kHighJumpForward, 10.0f, 15.0f},
    {kDashJumpForward, 10.0f, 15.0f}, {kEscapeForward, 10.0f, 15.0f}, {kHighJumpBack, -10.0f, 15.0f},
    {kEscapeBack, -10.0f, 15.0f},     {kDashJump, 2.5f, 20.0f},
};

void UpdateHighJump(Lirrow& f, const HighJump& jump) {
    if (f.sequenceIndex == 0)
        f.CheckGroundLost();
    if (f.HasLanded()) {
        Land(f, kActionStandAlt);
        return;
    }
    // Still on the floor or rising, the jumper grazes projectiles.
    if (f.IsGrounded() || f.vy > 0.0f)
        f.grazeTimer = kHighJumpGrazeFrames;
    if (f.sequenceIndex > 0)
        f.vy = std::max(kHighJumpFallLimit, f.vy - f.ay);
    if (f.sequenceIndex == 1 && f.vy < 4.0f)
        f.SetSequence(2);
    f.StepAnimation();
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(jump.vx);
        f.vy = jump.vy;
        f.ay = kHighJumpGravity;
        f.dashMomentum = 0;
        f.SpawnEffect(kHighJumpRing, f.x, f.y, f.direction, 1);
    }
}

// ---- Flight 214 ----

constexpr CharacterEx::FlightTuning kFlightTuning = {1.0f, 0.5f, 12.0f, 5, 1, 10, 1, 10};

}  // namespace

void Lirrow::UpdateMovementAction() {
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
        case kAirDashForward:
        case kAirDashBack:
        case kAirEscapeBack:
        case kAirEscapeForward:
            UpdateAirDash(*this);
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
