// Ombrel's movement techniques: the dash 200 and the back dash 201 with the dash stop 204, the air
// dashes 202 and 203, the high jumps 208..212, the steered flight 214 with its landing 215, and the
// guard escapes 220 and 222..226 (high jumps, a dash, a back hop and air dashes of their own).
//
// Fields: actionCounters[0] the dash counter; in the flight actionCounters[1] the target angle,
// [3] the flying frames, actionValues[0] the speed and [1] the angle.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/ombrel/ombrel.h"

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
    kEscapeBack = 222,
    kEscapeDash = 223,
    kEscapeBackDash = 224,
    kAirEscapeBack = 225,
    kAirEscapeForward = 226,
};

constexpr int kButtonD = 3;
constexpr int32_t kDust = 124;
constexpr int32_t kFlightTrail = 125;
constexpr int32_t kSoundLaunch = 31;
constexpr float kFlightCeiling = 680.0f;

// ---- The dash 200 and the guard escape 223: a run that the stick keeps going ----

void UpdateGroundDash(Ombrel& f) {
    const bool escape = f.action == kEscapeDash;
    f.CheckGroundLost();
    f.dashMomentum = 1;
    if (f.vx > 6.0f)
        f.vx = std::max(6.0f, f.vx - 0.5f);
    // A run whose chain ends (a pattern without its looping run) stops as if let go.
    if (f.StepAnimation()) {
        f.SetAction(kDashStop);
        return;
    }
    if (f.sequenceIndex == 1) {
        f.RaiseDashDustEvery5(kDust, false);
        if (!escape && f.stickY < 0) {
            f.SetAction(f.StickForward() ? kDashJumpForward : kDashJump);
            return;
        }
        const int16_t quickStop = escape ? 15 : 5;
        ++f.actionCounters[0];
        if ((!f.StickForward() && f.actionCounters[0] > quickStop) || f.actionCounters[0] > 60) {
            f.SetAction(kDashStop);
            return;
        }
    }
    if (f.SequenceBegins(1)) {
        f.SetSpeedX(escape ? 7.5f : 15.0f);
        f.LaunchDashBurst(f.AheadX(80.0f), f.y + 80.0f, f.x, f.y + 80.0f, false);
    }
}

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
            f.SetSequence(kLanded);
            return;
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
            .resetsDashCounter = true};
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
            .fallsAtEnd = true};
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

// ---- The flight 214: eight poses by the angle, steered toward the stick's angle at speed 9 ----

// The signed difference from the angle (whole degrees) to the target, within -180..180.
int32_t TurnNeeded(int32_t target, float angle) {
    int32_t d = target - TruncToInt(angle);
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    return d;
}

float Wrapped(float angle) {
    if (angle > 180.0f)
        return angle - 360.0f;
    if (angle < -180.0f)
        return angle + 360.0f;
    return angle;
}

// 7. The end of the flight: turned to the opponent first, then the sequence that ends the pose.
void LeaveFlight(Ombrel& f) {
    if (f.target != nullptr && (f.direction > 0 ? f.target->x < f.x : f.target->x > f.x)) {
        f.direction = static_cast<int8_t>(-f.direction);
        f.vx = -f.vx;
    }
    const int16_t s = f.sequenceIndex;
    const int16_t frame = f.frameIndex;
    const int16_t ending = s <= 3 ? 9 : s <= 5 ? 10 : 11;
    f.SetSequence(ending);
    if (s == 3 || s == 8)
        f.SetFrame(frame);
}

// 5..7. One flying frame (sequences 1..8); true when the frame ended here.
bool Fly(Ombrel& f) {
    float& angle = f.actionValues[1];
    const bool calm = f.weather == 0;
    ++f.actionCounters[3];
    const int32_t d = TurnNeeded(f.actionCounters[1], angle);
    angle = Wrapped(angle);
    const float step = calm ? 6.0f : 5.0f;
    if (d > 0)
        angle += step;
    else if (d < 0)
        angle -= step;
    f.vx = CosDeg(angle) * f.actionValues[0];
    f.vy = SinDeg(angle) * f.actionValues[0];
    if (f.y > kFlightCeiling && f.vy > 0.0f)
        f.vy = 0.0f;
    f.ConsumeSpirit(calm ? 4 : 8, 1);
    f.rotationZ = f.vx < 0.0f ? 180.0f - angle : -angle;
    const int16_t s = f.sequenceIndex;
    if (f.vx < 0.0f && (s == 1 || s == 2))
        f.SetSequence(static_cast<int16_t>(s + 2));
    else if (f.vx >= 0.0f && (s == 3 || s == 4))
        f.SetSequence(static_cast<int16_t>(s - 2));
    if (f.sequenceElapsed % 5 == 1)
        f.SpawnEffect(kFlightTrail, f.AheadX(CosDeg(angle) * 100.0f), f.y + 100.0f + SinDeg(angle) * 100.0f,
                      f.direction, 1);
    // 6.
    const float a = AbsF(angle);
    const int16_t now = f.sequenceIndex;
    if ((now == 1 || now == 2) && a > 60.0f) {
        f.SetSequence(3);
        return true;
    }
    if (now == 4 || now == 5) {
        if (a <= 45.0f) {
            f.SetSequence(1);
            return true;
        }
        if (a >= 135.0f) {
            f.SetSequence(6);
            return true;
        }
    }
    if ((now == 6 || now == 7) && a <= 120.0f) {
        f.SetSequence(8);
        return true;
    }
    // 7.
    if (f.spirit < 1 || (f.buttons[kButtonD] == 0 && f.actionCounters[3] > 10)) {
        LeaveFlight(f);
        return true;
    }
    return false;
}

void UpdateFlight(Ombrel& f) {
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
    if (f.SequenceBegins(9)) {
        f.SetSequence(5);
    } else if (f.SequenceBegins(10) || f.SequenceBegins(11)) {
        f.SetAction(kActionFall);
        return;
    }
    // 3.
    f.actionCounters[1] = f.FlightStickAngle(f.actionCounters[1]);
    // 4.
    const int16_t s = f.sequenceIndex;
    if (s >= 9 && s <= 11)
        f.vy -= f.ay;
    // 5..7.
    if (s >= 1 && s <= 8 && Fly(f))
        return;
    // 8.
    if (f.HasLanded()) {
        f.y = f.GetFloorHeight();
        f.ay = 0.0f;
        f.vy = 0.0f;
        if (f.sequenceIndex >= 9) {
            f.SetAction(kActionStandAlt);
            f.ClearMotion();
        } else {
            f.ResetRenderState();
            f.SetAction(kFlightLanding);
        }
    }
}

}  // namespace

void Ombrel::UpdateMovementAction() {
    if (UpdateHighJumpAction(kHighJumps, LandingOrder::kStandFirst) || UpdateAirDash(*this))
        return;
    switch (action) {
        case kDash:
        case kEscapeDash:
            UpdateGroundDash(*this);
            return;
        case kBackDash:
        case kEscapeBackDash:
            UpdateBackHop(*this);
            return;
        case kDashStop:
            UpdateDashStop(0.5f);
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
