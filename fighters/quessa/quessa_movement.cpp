// Quessa's movement techniques: the ground dash 200 and back dash 201 with the dash stop 204, the
// air dashes 202 and 203, the high jumps 208..212, the flight 214 with its landing 215, and the
// guard escapes 220..226 (high jumps, dashes and air dashes of their own).
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/quessa/quessa.h"

namespace {

enum : int16_t {
    kDash = 200,
    kBackDash = 201,
    kAirDashForward = 202,
    kAirDashBack = 203,
    kDashStop = 204,
    kDashJump = 211,
    kDashJumpForward = 212,
    kFlight = 214,
    kFlightLanding = 215,
    kEscapeDash = 223,
    kEscapeBackDash = 224,
    kAirEscapeBack = 225,
    kAirEscapeForward = 226,
};

constexpr int32_t kDashDust = 124;
constexpr int32_t kHighJumpRing = 63;
constexpr int32_t kSoundLaunch = 31;

constexpr float kDashCruise = 12.0f;
constexpr float kHighJumpFallLimit = -20.0f;
constexpr int16_t kHighJumpGrazeFrames = 2;

void RaiseDust(Quessa& f, bool back) {
    if (f.sequenceElapsed % 5 == 0)
        f.RaiseDashDust(kDashDust, back);
}

void ForwardBurst(Quessa& f, float height) {
    f.LaunchDashBurst(f.AheadX(80.0f), f.y + height, f.x, f.y + height, false);
}

void BackwardBurst(Quessa& f, float height) {
    f.LaunchDashBurst(f.x, f.y + height, f.x, f.y + height, true);
}

void Land(Quessa& f) {
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetAction(kActionStandAlt);
}

// ---- Ground dashes 200 and 223 ----

void UpdateGroundDash(Quessa& f) {
    const bool escape = f.action == kEscapeDash;
    f.CheckGroundLost();
    f.dashMomentum = 1;
    if (!escape && f.vx > kDashCruise)
        f.vx = std::max(kDashCruise, f.vx - 0.5f);
    // The run loops until a rule ends it; a pattern without it ends the dash when it runs out.
    if (f.StepAnimation()) {
        f.SetAction(kDashStop);
        return;
    }
    // The escape launches as its run begins, once.
    if (escape && f.SequenceBegins(1) && f.actionCounters[0] == 0) {
        f.SetSpeedX(7.5f);
        ForwardBurst(f, 80.0f);
    }
    if (f.sequenceIndex == 1) {
        RaiseDust(f, false);
        if (!escape && f.stickY < 0) {
            f.SetAction(f.StickForward() ? kDashJumpForward : kDashJump);
            return;
        }
        ++f.actionCounters[0];
        const int16_t quickStop = escape ? 15 : 5;
        if ((!f.StickForward() && f.actionCounters[0] > quickStop) || f.actionCounters[0] > 45) {
            f.SetAction(kDashStop);
            return;
        }
    }
    if (!escape && f.FrameBegins(0, 3)) {
        f.SetSpeedX(15.0f);
        ForwardBurst(f, 80.0f);
    }
}

// ---- Back dashes 201 and 224: a low hop backward ----

void UpdateBackDash(Quessa& f) {
    const bool escape = f.action == kEscapeBackDash;
    if (f.sequenceIndex == 0 || f.sequenceIndex == 3)
        f.CheckGroundLost();
    if (f.sequenceIndex == 3)
        f.vx = std::min(0.0f, f.vx + 2.0f);
    if (!f.IsGrounded())
        RaiseDust(f, true);
    if (f.sequenceIndex <= 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.y = f.GetFloorHeight();
            f.SetSequence(3);
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        if (escape) {
            f.vx = 0.0f;
            f.ay = 0.0f;
        } else {
            f.ClearMotion();
        }
        return;
    }
    if (f.SequenceBegins(1) && (!escape || f.actionCounters[0] == 0)) {
        f.actionCounters[0] = 1;
        f.SetSpeedX(-14.0f);
        f.vy = 4.0f;
        f.ay = 0.5f;
        BackwardBurst(f, 80.0f);
    }
}

void UpdateDashStop(Quessa& f) {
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

struct AirDash {
    int16_t action;
    bool back;
    int16_t gravityFrom;  // the first sequence that falls
    int16_t dustFrom;     // dust in sequences dustFrom..dustTo
    int16_t dustTo;
    int16_t launchSequence;  // the launch: frame launchFrame of launchSequence
    int16_t launchFrame;     // 0 on entering the sequence
    float height;            // of the dash burst
    bool turns;              // entering sequence 2: toward the opponent
};

constexpr AirDash kAirDashes[] = {
    {kAirDashForward, false, 0, 1, 2, 0, 2, 110.0f, true},
    {kAirDashBack, true, 0, 0, 2, 0, 3, 120.0f, true},
    {kAirEscapeBack, true, 1, 2, 99, 1, 0, 120.0f, true},
    {kAirEscapeForward, false, 0, 1, 1, 1, 0, 110.0f, true},
};

void UpdateAirDash(Quessa& f, const AirDash& dash) {
    if (f.sequenceIndex >= dash.gravityFrom)
        f.vy -= f.ay;
    if (f.HasLanded()) {
        Land(f);
        return;
    }
    if (f.sequenceIndex >= dash.dustFrom && f.sequenceIndex <= dash.dustTo)
        RaiseDust(f, dash.back);
    // The escapes fall when they run out; so do the air dashes, whose last sequence loops until
    // the landing, when a pattern lacks it.
    if (f.StepAnimation()) {
        f.SetAction(kActionFall);
        return;
    }
    const bool launch = dash.launchFrame == 0 ? f.SequenceBegins(dash.launchSequence)
                                              : f.FrameBegins(dash.launchSequence, dash.launchFrame);
    if (launch) {
        if (!dash.back)
            f.actionCounters[0] = 0;
        f.SetSpeedX(dash.back ? -11.0f : 11.0f);
        f.vy = 4.0f;
        f.ay = 0.5f;
        if (dash.back)
            BackwardBurst(f, dash.height);
        else
            ForwardBurst(f, dash.height);
    }
    if (dash.turns && f.SequenceBegins(2))
        f.TurnTowardOpponent();
}

// ---- High jumps 208..212 and the guard escapes 220..222 ----

struct HighJump {
    int16_t action;
    float vx;
    float vy;
    float gravity;
};

constexpr HighJump kHighJumps[] = {
    {208, 0.0f, 22.5f, 0.85f}, {209, 10.0f, 18.0f, 0.85f}, {210, -10.0f, 18.0f, 0.85f}, {211, 3.0f, 22.5f, 0.85f},
    {212, 10.0f, 16.0f, 0.7f}, {220, 0.0f, 22.5f, 0.85f},  {221, 10.0f, 18.0f, 0.85f},  {222, -10.0f, 18.0f, 0.85f},
};

void UpdateHighJump(Quessa& f, const HighJump& jump) {
    if (f.sequenceIndex == 0)
        f.CheckGroundLost();
    if (f.HasLanded()) {
        f.LandingTail();
        return;
    }
    // Rising or still on the floor, the jumper grazes projectiles.
    if (f.IsGrounded() || f.vy > 0.0f)
        f.grazeTimer = kHighJumpGrazeFrames;
    if (f.sequenceIndex >= 1)
        f.vy = std::max(kHighJumpFallLimit, f.vy - f.ay);
    if (f.sequenceIndex == 1 && f.vy < 4.0f)
        f.SetSequence(2);
    f.StepAnimation();
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(jump.vx);
        f.vy = jump.vy;
        f.ay = jump.gravity;
        f.dashMomentum = 0;
        f.SpawnEffect(kHighJumpRing, f.x, f.y, f.direction, 1);
    }
}

// ---- Flight 214 ----

constexpr CharacterEx::FlightTuning kFlightTuning = {
    .calmTurn = 1.5f,
    .turn = 0.5f,
    .topSpeed = 12.0f,
    .calmCost = 5,
    .calmDelay = 1,
    .cost = 10,
    .delay = 1,
    .shortestFrames = 10,
};

void UpdateFlight(Quessa& f) {
    // 1.
    if (f.StepAnimation()) {
        f.SetAction(kActionFall);
        return;
    }
    // 2.
    if (f.SequenceBegins(1))
        f.PlaySE(kSoundLaunch);
    if (f.SequenceBegins(6)) {
        f.SetAction(kActionFall);
        return;
    }
    // 3.
    f.actionCounters[1] = f.FlightStickAngle(f.actionCounters[1]);
    // 4.
    if (f.sequenceIndex == 5 || f.sequenceIndex == 6)
        f.vy -= f.ay;
    // 5.
    if (f.sequenceIndex >= 1 && f.sequenceIndex <= 4 && !f.FlyFrame(kFlightTuning))
        return;
    // 6.
    if (f.HasLanded()) {
        f.y = f.GetFloorHeight();
        f.ay = 0.0f;
        f.vy = 0.0f;
        if (f.sequenceIndex >= 5) {
            f.SetAction(kActionStandAlt);
            f.ClearMotion();
        } else {
            f.ResetRenderState();
            f.SetAction(kFlightLanding);
        }
    }
}

}  // namespace

void Quessa::UpdateMovementAction() {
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
            UpdateFlight(*this);
            return;
        case kFlightLanding:
            UpdateFlightLanding();
            return;
        default:
            UpdateFallback();
            return;
    }
}
