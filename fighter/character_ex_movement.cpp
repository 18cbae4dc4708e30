// The pieces of the movement techniques that the fighters' dashes and flights share.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/character_ex.h"

namespace {

constexpr int32_t kBurstFront = 125;
constexpr int32_t kBurstBack = 126;
constexpr int32_t kSoundLaunch = 31;
constexpr int32_t kFlightTrail = 125;
constexpr float kFlightCeiling = 680.0f;
constexpr float kFlightAcceleration = 0.3f;
constexpr int kButtonD = 3;

}  // namespace

// Also asks that no time has elapsed, so coming back to frame 0 later in the same sequence does
// not count as a beginning, as it would with FrameBegins.
bool CharacterEx::SequenceBegins(int16_t sequence) const {
    return sequenceIndex == sequence && sequenceElapsed == 0 && frameTimer == 0 && frameIndex == 0;
}

bool CharacterEx::FrameBegins(int16_t sequence, int16_t frame) const {
    return sequenceIndex == sequence && frameIndex == frame && frameTimer == 0;
}

bool CharacterEx::FrameBegins(int16_t frame) const {
    return frameTimer == 0 && frameIndex == frame;
}

float CharacterEx::AheadX(float dx) const {
    return x + dx * static_cast<float>(direction);
}

void CharacterEx::SlowBy(float amount) {
    vx = std::max(0.0f, vx - amount);
}

void CharacterEx::SlideOnMomentum(float brake, bool stopsAtZero) {
    if (dashMomentum == 0)
        return;
    vx -= brake;
    // Without stopsAtZero, a vx that lands exactly on 0 leaves dashMomentum set until the next
    // call with a positive brake.
    if (vx < 0.0f || (stopsAtZero && vx == 0.0f)) {
        vx = 0.0f;
        dashMomentum = 0;
    }
}

void CharacterEx::RaiseDashDust(int32_t pattern, bool back) {
    // The order of the draws matters: the first sets the height, 0 to 199 above y, the second the
    // x offset, from +50 down to -49.
    const uint32_t a = RandomU32();
    const uint32_t b = RandomU32();
    // x + 50 - (b mod 100) is summed left to right in floats: the 50 is added to x first, which
    // rounds otherwise than adding the difference at once.
    const float dustX = x + 50.0f - static_cast<float>(b % 100);
    const float dustY = y + static_cast<float>(a % 200);
    SpawnEffect(pattern, dustX, dustY, static_cast<int8_t>(back ? -direction : direction), 1);
}

void CharacterEx::LaunchDashBurst(float frontX, float frontY, float backX, float backY, bool back) {
    const int8_t facing = static_cast<int8_t>(back ? -direction : direction);
    SpawnEffect(kBurstFront, frontX, frontY, facing, 1);
    SpawnEffect(kBurstBack, backX, backY, facing, 1);
    PlaySE(kSoundLaunch);
}

// Gives the wanted angle in degrees from the facing, 0 forward and 180 backward, with negative
// stickY as up. At direction -1 with stickX -1 and stickY -1, along is 1, side is 0 and the result
// is 45. A neutral stick returns previous, so the flight holds its course.
int16_t CharacterEx::FlightStickAngle(int16_t previous) const {
    const int32_t along = stickX * direction;
    const int side = along > 0 ? 0 : along < 0 ? 2 : 1;
    constexpr int16_t kUp[3] = {45, 90, 135};
    constexpr int16_t kLevel[3] = {0, 0, 180};
    constexpr int16_t kDown[3] = {-45, -90, -135};
    if (stickY < 0)
        return kUp[side];
    if (stickY > 0)
        return kDown[side];
    return along == 0 ? previous : kLevel[side];
}

// Leaves the fighter facing the opponent, then shows 5 if the remaining motion is forward and 6 if
// it is backward. A forward flight that has passed the opponent turns round, so its motion now
// counts as backward and it gets 6. With no target, x is compared with itself and nothing turns.
void CharacterEx::EndFlight() {
    ResetRenderState();
    const float opponentX = target != nullptr ? target->x : x;
    const bool facingRight = direction > 0;
    // vx counts along the facing, so it flips with direction to keep the same motion across the
    // stage.
    const auto turn = [this] {
        direction = static_cast<int8_t>(-direction);
        vx = -vx;
    };
    if (sequenceIndex == 1 || sequenceIndex == 2) {
        const bool aheadOrLevel = facingRight ? x <= opponentX : opponentX <= x;
        if (aheadOrLevel) {
            SetSequence(5);
        } else {
            turn();
            SetSequence(6);
        }
    } else {
        const bool behind = facingRight ? opponentX < x : x < opponentX;
        if (behind) {
            turn();
            SetSequence(5);
        } else {
            SetSequence(6);
        }
    }
}

// The clamp keeps the brake from reversing the motion: vx = -0.5 with amount 0.75 ends at 0, not
// 0.25.
void CharacterEx::BrakeToward0(float amount) {
    if (vx > 0.0f)
        vx = std::max(0.0f, vx - amount);
    else if (vx < 0.0f)
        vx = std::min(0.0f, vx + amount);
}

// Shares its state with UpdateSteeredFlight: actionCounters[1] is the wanted angle, [2] the turn
// still needed, [3] the frames flown; actionValues hold the speed and the current angle. Returns
// false once EndFlight has run.
bool CharacterEx::FlyFrame(const FlightTuning& tuning) {
    int16_t& frames = actionCounters[3];
    float& speed = actionValues[0];
    float& angle = actionValues[1];
    const bool calm = weather == 0;
    ++frames;
    // Takes the shorter way round: wanted -135 at angle 170 gives -305, then 55. The cast drops
    // the fraction, so wanted 45 at angle 45.6 gives 0 and no turn.
    int32_t d = actionCounters[1] - static_cast<int32_t>(angle);
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    if (tuning.keepsTurn)
        actionCounters[2] = static_cast<int16_t>(d);
    const float turn = calm ? tuning.calmTurn : tuning.turn;
    if (d > 0)
        angle += turn;
    else if (d < 0)
        angle -= turn;
    vx = CosDeg(angle) * speed;
    vy = SinDeg(angle) * speed;
    // Cuts the climb but does not pull y back, so the fighter can level off a little above the
    // ceiling.
    if (vy > 0.0f && y > kFlightCeiling)
        vy = 0.0f;
    speed = std::min(tuning.topSpeed, speed + kFlightAcceleration);
    if (calm)
        ConsumeSpirit(tuning.calmCost, tuning.calmDelay);
    else
        ConsumeSpirit(tuning.cost, tuning.delay);
    rotationZ = vx < 0.0f ? 180.0f - angle : -angle;
    // Flying backward shows the back-flight sequences.
    const int16_t sequence = sequenceIndex;
    // The flag matters only at vx == 0: with it, sequences 3 and 4 go back to 1 and 2; without it
    // they stay.
    const bool forward = tuning.standstillFliesForward ? vx >= 0.0f : vx > 0.0f;
    if (vx < 0.0f && (sequence == 1 || sequence == 2))
        SetSequence(static_cast<int16_t>(sequence + 2));
    else if (forward && (sequence == 3 || sequence == 4))
        SetSequence(static_cast<int16_t>(sequence - 2));
    if (sequenceElapsed % 5 == 1) {
        const float dir = static_cast<float>(direction);
        SpawnEffect(kFlightTrail, x + dir * CosDeg(angle) * 100.0f, y + tuning.trailAbove + SinDeg(angle) * 100.0f,
                    direction, 1);
    }
    // Releasing the button counts only once frames exceeds shortestFrames, so a tap still flies
    // that long; running out of spirit ends the flight at any time.
    if ((buttons[kButtonD] == 0 && frames > tuning.shortestFrames) || spirit <= 0) {
        EndFlight();
        return false;
    }
    return true;
}

// Runs one frame in the order animation, wanted angle, gravity, flight, landing. Gravity is tested
// before FlyFrame, so a flight that ends in this frame starts to fall in the next.
void CharacterEx::UpdateSteeredFlight(const FlightTuning& tuning, bool homing) {
    constexpr int32_t kSoundLaunch = 31;
    constexpr int16_t kFlightLanding = 215;
    if (StepAnimation()) {
        SetAction(kActionFall);
        return;
    }
    if (SequenceBegins(1))
        PlaySE(kSoundLaunch);
    const bool sequence6Begins = SequenceBegins(6);
    if (sequence6Begins && tuning.fallsAsSequence6Begins) {
        SetAction(kActionFall);
        return;
    }
    // A flight that goes on into sequence 6 takes no new target as it begins.
    if (!sequence6Begins) {
        // Homing aims 100 above the target's y; without a target the last angle stays. At
        // direction -1, with the target 200 to the left and 100 higher, both differences are 200
        // and the angle is 45.
        if (!homing)
            actionCounters[1] = FlightStickAngle(actionCounters[1]);
        else if (target != nullptr)
            actionCounters[1] = static_cast<int16_t>(
                Atan2Deg(target->y + 100.0f - y, (target->x - x) * static_cast<float>(direction)));
    }
    if (sequenceIndex == 5 || sequenceIndex == 6)
        vy -= ay;
    // When FlyFrame returns false, EndFlight has already set sequence 5 or 6. With landsAsItEnds
    // the landing check still runs in this frame and takes the standing branch, not the flight
    // landing.
    if (sequenceIndex >= 1 && sequenceIndex <= 4 && !FlyFrame(tuning) && !tuning.landsAsItEnds)
        return;
    if (HasLanded()) {
        y = GetFloorHeight();
        if (tuning.landingStopsGravity)
            ay = 0.0f;
        vy = 0.0f;
        if (sequenceIndex < 5) {
            ResetRenderState();
            SetAction(kFlightLanding);
        } else {
            SetAction(kActionStandAlt);
            ClearMotion();
        }
    }
}

void CharacterEx::UpdateFlightLanding() {
    CheckGroundLost();
    BrakeToward0(0.75f);
    if (StepAnimation())
        SetAction(kActionStand);
}

// Both orders make the same three calls; what differs is whether SetAction runs while the fighter
// still has its motion and old y.
void CharacterEx::LandOnFeet(LandingOrder order) {
    if (order == LandingOrder::kStandFirst) {
        SetAction(kActionStandAlt);
        y = GetFloorHeight();
        ClearMotion();
        return;
    }
    ClearMotion();
    y = GetFloorHeight();
    SetAction(kActionStandAlt);
}

void CharacterEx::RaiseDashDustEvery5(int32_t pattern, bool back) {
    if (sequenceElapsed % 5 == 0)
        RaiseDashDust(pattern, back);
}

// Unlike SlideOnMomentum, this brakes even when dashMomentum is already 0.
void CharacterEx::UpdateDashStop(float deceleration, bool stopsAtZero) {
    CheckGroundLost();
    vx -= deceleration;
    if (vx < 0.0f || (stopsAtZero && vx == 0.0f)) {
        vx = 0.0f;
        dashMomentum = 0;
    }
    if (StepAnimation()) {
        SetAction(kActionStand);
        dashMomentum = 0;
    }
}

// Returns false when no row matches the current action, so the caller can tell that nothing was
// done.
bool CharacterEx::UpdateHighJumpAction(std::span<const HighJump> jumps, LandingOrder landing, bool landingSteps) {
    constexpr int32_t kHighJumpRing = 63;
    constexpr float kFallLimit = -20.0f;
    constexpr int16_t kGrazeFrames = 2;
    const auto row = std::find_if(jumps.begin(), jumps.end(), [this](const HighJump& j) { return j.action == action; });
    if (row == jumps.end())
        return false;
    const HighJump& jump = *row;
    if (sequenceIndex == 0)
        CheckGroundLost();
    // With landingSteps the frame goes on after the switch to standing, and jump still refers to
    // the row of the action just left.
    if (HasLanded()) {
        LandOnFeet(landing);
        if (!landingSteps)
            return true;
    }
    // Still on the floor or rising, the jumper grazes projectiles.
    if (IsGrounded() || vy > 0.0f || (jump.grazesAtTop && vy == 0.0f)) {
        if (jump.whileGrazing != nullptr)
            jump.whileGrazing(*this);
        grazeTimer = kGrazeFrames;
    }
    // The launch comes later in the frame, so jump.vy keeps its full value until the next one.
    // With limitsFall, vy -19.8 and ay 0.6 give -20, not -20.4.
    if (sequenceIndex > 0) {
        if (jump.beforeFall != nullptr)
            jump.beforeFall(*this);
        vy = jump.limitsFall ? std::max(kFallLimit, vy - ay) : vy - ay;
    }
    if (jump.dust >= 0 && sequenceIndex == 1)
        RaiseDashDustEvery5(jump.dust, false);
    if (jump.topsOut && sequenceIndex == 1 && vy < 4.0f)
        SetSequence(2);
    StepAnimation();
    // Must follow StepAnimation, which can be what moves the fighter into sequence 1.
    if (SequenceBegins(1)) {
        SetSpeedX(jump.vx);
        vy = jump.vy;
        ay = jump.gravity;
        if (jump.clearsMomentum)
            dashMomentum = 0;
        SpawnEffect(kHighJumpRing, x, y, direction, 1);
    }
    return true;
}

// With launchFirst the launch comes before gravity, so the new vy can lose one ay in the same
// frame; otherwise it comes after the animation step. As in UpdateHighJumpAction, false means that
// no row matches.
bool CharacterEx::UpdateAirDashAction(std::span<const AirDash> dashes, int32_t dustPattern) {
    const auto row =
        std::find_if(dashes.begin(), dashes.end(), [this](const AirDash& d) { return d.action == action; });
    if (row == dashes.end())
        return false;
    const AirDash& dash = *row;
    const auto atLaunch = [&] {
        return dash.launchFrame == 0 ? SequenceBegins(dash.launchSequence)
                                     : FrameBegins(dash.launchSequence, dash.launchFrame);
    };
    const auto launch = [&] {
        if (dash.resetsDashCounter)
            actionCounters[0] = 0;
        SetSpeedX(dash.back ? -dash.speed : dash.speed);
        vy = dash.rise;
        ay = dash.gravity;
        const float height = y + dash.burstHeight;
        LaunchDashBurst(dash.back ? x : AheadX(80.0f), height, x, height, dash.back);
    };
    if (dash.launchFirst && atLaunch())
        launch();
    if (sequenceIndex >= dash.gravityFrom)
        vy -= ay;
    bool landed = false;
    if (HasLanded()) {
        LandOnFeet(LandingOrder::kStopFirst);
        if (!dash.landingSteps)
            return true;
        landed = true;
    }
    if (!landed && dash.whileDashing != nullptr)
        dash.whileDashing(*this);
    // A negative dustBeforeFrame means no frame limit.
    if (sequenceIndex >= dash.dustFrom && sequenceIndex <= dash.dustTo &&
        (dash.dustBeforeFrame < 0 || frameIndex < dash.dustBeforeFrame))
        RaiseDashDustEvery5(dustPattern, dash.back);
    // Ends sequence 1 by time instead of by its animation, and skips this frame's animation step;
    // 0 switches it off.
    if (dash.sequence1Frames > 0 && sequenceIndex == 1 && sequenceElapsed >= dash.sequence1Frames) {
        NextSequence();
        TurnTowardOpponent();
        return true;
    }
    if (StepAnimation()) {
        if (dash.fallsAtEnd)
            SetAction(kActionFall);
        return true;
    }
    if (!dash.launchFirst && atLaunch())
        launch();
    const bool atTurn = dash.turnFrame == 0 ? SequenceBegins(dash.turnSequence)
                                            : FrameBegins(dash.turnSequence, dash.turnFrame);
    // A negative turnSequence switches the turn off.
    if (dash.turnSequence >= 0 && atTurn)
        TurnTowardOpponent();
    return true;
}

void CharacterEx::UpdateEscapeHopBack(float speedX, float speedY, float gravity, int32_t dustPattern,
                                      bool landingSteps, bool keepsGravity) {
    constexpr int16_t kSlide = 3;
    if (sequenceIndex == 0 || sequenceIndex == kSlide)
        CheckGroundLost();
    // The slide brakes a negative vx, so the caller gives speedX as negative for a backward hop:
    // from -7 it runs -5, -3, -1, 0.
    if (sequenceIndex == kSlide)
        vx = std::min(0.0f, vx + 2.0f);
    if (!IsGrounded())
        RaiseDashDustEvery5(dustPattern, true);
    if (sequenceIndex < kSlide) {
        vy -= ay;
        if (HasLanded()) {
            vy = 0.0f;
            if (!keepsGravity)
                ay = 0.0f;
            y = GetFloorHeight();
            SetSequence(kSlide);
            if (!landingSteps)
                return;
        }
    }
    if (StepAnimation()) {
        SetAction(kActionStand);
        vx = 0.0f;
        if (!keepsGravity)
            ay = 0.0f;
        return;
    }
    // The counter limits the hop to one launch, so it must be 0 when the action starts.
    if (SequenceBegins(1) && actionCounters[0] == 0) {
        actionCounters[0] = 1;
        SetSpeedX(speedX);
        vy = speedY;
        ay = gravity;
        LaunchDashBurst(x, y + 80.0f, x, y + 80.0f, true);
    }
}
