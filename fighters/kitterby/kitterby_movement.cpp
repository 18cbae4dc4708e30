// Kitterby's movement techniques: the dash 200 with its stop 204, the back dash 201, the air
// dashes 202 and 203, her hops 206 and 207 (posture 2), the high jumps 208..212 (208..210 may start
// from their fourth sequence, which leaves the ground 100 higher when it runs out), the hopping
// flight 214 with its landing 215, the steered flight 217 (nothing of hers starts it), the dives
// 218 and 219 with their splash of objects 820, which turn into the dash, and the guard escapes
// 220..226.
//
// Fields: actionCounters[0] the roll's run (223); actionValues[1] the stick's side for the flight's
// next hop (+1 forward, -1 back, 0); the steered flight's are the framework's.
#include <algorithm>
#include <span>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/movement_actions.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

using namespace movement_action;

constexpr int32_t kJumpEffect = 63;
constexpr int32_t kCalmWeather = 0;

// ---- The dash 200 and the back dash 201 ----

void LaunchDash(Kitterby& f) {
    f.PlayCharacterSE(19);
    f.SetSpeedX(9.0f);
    if (f.StickForward())
        f.SetSpeedX(13.0f);
    f.hitResult = 1;
}

void UpdateDash(Kitterby& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 1 && ((f.sequenceElapsed > 4 && !f.StickForward()) || f.sequenceElapsed > 24))
        f.NextSequence();
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.ClearMotion();
        return;
    }
    if (f.SequenceBegins(1))
        LaunchDash(f);
    if (f.FrameBegins(2, 3))
        f.SetSpeedX(0.0f);
}

void UpdateBackDash(Kitterby& f) {
    f.CheckGroundLost();
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.ClearMotion();
        return;
    }
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(19);
        f.SetSpeedX(-9.0f);
        if (f.StickBack())
            f.SetSpeedX(-13.0f);
        f.hitResult = 1;
    } else if (f.SequenceBegins(2)) {
        f.SetSpeedX(0.0f);
    }
}

// ---- Air dashes 202, 203 and the air guard escapes 225, 226 ----

// The air dashes name no end of their own: a chain that runs through falls (9), as the escapes do,
// rather than wrapping round into its sequence 1 and launching a second dash nobody asked for.

constexpr CharacterEx::AirDash kAirDashes[] = {
    {.action = kAirDashForward,
     .back = false,
     .speed = 10.0f,
     .rise = 3.0f,
     .gravity = 0.35f,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirDashBack,
     .back = true,
     .speed = 10.0f,
     .rise = 3.0f,
     .gravity = 0.35f,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 2,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirEscapeBack,
     .back = true,
     .speed = 9.0f,
     .rise = 3.0f,
     .gravity = 0.35f,
     .burstHeight = 120.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 1,
     .dustFrom = 2,
     .dustTo = INT16_MAX,
     .turnSequence = -1,
     .fallsAtEnd = true,
     .landingSteps = true},
    {.action = kAirEscapeForward,
     .back = false,
     .speed = 9.0f,
     .rise = 3.0f,
     .gravity = 0.35f,
     .burstHeight = 110.0f,
     .launchSequence = 1,
     .launchFrame = 0,
     .gravityFrom = 0,
     .dustFrom = 1,
     .dustTo = 1,
     .fallsAtEnd = true,
     .resetsDashCounter = true,
     .landingSteps = true},
};

// ---- The hops 206, 207: a low hop 80 up, landing into a slide ----

void UpdateHop(Kitterby& f) {
    constexpr int16_t kSlide = 3;
    const bool back = f.action == kHopBack;
    if (f.sequenceIndex == 0) {
        f.CheckGroundLost();
        f.BrakeToward0(0.75f);
    } else if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
        f.vy -= f.ay;
        // Landing, the slide takes its first step in the same frame, as the walk's does.
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(kSlide);
        }
    } else if (f.sequenceIndex == kSlide) {
        f.CheckGroundLost();
        f.vx = back ? std::min(0.0f, f.vx + 0.35f) : std::max(0.0f, f.vx - 0.35f);
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(back ? 16 : 15);
        f.vy = 4.5f;
        f.SetSpeedX(back ? -10.0f : 10.0f);
        f.ay = 0.5f;
        f.y += 80.0f;
    }
}

// ---- High jumps 208..212 and the guard-escape jumps 220..222 ----

struct HighJump {
    int16_t action;
    float vx;
    float vy;
    float gravity;
};
constexpr HighJump kHighJumps[] = {
    {kHighJumpUp, 0.0f, 18.5f, 0.55f},      {kHighJumpForward, 8.0f, 16.0f, 0.65f},
    {kHighJumpBack, -10.0f, 16.0f, 0.65f},  {kDashJump, 3.0f, 22.5f, 0.85f},
    {kDashJumpForward, 10.0f, 16.0f, 0.7f}, {kEscapeUp, 0.0f, 18.5f, 0.55f},
    {kEscapeForward, 10.0f, 18.0f, 0.85f},  {kEscapeBack, -8.0f, 16.0f, 0.65f},
};
constexpr int16_t kPoseSequence = 4;  // posture 2 starts 208..210 here, still on the floor

void LaunchHighJump(Kitterby& f, const HighJump& jump) {
    f.PlayCharacterSE(17);
    f.SetSpeedX(jump.vx);
    f.vy = jump.vy;
    f.ay = jump.gravity;
    f.dashMomentum = 0;
    f.SpawnEffect(kJumpEffect, f.x, f.y, f.direction, 1);
}

bool UpdateHighJump(Kitterby& f) {
    const auto row = std::find_if(std::begin(kHighJumps), std::end(kHighJumps),
                                  [&f](const HighJump& j) { return j.action == f.action; });
    if (row == std::end(kHighJumps))
        return false;
    const bool fromPose = f.action >= kHighJumpUp && f.action <= kHighJumpBack;
    const bool onPose = f.sequenceIndex == kPoseSequence;
    if (f.sequenceIndex == 0 || (onPose && f.action >= kHighJumpBack && f.action <= kDashJumpForward))
        f.CheckGroundLost();
    if (f.IsGrounded() || f.vy > 0.0f)
        f.grazeTimer = 2;
    // The pose of sequence 4 waits on the floor; the air sequences fall.
    if (f.sequenceIndex > 0 && !onPose) {
        f.vy = std::max(-20.0f, f.vy - f.ay);
        if (f.sequenceIndex == 1 && f.vy < 4.0f)
            f.SetSequence(2);
        // Landed, the frame goes on to the landing's first step; the launches below belong to
        // the jump's own sequences, not the landing's.
        if (f.HasLanded()) {
            f.SetAction(kActionStandAlt);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.StepAnimation();
            return true;
        }
    }
    if (f.StepAnimation()) {
        if (fromPose) {
            f.y += 100.0f;
            f.SetSequence(1);
            LaunchHighJump(f, *row);
        }
        return true;
    }
    if (f.SequenceBegins(1))
        LaunchHighJump(f, *row);
    return true;
}

// ---- The hopping flight 214: a hop in the air on every press of D that the spirit allows ----

bool CalmWeather(const Kitterby& f) {
    return f.weather == kCalmWeather;
}

void StartFlightHop(Kitterby& f) {
    f.vy = 6.0f;
    f.ay = 0.3f;
    f.vx = std::clamp(f.actionValues[1] * 6.0f + f.vx, -8.0f, 8.0f);
    f.ConsumeSpirit(50, CalmWeather(f) ? int16_t{30} : int16_t{60});
    f.TurnTowardOpponent();
}

// The frame in this order: the step (its end falls), the values of the hop as sequence 1 begins,
// another hop on D, then the fall and the landing.
void UpdateFlight(Kitterby& f) {
    // 1.
    if (f.StepAnimation()) {
        f.TurnTowardOpponent();
        f.SetAction(kActionFall);
        return;
    }
    // 2.
    if (f.SequenceBegins(1)) {
        StartFlightHop(f);
    } else if (f.SequenceBegins(2)) {
        f.ay = 0.5f;
        f.TurnTowardOpponent();
    }
    if (f.sequenceIndex == 1 && f.frameTimer == 0)
        f.PlaySE(27);
    // 3.
    const bool mayHop = (f.sequenceIndex == 1 && f.frameIndex > 4) || f.sequenceIndex == 2;
    if (mayHop && f.buttons[3] != 0 && f.spirit >= (CalmWeather(f) ? 30 : 60)) {
        f.actionValues[1] = f.StickForward() ? 1.0f : f.StickBack() ? -1.0f : 0.0f;
        f.SetSequence(1);
        StartFlightHop(f);
        return;
    }
    // 4.
    f.vy -= f.ay;
    if (f.HasLanded()) {
        f.y = f.GetFloorHeight();
        f.ay = 0.0f;
        f.vy = 0.0f;
        if (f.sequenceIndex > 0) {
            f.SetAction(kActionStandAlt);
            f.ClearMotion();
        } else {
            f.SetAction(kFlightLanding);
        }
    }
}

// The steered flight 217 shows its backward poses 3 and 4 only while she flies backward: at an x
// speed of 0 she is not, and the forward poses come back. The frame it ends still lands her.
constexpr CharacterEx::FlightTuning kSteeredFlight{.calmTurn = 0.75f,
                                                   .turn = 0.25f,
                                                   .topSpeed = 12.0f,
                                                   .calmCost = 10,
                                                   .calmDelay = 1,
                                                   .cost = 15,
                                                   .delay = 60,
                                                   .shortestFrames = 20,
                                                   .fallsAsSequence6Begins = false,
                                                   .keepsTurn = true,
                                                   .landsAsItEnds = true};

// ---- The dives 218, 219 ----


void LandDive(Kitterby& f, int16_t sequence) {
    f.hitResult = 1;
    f.SetSequence(sequence);
    f.PlayCharacterSE(8);
    f.ShakeCamera(8.0f);
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    f.ThrowSmokeRing();
}

void TurnIntoDash(Kitterby& f) {
    f.SetAction(kDash);
    f.SetSequence(1);
    LaunchDash(f);
}

void LaunchDive(Kitterby& f, float vx) {
    f.ConsumeSpirit(200, 60);
    f.vx = vx;
    f.vy = -10.0f;
    f.ay = 0.75f;
}

void UpdateDiveDown(Kitterby& f) {
    if (f.sequenceIndex <= 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            LandDive(f, 2);
            return;
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.ConsumeSpirit(200, 60);
        f.vx = 0.0f;
        f.vy = -25.0f;
        f.ay = 0.5f;
    } else if (f.SequenceBegins(3)) {
        TurnIntoDash(f);
    }
}

void UpdateDive(Kitterby& f) {
    if (f.sequenceIndex == 2 || f.sequenceIndex == 5) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            LandDive(f, f.sequenceIndex <= 1 ? int16_t{2} : int16_t{5});
            return;
        }
    }
    if (f.StepAnimation() || f.SequenceBegins(3)) {
        TurnIntoDash(f);
        return;
    }
    if (f.FrameBegins(0, 2))
        LaunchDive(f, 15.0f);
    else if (f.FrameBegins(3, 2))
        LaunchDive(f, -15.0f);
}

// ---- The forward roll 223 ----

void UpdateRoll(Kitterby& f) {
    f.CheckGroundLost();
    f.dashMomentum = 1;
    if (f.sequenceIndex == 1) {
        f.RaiseDashDustEvery5(kDust, false);
        ++f.actionCounters[0];
        if ((f.actionCounters[0] >= 16 && !f.StickForward()) || f.actionCounters[0] >= 46) {
            f.SetAction(kDashStop);
            return;
        }
    }
    f.StepAnimation();
    if (f.SequenceBegins(1) && f.actionCounters[0] == 0) {
        f.SetSpeedX(6.0f);
        f.LaunchDashBurst(f.AheadX(80.0f), f.y + 80.0f, f.x, f.y + 80.0f, false);
    }
}

}  // namespace

void Kitterby::UpdateMovementAction() {
    if (UpdateHighJump(*this) || UpdateAirDashAction(kAirDashes, kDust))
        return;
    switch (action) {
        case kDash:
            UpdateDash(*this);
            return;
        case kBackDash:
            UpdateBackDash(*this);
            return;
        case kDashStop:
            UpdateDashStop(0.5f);
            return;
        case kHopForward:
        case kHopBack:
            UpdateHop(*this);
            return;
        case kFlight:
            UpdateFlight(*this);
            return;
        case kFlightLanding:
            UpdateFlightLanding();
            return;
        case kHomingFlight:
            UpdateSteeredFlight(kSteeredFlight, true);
            return;
        case kDiveDown:
            UpdateDiveDown(*this);
            return;
        case kDive:
            UpdateDive(*this);
            return;
        case kEscapeDash:
            UpdateRoll(*this);
            return;
        case kEscapeBackDash:
            // Landed, the slide takes its first step in the same frame, as her hops' do.
            UpdateEscapeHopBack(-12.0f, 4.0f, 0.5f, kDust, true);
            if (SequenceBegins(1))
                PlayCharacterSE(16);
            return;
        default:
            UpdateFallback();
            return;
    }
}
