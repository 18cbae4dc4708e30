// Jossary's A normals: the strikes on the ground 300, 301, 303, 305 (out of the dash), the close
// chain 320, 321 and its finishers 322..324, the back strike 330, the lunges 302 and 304 (held,
// they go on into their second lunge of sequence 1), the air strikes 306..309 and the diving kick
// 310 that lands into its sequence 2.
//
// Fields: actionFlags[0] the button still held (302, 304, 307..309); actionCounters[0] cleared by
// 306 and 310.
#include <algorithm>

#include "fighter/action_start_steps.h"
#include "fighters/jossary/jossary.h"
#include "fighters/jossary/jossary_ids.h"

namespace {

// ---- Start values ----

enum class Motion : uint8_t { kKeep, kStopUnlessSliding, kStop };

struct MeleeStart {
    int16_t ids[7];
    Motion motion;
    bool held;         // the button that started it counts as held
    bool endsSliding;  // the dash momentum ends
};

constexpr MeleeStart kMeleeStarts[] = {
    {{300, 301, 303, 321, 322, 323, 324}, Motion::kStopUnlessSliding, false, false},
    {{330}, Motion::kStopUnlessSliding, false, false},
    {{302}, Motion::kStopUnlessSliding, true, true},
    {{304}, Motion::kStop, true, true},
    {{305, 306, 310, 320}, Motion::kKeep, false, false},
    {{307, 308}, Motion::kKeep, true, false},
    {{309}, Motion::kStop, true, false},
};

// ---- The strikes on the ground ----

// An event at the first game frame of a frame of sequence 0: a new speed, a sound, the dash
// momentum ending.
struct StrikeEvent {
    int16_t frame = -1;
    float speed = -1.0f;  // below 0: the speed stays
    int32_t sound = -1;
    bool endsSliding = false;
};

struct GroundStrike {
    int16_t action;
    float slide;  // momentum brake (the dash's speed runs out), 0: none
    float brake;  // brake from brakeFrom on, 0: none
    int16_t brakeFrom;
    bool brakeUnlessSliding;  // the brake only without the dash momentum
    bool positiveBrake;       // the brake only while the speed is above 0
    int16_t endsIn;
    StrikeEvent events[2];
};

constexpr GroundStrike kGroundStrikes[] = {
    {300, 0.5f, 0.0f, 0, false, false, kActionStand, {{1, -1.0f, 27, true}}},
    {330, 0.5f, 0.0f, 0, false, false, kActionStand, {{1, -1.0f, 27, true}}},
    {301, 0.5f, 0.5f, 3, true, false, kActionStand, {{1, 7.5f}, {3, 3.0f, 29}}},
    {322, 0.5f, 0.5f, 3, true, false, kActionStand, {{1, 10.0f}, {3, 3.0f, 29}}},
    {303, 0.6f, 0.0f, 0, false, false, kActionCrouching, {{1, -1.0f, 27}}},
    {305, 0.0f, 1.5f, 3, false, false, kActionStand, {{2, 15.0f, 28}}},
    {320, 0.0f, 2.0f, 2, false, false, kActionStand, {{2, -1.0f, 28, true}}},
    {321, 0.0f, 1.5f, 3, false, false, kActionStand, {{2, 10.0f, 28}}},
    {323, 0.0f, 0.9f, 0, false, false, kActionStand, {}},
    {324, 0.0f, 0.3f, 0, false, true, kActionCrouching, {{3, 5.0f, 29}}},
};

const GroundStrike* FindGroundStrike(int16_t action) {
    for (const GroundStrike& row : kGroundStrikes)
        if (row.action == action)
            return &row;
    return nullptr;
}

void Brake(Jossary& f, float amount, bool positiveOnly) {
    if (!positiveOnly || f.vx > 0.0f)
        f.SlowBy(amount);
}

void UpdateGroundStrike(Jossary& f, const GroundStrike& row) {
    f.CheckGroundLost();
    if (row.slide > 0.0f)
        f.SlideOnMomentum(row.slide);
    // 321 brakes hard on its first two frames, before its step.
    if (row.action == 321 && f.frameIndex <= 1)
        f.SlowBy(2.0f);
    if (row.brake > 0.0f && f.frameIndex >= row.brakeFrom && !(row.brakeUnlessSliding && f.dashMomentum != 0))
        Brake(f, row.brake, row.positiveBrake);
    if (f.StepAnimationInto(row.endsIn))
        return;
    for (const StrikeEvent& event : row.events) {
        if (event.frame < 0 || !f.FrameBegins(0, event.frame))
            continue;
        if (event.speed >= 0.0f)
            f.vx = event.speed;
        if (event.sound >= 0)
            f.PlaySE(event.sound);
        if (event.endsSliding)
            f.dashMomentum = 0;
    }
    // 323: the stamp shakes the stage.
    if (row.action == 323 && f.FrameBegins(0, 4)) {
        f.PlayCharacterSE(kOwnSoundQuake);
        f.ShakeCamera(5.0f);
        f.SpawnEffect(kQuake, f.AheadX(72.0f), f.y, f.direction, -1);
    }
}

// ---- The lunges 302 and 304: still held at their frame, they go on into a second lunge ----

struct Lunge {
    int16_t action;
    float brake;  // positive brake in sequences 0 and 1
    int16_t endsIn;
    int16_t decisionFrame;
    float flashBehind;
    float flashUp;
    float plainSpeed;   // not held: the lunge of sequence 0
    float secondSpeed;  // held: the lunge of sequence 1 at its frame 1
};

constexpr Lunge kLunges[] = {
    {302, 1.0f, kActionStand, 5, 44.0f, 53.0f, 17.5f, 18.5f},
    {304, 0.3f, kActionCrouching, 3, 33.0f, 23.0f, 5.0f, 6.0f},
};

void UpdateLunge(Jossary& f, const Lunge& lunge) {
    f.CheckGroundLost();
    if (f.buttons[kButtonA] == 0)
        f.actionFlags[0] = 0;
    if (f.sequenceIndex <= 1 && f.vx > 0.0f)
        f.SlowBy(lunge.brake);
    // Sequence 0 run out without the branch ends the lunge.
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(lunge.endsIn);
        return;
    }
    if (f.FrameBegins(0, lunge.decisionFrame)) {
        if (f.actionFlags[0] != 0) {
            f.SpawnEffect(kChargeFlash, f.AheadX(-lunge.flashBehind), f.y + lunge.flashUp, f.direction, 1);
            f.NextSequence();
            return;
        }
        f.vx = lunge.plainSpeed;
        f.PlaySE(29);
    }
    if (f.FrameBegins(1, 1)) {
        f.vx = lunge.secondSpeed;
        f.PlaySE(29);
    }
}

// ---- The air strikes ----

// Gravity; on landing the landing 10 on the floor, the motion stopped. True when she landed.
bool FallAndLand(Jossary& f) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.SetAction(kActionStandAlt);
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    return true;
}

// The body attack may hit once more.
void Rearm(Jossary& f) {
    f.hitCounter = 1;
    f.hitResult = 0;
}

void UpdateAirStrike(Jossary& f) {
    if (FallAndLand(f))
        return;
    const int16_t running = f.action;
    // The speed floors of 307 and 309 only stop a drop: a lower speed is not raised to them.
    if (running == 307 && f.frameIndex >= 6 && f.vx > 3.0f)
        f.vx = std::max(3.0f, f.vx - 0.5f);
    if (running == 309 && f.vx > 2.0f)
        f.vx = std::max(2.0f, f.vx - 0.3f);
    if (f.StepAnimationInto(kActionFall))
        return;
    switch (running) {
        case 306:
            if (f.FrameBegins(0, 2))
                f.PlaySE(28);
            return;
        case 307:
            if (f.SequenceBegins(1)) {
                f.SetAction(kActionFall);
                return;
            }
            if (f.FrameBegins(0, 5)) {
                f.PlaySE(29);
                f.vx = 15.0f;
                f.vy = 7.5f;
                f.ay = 0.5f;
            }
            if (f.FrameBegins(0, 8))
                f.ay = 0.5f;
            return;
        case 308:
            if (f.FrameBegins(0, 1))
                f.SpawnObject(kPiece, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 1.0f);
            if (f.FrameBegins(0, 4))
                f.PlaySE(29);
            if (f.FrameBegins(0, 7)) {
                Rearm(f);
                f.PlaySE(29);
            }
            return;
        case 309:
            // Frames of any sequence.
            if (f.FrameBegins(3)) {
                f.PlaySE(29);
                f.vx = 8.0f;
                f.vy = 14.5f;
                f.ay = 0.85f;
            }
            if (f.FrameBegins(7))
                f.ay = 0.1f;
            if (f.FrameBegins(8)) {
                Rearm(f);
                f.PlaySE(29);
            }
            if (f.FrameBegins(10))
                f.ay = 0.5f;
            return;
        default:
            return;
    }
}

// 310: the diving kick lands into its sequence 2 with the body off, slides out there and ends in
// a crouch (stick down) or standing up.
void UpdateDivingKick(Jossary& f) {
    constexpr int16_t kLanding = 2;
    if (f.sequenceIndex != kLanding) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(kLanding);
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.ay = 0.0f;
            f.hitResult = 1;
        }
    } else {
        f.vx = std::max(0.0f, f.vx - 1.0f);
        f.CheckGroundLost();
    }
    if (f.StepAnimation()) {
        f.SetAction(f.stickY < 1 ? kActionStandUp : kActionCrouching);
        return;
    }
    if (f.FrameBegins(0, 7))
        f.PlaySE(29);
}

}  // namespace

bool Jossary::StartMeleeValues() {
    const MeleeStart* row = FindStartRow(kMeleeStarts, action);
    if (row == nullptr)
        return false;
    switch (row->motion) {
        case Motion::kStopUnlessSliding:
            StopUnlessSliding(*this);
            break;
        case Motion::kStop:
            ClearMotion();
            break;
        case Motion::kKeep:
            break;
    }
    StartAttack(*this);
    if (row->endsSliding)
        dashMomentum = 0;
    // The others leave the held flag as they found it.
    if (row->held)
        actionFlags[0] = 1;
    switch (action) {
        case 305:
            vx = 15.0f;
            vy = 0.0f;
            ay = 0.0f;
            dashMomentum = 0;
            break;
        case 306:
            actionCounters[0] = 0;
            break;
        case 310:
            actionCounters[0] = 0;
            ay = 0.5f;
            break;
        case 320:
            dashMomentum = 0;
            break;
        default:
            break;
    }
    return true;
}

void Jossary::UpdateMeleeNormal() {
    if (const GroundStrike* strike = FindGroundStrike(action)) {
        UpdateGroundStrike(*this, *strike);
        return;
    }
    for (const Lunge& lunge : kLunges) {
        if (lunge.action == action) {
            UpdateLunge(*this, lunge);
            return;
        }
    }
    if (action == 310) {
        UpdateDivingKick(*this);
        return;
    }
    if (action >= 306 && action <= 309) {
        UpdateAirStrike(*this);
        return;
    }
    UpdateFallback();
}
