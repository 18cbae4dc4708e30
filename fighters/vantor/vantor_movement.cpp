// Vantor's movement techniques: the ground dash 200 and back dash 201 with the dash stop 204, the
// air dashes 202 and 203, the high jumps 208..212, the flights 214 (steered) and 217 (homing) with
// the flight landing 215, and the guard escapes 220..226 (high jumps, dashes and air dashes of
// their own).
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/ground_dash.h"
#include "fighter/movement_actions.h"
#include "fighters/vantor/vantor.h"

namespace {

using namespace movement_action;

// Passed to both the ground dashes and the air dashes; the back dash uses it too, so a change here
// shows in all of them.
constexpr int32_t kDashDust = 124;
constexpr int32_t kHighJumpDust = 123;
constexpr int32_t kSoundLaunch = 31;

constexpr float kHighJumpGravity = 0.65f;
constexpr float kAirDashGravity = 0.45f;
constexpr float kFlightTopSpeed = 10.0f;

// ---- Ground dashes 200 and 223 ----

constexpr GroundDash kDashRun = {
    .cruiseSpeed = 8.0f, .launchSequence = 0, .launchFrame = 3, .launchSpeed = 15.5f, .jumps = true};
// Launches on the same frame as the ordinary run but at 7.5 instead of 15.5. cruiseSpeed and jumps
// are not named here, so they keep the defaults of GroundDash.
constexpr GroundDash kEscapeRun = {
    .launchSequence = 0, .launchFrame = 3, .launchSpeed = 7.5f, .launchCountsAsRun = true, .quickStop = 12};

// ---- Back dashes 201 and 224: a low hop backward ----

void UpdateBackDash(Vantor& f) {
    // Both values are read before CheckGroundLost, which can turn the action into a fall, so the
    // rest of this step keeps to the dash's own rules.
    const bool escape = f.action == kEscapeBackDash;
    const int16_t sequence = f.sequenceIndex;
    if (sequence == 0 || sequence == 3)
        f.CheckGroundLost();
    // The hop has its own fixed gravity and does not use ay: the launch speed of 4.0 is used up
    // after eight frames of 0.5.
    if (sequence == 1 || sequence == 2)
        f.vy -= 0.5f;
    // Backward speed is negative, so the brake adds to it and stops at 0. A slide at -14 ends in
    // five frames by 3, or in seven by the escape's 2.
    if (sequence == 3)
        f.vx = std::min(0.0f, f.vx + (escape ? 2.0f : 3.0f));
    if (!f.IsGrounded())
        f.RaiseDashDustEvery5(kDashDust, true);
    // Sequence 3 is the slide after touchdown and is left out here; otherwise a grounded fighter
    // would restart it each frame and never reach its end.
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
    // The escape marks its launch in actionCounters[0], so a second start of sequence 1 in the
    // same action gives no new push. The ordinary back dash has no such latch.
    if (f.SequenceBegins(1) && (!escape || f.actionCounters[0] == 0)) {
        if (escape)
            f.actionCounters[0] = 1;
        f.SetSpeedX(-14.0f);
        f.vy = 4.0f;
        f.LaunchDashBurst(f.x, f.y + 80.0f, f.x, f.y + 80.0f, true);
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 10.0f,
     .rise = 4.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 110.0f,
     .launchSequence = 0,
     .launchFrame = 3,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 1,
     .resetsDashCounter = true,
     .landingSteps = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 10.0f,
     .rise = 4.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 0,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 1,
     .launchFirst = true,
     .landingSteps = true},
    {.action = kAirEscapeBack,
     .back = true,
     .speed = 10.0f,
     .rise = 4.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 1,
     .dustFrom = 2,
     .dustTo = 2,
     .turnSequence = -1,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 10.0f,
     .rise = 4.0f,
     .gravity = kAirDashGravity,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 2,
     .dustTo = 2,
     .turnSequence = 3,
     .fallsAtEnd = true,
     .resetsDashCounter = true,
     .landingSteps = true},
};

// ---- High jumps 208..212 and the guard escapes 220..222 ----

constexpr CharacterEx::HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 20.0f, kHighJumpGravity, kHighJumpDust},
    {kHighJumpForward, 8.0f, 17.5f, kHighJumpGravity},
    {kHighJumpBack, -8.0f, 17.5f, kHighJumpGravity},
    {kDashJump, 3.0f, 20.0f, kHighJumpGravity, kHighJumpDust, false},
    {kDashJumpForward, 9.0f, 15.0f, kHighJumpGravity, -1, false},
    {kEscapeUp, 0.0f, 20.0f, kHighJumpGravity, kHighJumpDust},
    {kEscapeForward, 8.0f, 17.5f, kHighJumpGravity, kHighJumpDust},
    {kEscapeBack, -8.0f, 17.5f, kHighJumpGravity, kHighJumpDust},
};

// ---- Flights 214 and 217 ----

constexpr CharacterEx::FlightTuning kSteeredFlightTuning = {3.0f, 1.0f, kFlightTopSpeed, 5, 1, 10, 1, 10};
constexpr CharacterEx::FlightTuning kHomingFlightTuning = {2.8f, 0.7f, kFlightTopSpeed, 5, 1, 15, 60, 20};

// The animation step comes first because the sequence it leads to decides the rest of the frame: 1
// to 4 fly along the angle in actionCounters[1], 5 and 6 drop by ay. The landing test comes last,
// after speed has changed.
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
        // The previous angle is handed back in, so the heading carries over from frame to frame
        // through actionCounters[1].
        f.actionCounters[1] = f.FlightStickAngle(f.actionCounters[1]);
    } else if (f.target != nullptr) {
        // Multiplying by direction makes a target in front positive for either facing. Facing -1
        // at x 600 with the target at x 400 gives 200; at equal heights the aim is 100 up, so the
        // angle is about 26 degrees. With no target the last angle stands.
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
        // Touching down while still flying goes through the landing action 215; from sequence 5 on
        // the flight has already become a drop, so it ends in the stand with its motion cleared.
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
    // Both calls look for the action in their tables and return true when they have run it, so the
    // switch below needs to hold just the remaining actions.
    if (UpdateAirDashAction(kAirDashes, kDashDust) || UpdateHighJumpAction(kHighJumps, LandingOrder::kStopFirst))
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
            UpdateDashStop(0.75f);
            return;
        case kFlight:
        case kHomingFlight:
            UpdateFlight(*this);
            return;
        case kFlightLanding:
            // The qualified name calls the CharacterEx version directly, without virtual dispatch.
            CharacterEx::UpdateFlightLanding();
            return;
        default:
            UpdateFallback();
            return;
    }
}
