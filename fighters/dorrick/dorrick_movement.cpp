// Dorrick's movement techniques: the ground dash 200 with its stop 204, the back dash 201, the air
// dashes 202 and 203, the high jumps 208..212, the flights 214 (steered) and 217 (homing) with the
// flight landing 215, and the guard escapes 220..226.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/world_boxes.h"
#include "fighters/dorrick/dorrick.h"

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

constexpr int32_t kDust = 124;
constexpr int32_t kHighJumpRing = 63;
constexpr int32_t kFlightTrail = 125;
constexpr int32_t kSoundLaunch = 31;
constexpr int kButtonD = 3;

constexpr float kHighJumpGravity = 0.6f;
constexpr float kHighJumpFallLimit = -20.0f;
constexpr int16_t kHighJumpGrazeFrames = 2;
constexpr float kFlightCeiling = 680.0f;

// Dust every 5 ticks of the sequence around the feet.
void RaiseDust(Dorrick& f, bool back) {
    if (f.sequenceElapsed % 5 == 0)
        f.RaiseDashDust(kDust, back);
}

// Landings: order A sets the action first, order B stops first.
void LandA(Dorrick& f) {
    f.SetAction(kActionStandAlt);
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

void LandB(Dorrick& f) {
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetAction(kActionStandAlt);
}

bool FallStepLanded(Dorrick& f) {
    f.vy -= f.ay;
    return f.HasLanded();
}

// ---- The ground dash 200 and the forward guard escape 223 ----

void UpdateGroundDash(Dorrick& f) {
    const bool escape = f.action == kEscapeDash;
    f.CheckGroundLost();
    f.dashMomentum = 1;
    f.StepAnimation();
    if (f.sequenceIndex == 1) {
        RaiseDust(f, false);
        if (!escape && f.stickY < 0) {
            f.SetAction(f.stickX * f.direction > 0 ? kDashJumpForward : kDashJump);
            return;
        }
        ++f.actionCounters[0];
        const int16_t quickStop = escape ? 15 : 5;
        if ((f.actionCounters[0] >= quickStop && !f.StickForward()) || f.actionCounters[0] >= 60) {
            f.SetAction(kDashStop);
            return;
        }
    }
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(escape ? 6.0f : 8.5f);
        f.LaunchDashBurst(f.AheadX(80.0f), f.y + 80.0f, f.x, f.y + 80.0f, false);
    }
}

void UpdateDashStop(Dorrick& f) {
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

// ---- The back dash 201 and the guard escape 224 ----

void UpdateBackDash(Dorrick& f) {
    if (f.sequenceIndex == 2) {
        f.CheckGroundLost();
        f.vx += 2.0f;
        if (f.vx > 0.0f)
            f.vx = 0.0f;
    }
    if (!f.IsGrounded())
        RaiseDust(f, true);
    if (f.sequenceIndex <= 1 && FallStepLanded(f)) {
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        f.SetSequence(2);
        return;
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 1)) {
        f.SetSpeedX(-10.0f);
        f.vy = 3.0f;
        f.ay = 0.3f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

// ---- The air dashes 202, 203 and the air guard escapes 225, 226 ----

void UpdateAirDashForward(Dorrick& f) {
    if (FallStepLanded(f)) {
        LandB(f);
        return;
    }
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2)
        RaiseDust(f, false);
    f.StepAnimation();
    if (f.FrameBegins(0, 2)) {
        f.SetSpeedX(8.0f);
        f.vy = 3.0f;
        f.ay = 0.4f;
        f.LaunchDashBurst(f.AheadX(80.0f), f.y + 110.0f, f.x, f.y + 110.0f, false);
    }
    if (f.SequenceBegins(2))
        f.TurnTowardOpponent();
}

void UpdateAirDashBack(Dorrick& f) {
    if (FallStepLanded(f)) {
        LandB(f);
        return;
    }
    if (f.sequenceIndex <= 2)
        RaiseDust(f, true);
    f.StepAnimation();
    if (f.FrameBegins(0, 1)) {
        f.SetSpeedX(-8.0f);
        f.vy = 3.0f;
        f.ay = 0.4f;
        f.LaunchDashBurst(f.x, f.y + 120.0f, f.x, f.y + 120.0f, true);
    }
    if (f.SequenceBegins(2))
        f.TurnTowardOpponent();
}

void UpdateAirEscapeBack(Dorrick& f) {
    if (f.sequenceIndex >= 1 && FallStepLanded(f)) {
        LandB(f);
        return;
    }
    if (f.sequenceIndex >= 2)
        RaiseDust(f, true);
    if (f.StepAnimation()) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(-11.0f);
        f.vy = 4.0f;
        f.ay = 0.5f;
        f.LaunchDashBurst(f.x, f.y + 120.0f, f.x, f.y + 120.0f, true);
    }
}

void UpdateAirEscapeForward(Dorrick& f) {
    if (FallStepLanded(f)) {
        LandB(f);
        return;
    }
    if (f.sequenceIndex == 1)
        RaiseDust(f, false);
    f.StepAnimation();
    if (f.SequenceBegins(1)) {
        f.actionCounters[0] = 0;
        f.SetSpeedX(8.0f);
        f.vy = 3.0f;
        f.ay = 0.4f;
        f.LaunchDashBurst(f.AheadX(80.0f), f.y + 110.0f, f.x, f.y + 110.0f, false);
    }
    if (f.SequenceBegins(2))
        f.TurnTowardOpponent();
}

// ---- The high jumps 208..212 and the guard-escape jumps 220..222 ----

struct HighJump {
    int16_t action;
    float vx;
    float vy;
};

constexpr HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 19.0f},      {kEscapeUp, 0.0f, 19.0f},      {kHighJumpForward, 8.5f, 15.0f},
    {kDashJumpForward, 8.5f, 15.0f}, {kEscapeForward, 8.5f, 15.0f}, {kHighJumpBack, -8.5f, 15.0f},
    {kEscapeBack, -8.5f, 15.0f},     {kDashJump, 3.0f, 19.0f},
};

void UpdateHighJump(Dorrick& f, const HighJump& jump) {
    if (f.sequenceIndex == 0)
        f.CheckGroundLost();
    if (f.HasLanded()) {
        LandA(f);
        return;
    }
    if (f.IsGrounded() || f.vy > 0.0f)
        f.grazeTimer = kHighJumpGrazeFrames;
    if (f.sequenceIndex > 0) {
        f.vy -= f.ay;
        if (f.vy < kHighJumpFallLimit)
            f.vy = kHighJumpFallLimit;
    }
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

// ---- The flights 214 and 217 ----

// The fighter turns about when the opponent is behind it; true when it did.
bool TurnIfOpponentBehind(Dorrick& f) {
    if (f.target == nullptr)
        return false;
    const bool behind = f.direction > 0 ? f.target->x < f.x : f.target->x > f.x;
    if (!behind)
        return false;
    f.direction = static_cast<int8_t>(-f.direction);
    f.vx = -f.vx;
    return true;
}

// The signed difference from the angle (whole degrees) to the target, within -180..180.
int32_t TurnNeeded(int32_t target, float angle) {
    int32_t d = target - TruncToInt(angle);
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    return d;
}

void TurnToward(float& angle, int32_t difference, float rate) {
    if (difference > 0)
        angle += rate;
    else if (difference < 0)
        angle -= rate;
}

void FlyAlong(Dorrick& f, float angle, float speed) {
    f.vx = CosDeg(angle) * speed;
    f.vy = SinDeg(angle) * speed;
    if (f.y > kFlightCeiling && f.vy > 0.0f)
        f.vy = 0.0f;
}

bool SpiritSpent(const Dorrick& f) {
    return f.spirit <= 0;
}

// The flying frames of 214; true when the frame ended (a new pose, or the end of the flight).
bool Fly(Dorrick& f) {
    float& angle = f.actionValues[1];
    const bool calm = f.weather == 0;
    // 6.1
    ++f.actionCounters[3];
    // 6.2
    const int32_t difference = TurnNeeded(f.actionCounters[1], angle);
    f.actionCounters[2] = static_cast<int16_t>(difference);
    // 6.3
    if (angle > 180.0f)
        angle -= 360.0f;
    else if (angle < -180.0f)
        angle += 360.0f;
    TurnToward(angle, difference, calm ? 5.0f : 4.0f);
    // 6.4
    FlyAlong(f, angle, f.actionValues[0]);
    // 6.5
    f.ConsumeSpirit(calm ? 4 : 8, 1);
    // 6.6
    const int16_t s = f.sequenceIndex;
    if ((s == 1 || s == 2) && (angle > 60.0f || angle < -60.0f)) {
        f.SetSequence(3);
        return true;
    }
    if (s == 4 || s == 5) {
        if (angle >= -45.0f && angle <= 45.0f) {
            f.SetSequence(1);
            return true;
        }
        if (angle >= 135.0f || angle <= -135.0f) {
            f.SetSequence(6);
            return true;
        }
    }
    if ((s == 6 || s == 7) && angle > -120.0f && angle < 120.0f) {
        f.SetSequence(8);
        return true;
    }
    // 6.7
    if (SpiritSpent(f) || (f.buttons[kButtonD] == 0 && f.actionCounters[3] > 10)) {
        TurnIfOpponentBehind(f);
        const int16_t frame = f.frameIndex;
        if (s == 1 || s == 2) {
            f.SetSequence(9);
        } else if (s == 3) {
            f.SetSequence(9);
            f.SetFrame(frame);
        } else if (s == 4 || s == 5) {
            f.SetSequence(10);
        } else if (s == 6 || s == 7) {
            f.SetSequence(11);
        } else {
            f.SetSequence(11);
            f.SetFrame(frame);
        }
        return true;
    }
    return false;
}

void UpdateFlight(Dorrick& f) {
    // 1.
    if (f.StepAnimation()) {
        f.SetAction(kActionFall);
        return;
    }
    // 2.
    if (f.SequenceBegins(1)) {
        f.PlaySE(kSoundLaunch);
        const float a = AbsF(f.actionValues[1]);
        if (a >= 135.0f) {
            f.SetSequence(6);
            return;
        }
        if (a > 45.0f) {
            f.SetSequence(4);
            return;
        }
    }
    // 3.
    if (f.SequenceBegins(9)) {
        f.SetSequence(5);
    } else if (f.SequenceBegins(10) || f.SequenceBegins(11)) {
        f.SetAction(kActionFall);
        return;
    }
    // 4.
    f.actionCounters[1] = f.FlightStickAngle(f.actionCounters[1]);
    // 5.
    const int16_t s = f.sequenceIndex;
    if (s >= 9 && s <= 11)
        f.vy -= f.ay;
    // 6.
    if (s >= 1 && s <= 8 && Fly(f))
        return;
    // 7.
    if (f.HasLanded()) {
        f.y = f.GetFloorHeight();
        f.vy = 0.0f;
        f.ay = 0.0f;
        if (f.sequenceIndex < 9) {
            f.ResetRenderState();
            f.SetAction(kFlightLanding);
        } else {
            f.SetAction(kActionStandAlt);
            f.ClearMotion();
        }
    }
}

// The flying frames of 217; true when the flight ended.
bool FlyHoming(Dorrick& f, int32_t target) {
    float& angle = f.actionValues[1];
    float& speed = f.actionValues[0];
    const bool calm = f.weather == 0;
    // 4.1
    ++f.actionCounters[3];
    const int32_t difference = TurnNeeded(target, angle);
    f.actionCounters[2] = static_cast<int16_t>(difference);
    // 4.2
    TurnToward(angle, difference, calm ? 3.0f : 1.0f);
    // 4.3
    FlyAlong(f, angle, speed);
    speed += 0.3f;
    if (speed > 9.0f)
        speed = 9.0f;
    // 4.4
    if (calm)
        f.ConsumeSpirit(4, 1);
    else
        f.ConsumeSpirit(8, 60);
    // 4.5
    f.rotationZ = f.vx < 0.0f ? 180.0f - angle : -angle;
    // 4.6
    const int16_t s = f.sequenceIndex;
    if (f.vx < 0.0f && (s == 1 || s == 2))
        f.SetSequence(static_cast<int16_t>(s + 2));
    else if (f.vx >= 0.0f && (s == 3 || s == 4))
        f.SetSequence(static_cast<int16_t>(s - 2));
    // 4.7
    if (f.sequenceElapsed % 5 == 1)
        f.SpawnEffect(kFlightTrail, f.AheadX(100.0f * CosDeg(angle)), f.y + 100.0f + 100.0f * SinDeg(angle),
                      f.direction, 1);
    // 4.8
    if (SpiritSpent(f) || (f.buttons[kButtonD] == 0 && f.actionCounters[3] > 20)) {
        f.EndFlight();
        return true;
    }
    return false;
}

void UpdateHomingFlight(Dorrick& f) {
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
    int32_t target = f.actionCounters[1];
    if (f.target != nullptr)
        target =
            TruncToInt(Atan2Deg(f.target->y + 100.0f - f.y, (f.target->x - f.x) * static_cast<float>(f.direction)));
    f.actionCounters[1] = static_cast<int16_t>(target);
    // 3.
    const int16_t s = f.sequenceIndex;
    if (s == 5 || s == 6)
        f.vy -= f.ay;
    // 4.
    if (s >= 1 && s <= 4 && FlyHoming(f, target))
        return;
    // 5.
    if (f.HasLanded()) {
        f.y = f.GetFloorHeight();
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

void BrakeOutOfFlight(Dorrick& f) {
    f.CheckGroundLost();
    f.BrakeToward0(0.5f);
    if (f.StepAnimation())
        f.SetAction(kActionStand);
}

}  // namespace

void Dorrick::UpdateMovementAction() {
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
            UpdateAirDashForward(*this);
            return;
        case kAirDashBack:
            UpdateAirDashBack(*this);
            return;
        case kAirEscapeBack:
            UpdateAirEscapeBack(*this);
            return;
        case kAirEscapeForward:
            UpdateAirEscapeForward(*this);
            return;
        case kFlight:
            UpdateFlight(*this);
            return;
        case kHomingFlight:
            UpdateHomingFlight(*this);
            return;
        case kFlightLanding:
            BrakeOutOfFlight(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
