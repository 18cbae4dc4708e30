// Zaphine's movement techniques: the hop dashes 200 and 201 with the dash stop 204, the air dashes
// 202, 203 and the air guard escapes 225, 226, the high jumps 208..210 with the guard-escape jumps
// 220 and 222, the straight flight 214 with its landing 215, and the guard-escape dashes 223 and
// 224.
//
// Fields: actionCounters[0] the escape dash's frame count; in the flight actionValues[0] the
// speed and actionValues[1] the angle the stick chose (0 forward, 90 up, 180 back).
#include "engine/util/math.h"
#include "fighter/movement_actions.h"
#include "fighters/zaphine/zaphine.h"

namespace {

using namespace movement_action;

constexpr int32_t kDust = 124;
constexpr float kFlightCeiling = 680.0f;
constexpr float kFlightGlideSpeed = 4.0f;
constexpr int16_t kFlightCost = 200;
constexpr int16_t kCalmFlightCost = 100;
constexpr int16_t kFlightDelay = 45;

// The end of a ground move: standing, or crouching with the stick down.
void StandOrCrouch(Zaphine& f) {
    f.SetAction(kActionStand);
    if (f.stickY >= 1)
        f.SetAction(kActionCrouchDown);
}

// ---- The hop dashes 200 and 201: off the floor at sequence 1, down into the slide of 3 ----

struct HopDash {
    float speedX;
    float speedY;
    float gravity;
    float slideBrake;  // toward 0 a frame in sequence 3
};
constexpr HopDash kHopDashes[] = {{15.0f, 25.0f, 2.5f, 2.0f}, {-22.0f, 40.0f, 6.0f, 4.0f}};

void UpdateHopDash(Zaphine& f) {
    const HopDash& dash = kHopDashes[f.action - kDash];
    if (f.sequenceIndex == 0 || f.sequenceIndex == 3)
        f.CheckGroundLost();
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.SetSequence(3);
            f.y = f.GetFloorHeight();
        }
    }
    if (f.sequenceIndex == 3)
        f.BrakeToward0(dash.slideBrake);
    if (f.StepAnimation()) {
        f.vx = 0.0f;
        StandOrCrouch(f);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.dashMomentum = 0;
        f.SetSpeedX(dash.speedX);
        f.vy = dash.speedY;
        f.ay = dash.gravity;
        f.LaunchDashBurst(f.AheadX(80.0f), f.y + 80.0f, f.x, f.y + 80.0f, false);
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

void UpdateAirDash(Zaphine& f) {
    const bool back = f.action == kAirDashBack || f.action == kAirEscapeBack;
    const float sign = back ? -1.0f : 1.0f;
    const float riseY = back ? 2.0f : -4.0f;
    if (f.sequenceIndex == 2)
        f.vy -= f.ay;
    if (f.HasLanded())
        f.LandOnFeet(CharacterEx::LandingOrder::kStopFirst);
    if (f.StepAnimation()) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(30.0f * sign);
        f.vy = riseY;
        f.LaunchDashBurst(f.AheadX(80.0f), f.y + 110.0f, f.x, f.y + 110.0f, false);
    }
    // 202 slows down within its sequence 1, the others as they enter sequence 2.
    const bool slows = f.action == kAirDashForward ? f.FrameBegins(1, 2) : f.SequenceBegins(2);
    if (slows) {
        f.SetSpeedX(10.0f * sign);
        f.vy = riseY;
        f.ay = 0.5f;
    }
    if (f.SequenceBegins(2))
        f.TurnTowardOpponent();
}

// ---- High jumps 208..210 and the guard-escape jumps 220, 222 ----

constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 23.0f, 1.0f},        {kEscapeUp, 0.0f, 22.5f, 0.85f},
    {kHighJumpForward, 14.0f, 17.5f, 0.9f},  {kHighJumpBack, -14.0f, 17.5f, 0.9f},
    {kEscapeBack, -14.0f, 17.5f, 0.9f},
};

// ---- The flight 214: a straight dash through the air at the stick's angle, then a glide ----

void UpdateFlight(Zaphine& f) {
    const float angle = f.actionValues[1];
    // 1.
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
        if (f.y > kFlightCeiling && f.vy > 0.0f)
            f.vy = 0.0f;
        if (f.frameIndex >= 8)
            f.vy -= f.ay;
    } else if (f.sequenceIndex == 3 || f.sequenceIndex == 4) {
        f.vy -= f.ay;
    }
    // 2.
    if (f.HasLanded()) {
        f.y = f.GetFloorHeight();
        f.vy = 0.0f;
        if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
            f.ResetRenderState();
            f.SetAction(kFlightLanding);
        } else {
            f.SetAction(kActionStandAlt);
            f.ClearMotion();
        }
    }
    // 3.
    if (f.StepAnimation() || f.SequenceBegins(4)) {
        f.SetAction(kActionFall);
        return;
    }
    // 4.
    if (f.SequenceBegins(1)) {
        f.ConsumeSpirit(f.weather == 0 ? kCalmFlightCost : kFlightCost, kFlightDelay);
        f.PlaySE(31);
        f.vx = CosDeg(angle) * f.actionValues[0];
        f.vy = SinDeg(angle) * f.actionValues[0];
        f.rotationZ = f.vx < 0.0f ? 180.0f - angle : -angle;
        if (f.vx < 0.0f)
            f.SetSequence(2);
        return;
    }
    // 5.
    if (f.FrameBegins(1, 7) || f.FrameBegins(2, 7)) {
        f.ResetRenderState();
        f.vx = CosDeg(angle) * kFlightGlideSpeed;
        f.vy = SinDeg(angle) * kFlightGlideSpeed;
        f.TurnTowardOpponent();
    }
    // 6.
    if (f.SequenceBegins(2)) {
        f.ResetRenderState();
        f.SetSequence(3);
    } else if (f.SequenceBegins(3)) {
        f.ResetRenderState();
    }
}

void UpdateLandingFromFlight(Zaphine& f) {
    f.CheckGroundLost();
    f.BrakeToward0(1.25f);
    if (f.StepAnimation() || f.SequenceBegins(1))
        f.SetAction(kActionStand);
}

// ---- The guard-escape dash 223 (a run; 224 is the framework's hop back) ----

// Everything but the floor check and the slide flag follows the frame's animation step, the stop's
// slow-down of sequence 2 too: it starts on the frame the run gives way to the stop.
void UpdateEscapeDash(Zaphine& f) {
    f.CheckGroundLost();
    f.dashMomentum = 1;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1) && f.actionCounters[0] == 0) {
        f.SetSpeedX(8.0f);
        f.LaunchDashBurst(f.AheadX(80.0f), f.y + 80.0f, f.x, f.y + 80.0f, false);
    }
    if (f.sequenceIndex == 1) {
        f.RaiseDashDustEvery5(kDust, false);
        ++f.actionCounters[0];
        if ((f.direction * f.stickX < 1 && f.actionCounters[0] >= 16) || f.actionCounters[0] >= 46)
            f.NextSequence();
    }
    if (f.sequenceIndex == 2)
        f.SlowBy(0.5f);
}

}  // namespace

void Zaphine::UpdateMovementAction() {
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst, true))
        return;
    switch (action) {
        case kDash:
        case kBackDash:
            UpdateHopDash(*this);
            return;
        case kDashStop:
            UpdateDashStop(0.5f);
            return;
        case kAirDashForward:
        case kAirDashBack:
        case kAirEscapeBack:
        case kAirEscapeForward:
            UpdateAirDash(*this);
            return;
        case kFlight:
            UpdateFlight(*this);
            return;
        case kFlightLanding:
            UpdateLandingFromFlight(*this);
            return;
        case kEscapeDash:
            UpdateEscapeDash(*this);
            return;
        case kEscapeBackDash:
            UpdateEscapeHopBack(-15.0f, 4.5f, 0.5f, kDust, true);
            return;
        default:
            UpdateFallback();
            return;
    }
}
