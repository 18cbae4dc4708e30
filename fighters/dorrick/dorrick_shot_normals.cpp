// Dorrick's B and C normals: the homing B streams 400, 401, 402, 404, 406 and the B fans 407, 409
// (shots 800), the C bursts 410, 414, the C streams 411, 415, the lobbed orb 412 and the falling
// orbs 416 (shots 801), and the dash attacks 408 and 418 (objects 848). The shot clock is
// actionCounters[0] (started by the aim), the shots fired actionCounters[1]; the B streams aim
// into actionValues[0 + 2], the C streams through AimAtOpponent. A fired shot marks the attack as
// connected (hitResult 1), so that other moves may follow it.
#include <cstdint>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_action_steps.h"
#include "fighters/dorrick/dorrick_ids.h"

namespace {

constexpr int16_t kShotB = 800;
constexpr int16_t kShotC = 801;
constexpr int32_t kOwnSoundShotB = 0;
constexpr int32_t kOwnSoundBurst = 1;
constexpr int32_t kOwnSoundShotC = 2;
constexpr int32_t kOwnSoundLob = 7;
constexpr int kAimB = 2;  // actionValues[2]

// Starting sequences of the shots (their third parameter).
constexpr float kHomingShot = 0.0f;
constexpr float kSpinningOrb = 2.0f;
constexpr float kOpeningFlash = 2.0f;
constexpr float kFallingOrb = 5.0f;
constexpr float kStraightShot = 6.0f;
constexpr float kMuzzleFlash = 7.0f;
constexpr float kLobbedOrb = 12.0f;

// The spirit and card-gauge terms of the attacks.
constexpr int16_t kSpiritCost = 200;
constexpr int16_t kRegenDelayB = 40;
constexpr int16_t kRegenDelayC = 48;

// The held check: still held at sequence 0, frame n, effect 62 at (x + dx d, y + dy) and the
// extended sequence; true when it did (the tick ends).
bool HeldCheck(Dorrick& f, int16_t frame, float dx, float dy) {
    if (!f.FrameBegins(0, frame) || !Held(f))
        return false;
    f.SpawnEffect(kHoldEffect, f.AheadX(dx), f.y + dy, f.direction, 1);
    f.NextSequence();
    return true;
}

// Ends the attack when sequence 1 (or 2, for the air attacks with a landing pose) begins by itself.
bool RanOut(Dorrick& f, int16_t then, bool landingPose = false) {
    if (!f.SequenceBegins(1) && !(landingPose && f.SequenceBegins(2)))
        return false;
    f.SetAction(then);
    return true;
}

// The B aim: toward the opponent's feet, held within [lo, hi].
void AimB(Dorrick& f, float lo, float hi) {
    float a = 0.0f;
    if (const Character* opponent = f.Opponent())
        a = -Atan2Deg(opponent->y - f.y, (opponent->x - f.x) * static_cast<float>(f.direction));
    if (a < lo)
        a = lo;
    if (a > hi)
        a = hi;
    f.actionValues[kAimB] = a;
}

// Aims, starts the shot clock and pays.
void StartStreamB(Dorrick& f, float lo, float hi) {
    AimB(f, lo, hi);
    f.actionCounters[0] = 1;
    f.ConsumeSpirit(kSpiritCost, kRegenDelayB);
}

void StartStreamC(Dorrick& f) {
    f.actionCounters[0] = 1;
    f.AimAtOpponent(10.0f, -10.0f);
    f.ConsumeSpirit(kSpiritCost, kRegenDelayC);
}

// A homing shot every third tick after the aim: three in sequence 0, five in the extended one,
// each aimed 15 degrees lower than the one before.
void StreamB(Dorrick& f, float dx, float dy, float speed, bool extended) {
    if (f.actionCounters[0] <= 0)
        return;
    ++f.actionCounters[0];
    const int16_t n = f.actionCounters[1];
    if (f.actionCounters[0] % 3 != 1 || n >= (extended ? 5 : 3))
        return;
    f.hitResult = 1;
    f.AddCardGaugeScaled(10);
    const float first = extended ? 30.0f : 15.0f;
    f.SpawnObject(kShotB, f.AheadX(dx), f.y + dy, f.direction, 1,
                  f.actionValues[kAimB] + first - 15.0f * static_cast<float>(n), speed, kHomingShot);
    f.PlayCharacterSE(kOwnSoundShotB);
    ++f.actionCounters[1];
}

// The fan of spinning orbs, on the tick after the clock started; it does not aim.
void FanB(Dorrick& f, float dx, float dy) {
    if (f.actionCounters[0] <= 0)
        return;
    f.actionCounters[0] = 0;
    f.hitResult = 1;
    const bool wide = f.sequenceIndex != 0;
    const int count = wide ? 7 : 4;
    for (int i = 0; i < count; ++i) {
        const float angle = wide ? 25.0f * static_cast<float>(i) - 75.0f : 40.0f * static_cast<float>(i) - 60.0f;
        f.SpawnObject(kShotB, f.AheadX(dx), f.y + dy, f.direction, 1, angle, 15.0f, kSpinningOrb);
    }
}

// A straight shot and its muzzle flash every second tick after the aim: five in sequence 0, ten
// in sequence 1, each with its own spread. The landing pose of the jumping forward C (sequence 2)
// keeps the short version's limit and spread.
void StreamC(Dorrick& f, float dx, float dy) {
    if (f.actionCounters[0] <= 0)
        return;
    ++f.actionCounters[0];
    const bool extended = f.sequenceIndex == 1;
    if (f.actionCounters[0] % 2 != 1 || f.actionCounters[1] >= (extended ? 10 : 5))
        return;
    f.hitResult = 1;
    f.AddCardGaugeScaled(5);
    const float spread = extended ? static_cast<float>(RandomSigned(10) - 5) : static_cast<float>(RandomSigned(8) - 4);
    const float a = spread + f.aimAngle;
    f.SpawnObject(kShotC, f.AheadX(dx), f.y + dy, f.direction, 1, a, 27.5f, kStraightShot);
    f.SpawnObject(kShotC, f.AheadX(dx), f.y + dy, f.direction, 1, a, 27.5f, kMuzzleFlash);
    f.PlayCharacterSE(kOwnSoundShotC);
    ++f.actionCounters[1];
}

// Seven homing orbs at 0, 45, ..., 270 degrees and the opening flash.
void BurstC(Dorrick& f, float dx, float dy) {
    for (int i = 0; i <= 270; i += 45)
        f.SpawnObject(kShotC, f.AheadX(dx), f.y + dy, f.direction, 1, static_cast<float>(i), 5.0f, kHomingShot);
    f.SpawnObject(kShotC, f.AheadX(dx), f.y + dy, f.direction, 1, 270.0f, 5.0f, kOpeningFlash);
}

// ---- The B streams ----

struct StreamShape {
    int16_t action;
    float dx, dy, speed;
    float holdDx, holdDy;
    int16_t aimFrame;       // of the short version in sequence 0
    int16_t extendedFrame;  // of the extended version in sequence 1
    float lo, hi;           // the aim's limits (the extended jumping B has its own)
    float extendedLo, extendedHi;
    int16_t gravityFrame0, gravityFrame1;  // air attacks: gravity 0.6 from these frames
};

// clang-format off
constexpr StreamShape kStreams[] = {
    {400, 63.0f, 117.0f, 12.0f, -12.0f, 100.0f, 4, 1, -15.0f, 15.0f, -15.0f, 15.0f, 0, 0},
    {401, 100.0f, 136.0f, 12.0f, -24.0f, 102.0f, 5, 2, -50.0f, -30.0f, -50.0f, -30.0f, 0, 0},
    {402, 103.0f, 63.0f, 14.0f, 55.0f, 132.0f, 4, 1, -10.0f, 10.0f, -10.0f, 10.0f, 0, 0},
    {404, 70.0f, 115.0f, 12.0f, 40.0f, 190.0f, 4, 1, -15.0f, 15.0f, -10.0f, 10.0f, 13, 10},
    {406, 50.0f, 70.0f, 12.0f, 40.0f, 190.0f, 5, 2, 35.0f, 65.0f, 35.0f, 65.0f, 11, 8},
};
// clang-format on

void UpdateGroundStream(Dorrick& f, const StreamShape& s) {
    const int16_t then = s.action == 402 ? kActionCrouching : kActionStand;
    f.CheckGroundLost();
    HoldRelease(f, kButtonB);
    StreamB(f, s.dx, s.dy, s.speed, f.sequenceIndex != 0);
    f.StepAnimationInto(then);
    if (RanOut(f, then))
        return;
    if (HeldCheck(f, 4, s.holdDx, s.holdDy))
        return;
    if (f.FrameBegins(0, s.aimFrame))
        StartStreamB(f, s.lo, s.hi);
    if (f.FrameBegins(1, s.extendedFrame))
        StartStreamB(f, s.extendedLo, s.extendedHi);
}

// 404 and 406: the landing pose is sequence 2.
void UpdateAirStream(Dorrick& f, const StreamShape& s) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    HoldRelease(f, kButtonB);
    if ((f.sequenceIndex == 0 || f.sequenceIndex == 1) && FallStepLanded(f)) {
        f.ClearMotion();
        f.SetSequence(2);
        f.y = f.GetFloorHeight();
    }
    if (f.sequenceIndex != 2)
        StreamB(f, s.dx, s.dy, s.speed, f.sequenceIndex == 1);
    f.StepAnimationInto(kActionStand);
    if (RanOut(f, kActionFall, true))
        return;
    if (HeldCheck(f, 4, s.holdDx, s.holdDy))
        return;
    if (f.FrameBegins(0, s.aimFrame))
        StartStreamB(f, s.lo, s.hi);
    if (f.FrameBegins(0, s.gravityFrame0))
        f.ay = 0.6f;
    if (f.FrameBegins(1, s.extendedFrame))
        StartStreamB(f, s.extendedLo, s.extendedHi);
    if (f.FrameBegins(1, s.gravityFrame1))
        f.ay = 0.6f;
}

// ---- The B fans ----

void StartFan(Dorrick& f) {
    f.actionCounters[0] = 1;
    f.PlayCharacterSE(kOwnSoundShotB);
    f.ConsumeSpirit(kSpiritCost, kRegenDelayB);
    f.AddCardGaugeScaled(30);
}

void UpdateBackB(Dorrick& f) {
    f.CheckGroundLost();
    HoldRelease(f, kButtonB);
    FanB(f, 63.0f, 117.0f);
    f.StepAnimationInto(kActionStand);
    if (RanOut(f, kActionStand))
        return;
    if (HeldCheck(f, 4, -12.0f, 100.0f))
        return;
    if (f.FrameBegins(0, 4) || f.FrameBegins(1, 1))
        StartFan(f);
}

void UpdateJumpingBackB(Dorrick& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    HoldRelease(f, kButtonB);
    if ((f.sequenceIndex == 0 || f.sequenceIndex == 1) && FallStepLanded(f)) {
        f.ClearMotion();
        f.SetSequence(2);
        f.y = f.GetFloorHeight();
    }
    FanB(f, 70.0f, 115.0f);
    f.StepAnimationInto(kActionStand);
    if (RanOut(f, kActionFall, true))
        return;
    if (HeldCheck(f, 4, 40.0f, 190.0f))
        return;
    if (f.FrameBegins(0, 4) || f.FrameBegins(1, 1))
        StartFan(f);
    if (f.FrameBegins(0, 13) || f.FrameBegins(1, 10))
        f.ay = 0.6f;
}

// ---- The dash attacks ----

void UpdateDashB(Dorrick& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 7)
        f.SlowBy(0.5f);
    if (f.hitResult != 0) {
        ++f.actionCounters[0];
        if (f.actionCounters[0] >= 5 && f.hitCounter > 0) {
            f.hitResult = 0;
            f.actionCounters[0] = 0;
        }
    }
    f.StepAnimationInto(kActionStand);
    if (f.FrameBegins(4)) {
        f.PlaySE(kSoundThrust);
        f.SpawnObject(kNormalsObject, f.AheadX(96.0f), f.y + 127.0f, f.direction, 1, -30.0f, 20.0f, 8.0f);
    }
}

void UpdateDashC(Dorrick& f) {
    f.CheckGroundLost();
    f.SlowBy(0.2f);
    f.StepAnimationInto(kActionStand);
    if (f.FrameBegins(4))
        f.SpawnObject(kNormalsObject, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    if (f.FrameBegins(5)) {
        f.PlaySE(kSoundHeavy);
        f.dashMomentum = 0;
    }
}

// ---- The C attacks ----

void FireBurst(Dorrick& f) {
    f.hitResult = 1;
    f.AddCardGaugeScaled(50);
    f.PlayCharacterSE(kOwnSoundBurst);
    f.ConsumeSpirit(kSpiritCost, kRegenDelayC);
    BurstC(f, 100.0f, 140.0f);
}

void UpdateStandingC(Dorrick& f) {
    f.CheckGroundLost();
    f.StepAnimationInto(kActionStand);
    if (f.FrameBegins(5))
        FireBurst(f);
}

void UpdateForwardC(Dorrick& f) {
    f.CheckGroundLost();
    HoldRelease(f, kButtonC);
    StreamC(f, 63.0f, 117.0f);
    f.StepAnimationInto(kActionStand);
    if (RanOut(f, kActionStand))
        return;
    if (HeldCheck(f, 4, -12.0f, 100.0f))
        return;
    if (f.FrameBegins(0, 4) || f.FrameBegins(1, 1))
        StartStreamC(f);
}

void UpdateCrouchingC(Dorrick& f) {
    f.CheckGroundLost();
    f.StepAnimationInto(kActionCrouching);
    if (f.FrameBegins(0, 5)) {
        f.PlayCharacterSE(kOwnSoundLob);
        f.ConsumeSpirit(kSpiritCost, kRegenDelayC);
        f.hitResult = 1;
        f.AddCardGaugeScaled(50);
        f.SpawnObject(kShotC, f.AheadX(100.0f), f.y + 56.0f, f.direction, 1, 10.0f, 15.0f, kLobbedOrb);
    }
}

void UpdateJumpingC(Dorrick& f) {
    if (f.sequenceIndex == 1)
        f.CheckGroundLost();
    if (FallStepLanded(f) && f.sequenceIndex == 0) {
        f.SetSequence(1);
        f.airActionCount = 0;
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        return;
    }
    f.StepAnimationInto(kActionStand);
    if (RanOut(f, kActionFall))
        return;
    if (f.FrameBegins(5)) {
        f.hitResult = 1;
        f.ConsumeSpirit(kSpiritCost, kRegenDelayC);
        f.AddCardGaugeScaled(50);
        f.PlayCharacterSE(kOwnSoundBurst);
        BurstC(f, 100.0f, 140.0f);
    }
    if (f.FrameBegins(15))
        f.ay = 0.6f;
}

void UpdateJumpingForwardC(Dorrick& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (FallStepLanded(f) && (f.sequenceIndex == 0 || f.sequenceIndex == 1)) {
        f.SetSequence(2);
        f.airActionCount = 0;
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        return;
    }
    HoldRelease(f, kButtonC);
    StreamC(f, 70.0f, 115.0f);
    f.StepAnimationInto(kActionStand);
    if (RanOut(f, kActionFall, true))
        return;
    if (HeldCheck(f, 4, -12.0f, 100.0f))
        return;
    if (f.FrameBegins(0, 4) || f.FrameBegins(1, 1))
        StartStreamC(f);
    if (f.FrameBegins(0, 13) || f.FrameBegins(1, 10))
        f.ay = 0.6f;
}

void UpdateJumpingDownC(Dorrick& f) {
    if (f.sequenceIndex == 1)
        f.CheckGroundLost();
    if (f.sequenceIndex == 0 && FallStepLanded(f)) {
        f.SetSequence(1);
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        return;
    }
    f.StepAnimationInto(kActionStand);
    if (RanOut(f, kActionFall))
        return;
    if (f.FrameBegins(0, 3)) {
        f.PlayCharacterSE(kOwnSoundBurst);
        f.vx = -4.0f;
        f.vy = 8.0f;
        f.ay = 0.5f;
        f.hitResult = 1;
        f.ConsumeSpirit(kSpiritCost, kRegenDelayC);
        f.AddCardGaugeScaled(50);
        for (int i = 25; i <= 85; i += 15)
            f.SpawnObject(kShotC, f.AheadX(40.0f), f.y + 45.0f, f.direction, 1, static_cast<float>(i), 20.0f,
                          kFallingOrb);
        f.SpawnObject(kShotC, f.AheadX(40.0f), f.y + 45.0f, f.direction, 1, 85.0f, 20.0f, kOpeningFlash);
    }
}

}  // namespace

void Dorrick::UpdateShotNormal() {
    for (const StreamShape& stream : kStreams) {
        if (stream.action != action)
            continue;
        if (action == 404 || action == 406)
            UpdateAirStream(*this, stream);
        else
            UpdateGroundStream(*this, stream);
        return;
    }
    switch (action) {
        case 407:
            UpdateBackB(*this);
            return;
        case 408:
            UpdateDashB(*this);
            return;
        case 409:
            UpdateJumpingBackB(*this);
            return;
        case 410:
            UpdateStandingC(*this);
            return;
        case 411:
            UpdateForwardC(*this);
            return;
        case 412:
            UpdateCrouchingC(*this);
            return;
        case 414:
            UpdateJumpingC(*this);
            return;
        case 415:
            UpdateJumpingForwardC(*this);
            return;
        case 416:
            UpdateJumpingDownC(*this);
            return;
        case 418:
            UpdateDashC(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
