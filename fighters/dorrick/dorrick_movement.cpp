// Dorrick's movement techniques: the ground dash 200 with its stop 204, the back dash 201, the air
// dashes 202 and 203, the high jumps 208..212, the flights 214 (steered) and 217 (homing) with the
// flight landing 215, and the guard escapes 220..226.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighter/world_boxes.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_action_steps.h"
#include "fighters/dorrick/dorrick_ids.h"

namespace {

using namespace movement_action;

constexpr int32_t kDashDust = 124;
constexpr int32_t kFlightTrail = 125;
constexpr int32_t kSoundLaunch = 31;

constexpr float kHighJumpGravity = 0.6f;
constexpr float kFlightCeiling = 680.0f;

// ---- The ground dash 200 and the forward guard escape 223 ----

constexpr GroundDash kDashRun = {.launchSpeed = 8.5f, .jumps = true, .quickStop = 4, .longest = 59};
constexpr GroundDash kEscapeRun = {.launchSpeed = 6.0f, .quickStop = 14, .longest = 59};

// ---- The back dash 201 and the guard escape 224 ----

void UpdateBackDash(Dorrick& f) {
    // Sequence 2 is the skid after landing. The brake adds 2.0 per update and stops at zero, so a
    // backward speed of -3.0 goes to -1.0 and then to 0 instead of turning into a forward slide.
    if (f.sequenceIndex == 2) {
        f.CheckGroundLost();
        f.vx += 2.0f;
        if (f.vx > 0.0f)
            f.vx = 0.0f;
    }
    if (!f.IsGrounded())
        f.RaiseDashDustEvery5(kDashDust, true);
    // The sequence test comes first, so the fall step no longer runs once the skid has begun.
    // Landing puts y exactly on the floor and returns before StepAnimation, so sequence 2 is not
    // stepped in the update that sets it.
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
    // Tested after the animation step, so it sees the frame that step has just reached. The fall
    // step above has already run by then and first meets these launch values on the next update.
    if (f.FrameBegins(0, 1)) {
        f.SetSpeedX(-10.0f);
        f.vy = 3.0f;
        f.ay = 0.3f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

// ---- The air dashes 202, 203 and the air guard escapes 225, 226 ----

constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 8.0f,
     .rise = 3.0f,
     .gravity = 0.4f,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 2,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2},
    {.action = kAirDashBack,
     .back = true,
     .speed = 8.0f,
     .rise = 3.0f,
     .gravity = 0.4f,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 1,
     .gravityFrom = 0,
     .dustFrom = 0,
     .dustTo = 2},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 8.0f,
     .rise = 3.0f,
     .gravity = 0.4f,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 1,
     .resetsDashCounter = true},
};

// The air escape back neither falls nor lands before it launches. Its landing to 10 (order B) ends
// the frame, as the same landing of the air dashes does.
void UpdateAirEscapeBack(Dorrick& f) {
    if (f.sequenceIndex >= 1 && FallStepLanded(f)) {
        f.LandOnFeet(CharacterEx::LandingOrder::kStopFirst);
        return;
    }
    // Dust waits for sequence 2, although the launch speeds are already set when sequence 1
    // begins.
    if (f.sequenceIndex >= 2)
        f.RaiseDashDustEvery5(kDashDust, true);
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

// ---- The high jumps 208..212 and the guard-escape jumps 220..222 ----

constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 19.0f, kHighJumpGravity},      {kEscapeUp, 0.0f, 19.0f, kHighJumpGravity},
    {kHighJumpForward, 8.5f, 15.0f, kHighJumpGravity}, {kDashJumpForward, 8.5f, 15.0f, kHighJumpGravity},
    {kEscapeForward, 8.5f, 15.0f, kHighJumpGravity},   {kHighJumpBack, -8.5f, 15.0f, kHighJumpGravity},
    {kEscapeBack, -8.5f, 15.0f, kHighJumpGravity},     {kDashJump, 3.0f, 19.0f, kHighJumpGravity},
};

// ---- The flights 214 and 217 ----

constexpr CharacterEx::PosedFlightTuning kSteeredFlight{
    .calmTurn = 5.0f, .turn = 4.0f, .keepsTurn = true, .banks = false, .turnsUpAt120 = false};

// The signed difference from the angle (whole degrees) to the target, within -180..180.
int32_t TurnNeeded(int32_t target, float angle) {
    // Takes the shorter way round: a target of 170 with an angle of -170 gives 340, which becomes
    // -20. A single correction is made, enough for raw differences of up to 540 either way.
    int32_t d = target - TruncToInt(angle);
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    return d;
}

// Turns by a fixed step and does not stop at the target. With a target of 10, an angle of 9 and a
// rate of 3 the angle goes to 12, then back to 9, so the course swings around the target. Only a
// whole-degree difference of 0 holds it still.
void TurnToward(float& angle, int32_t difference, float rate) {
    if (difference > 0)
        angle += rate;
    else if (difference < 0)
        angle -= rate;
}

// Rebuilds both speeds from angle and speed, replacing whatever vx and vy held. Above the ceiling
// only a climb is cancelled: the sideways speed and the angle stay as they are, and a dive is
// still allowed.
void FlyAlong(Dorrick& f, float angle, float speed) {
    f.vx = CosDeg(angle) * speed;
    f.vy = SinDeg(angle) * speed;
    if (f.y > kFlightCeiling && f.vy > 0.0f)
        f.vy = 0.0f;
}

bool SpiritSpent(const Dorrick& f) {
    return f.spirit <= 0;
}

// The flying frames of 217; true when the flight ended.
bool FlyHoming(Dorrick& f, int32_t target) {
    // Angle and speed are references into the action's value cells, so the changes made below
    // carry over to the next update.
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
    // Raised after FlyAlong has used it, so the new speed takes effect on the next update. The cap
    // holds it at 9.0: 8.8 would become 9.1 and is cut back.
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
    // Sequences 1 and 2 are the poses for flying forward, 3 and 4 the same pair for flying
    // backward. Moving by two keeps the place within the pair, so 2 becomes 4 and 4 becomes 2. A
    // vx of exactly 0 counts as forward.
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
        // Empty spirit ends the flight at any time, but releasing the button counts only once the
        // update counter is past 20. The true return makes the caller skip its landing test for
        // this update.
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
    // Aims 100 above the target's y. Multiplying by the facing makes 0 degrees mean straight
    // ahead: with both at the same y and the target 100 ahead, the angle is 45. Without a target
    // the angle stored last time is kept.
    if (f.target != nullptr)
        target =
            TruncToInt(Atan2Deg(f.target->y + 100.0f - f.y, (f.target->x - f.x) * static_cast<float>(f.direction)));
    f.actionCounters[1] = static_cast<int16_t>(target);
    // 3.
    const int16_t s = f.sequenceIndex;
    // Gravity is left out of sequences 1 to 4, where FlyHoming sets vy afresh on each update.
    if (s == 5 || s == 6)
        f.vy -= f.ay;
    // 4.
    if (s >= 1 && s <= 4 && FlyHoming(f, target))
        return;
    // 5.
    if (f.HasLanded()) {
        // Only the vertical motion is cleared for both cases. Touching down before sequence 5
        // keeps vx at this point, and BrakeOutOfFlight wears it down by 0.5 per update; from
        // sequence 5 on, ClearMotion follows the change to standing.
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
    // The table-driven actions are tried first, and a true from either call ends the update. The
    // air escape back is not in the dash table, so it has its own case below.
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
        case kEscapeBackDash:
            UpdateBackDash(*this);
            return;
        case kDashStop:
            UpdateDashStop(0.5f);
            return;
        case kAirEscapeBack:
            UpdateAirEscapeBack(*this);
            return;
        case kFlight:
            UpdatePosedFlight(kSteeredFlight);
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
