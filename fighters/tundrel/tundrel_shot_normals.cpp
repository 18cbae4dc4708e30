// Tundrel's rock throws: B 400 (held: three more rocks in sequence 1), forward B 401 (aimed at the
// opponent), down B 402 (a slam that raises a rock and debris out of the floor, held: a second
// slam), the air throws 404..406, and the C throws 410..416, whose rocks burst into a ring.
//
// Fields: actionFlags[0] the attack's button still held; actionValues[2] the aim of the forward
// throws; actionCounters[0] the layer of the last debris piece of 402.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_normal_steps.h"

namespace {

constexpr int32_t kGroundBurst = 58;
constexpr int32_t kVoiceThrow = 2;
constexpr int32_t kVoiceAimedThrow = 3;
constexpr int16_t kThrowSpirit = 200;
constexpr int16_t kSlowRegen = 45;
constexpr int16_t kSlowerRegen = 60;
constexpr int32_t kThrowGauge = 30;
constexpr int32_t kBurstGauge = 50;

// What a throw pays: spirit with its regeneration delay, then the card gauge.
void Pay(Tundrel& f, int16_t delay, int32_t gauge) {
    f.ConsumeSpirit(kThrowSpirit, delay);
    f.AddCardGaugeScaled(gauge);
}

// A rock thrown from (dx, dy) with its parameters; the body itself does not hit.
void Throw(Tundrel& f, int16_t rock, float dx, float dy, float p0, float p1, float p2, int32_t voice) {
    f.SpawnObject(rock, f.AheadX(dx), f.y + dy, f.direction, 1, p0, p1, p2);
    f.hitResult = 1;
    f.PlayCharacterSE(voice);
}

// The three rocks of a charged sequence 1 (frames 3, 8 and 13), paid once at the first.
void ThrowVolley(Tundrel& f, float dx) {
    for (const int16_t frame : {3, 8, 13}) {
        if (!f.FrameBegins(1, frame))
            continue;
        if (frame == 3)
            Pay(f, kSlowRegen, kThrowGauge);
        Throw(f, kBouncingRock, dx, 100.0f, 15.0f, 10.0f, 0.0f, kVoiceThrow);
    }
}

// ---- The throws from the floor ----

// 400.
void UpdateThrow(Tundrel& f) {
    f.CheckGroundLost();
    WatchHold(f, kButtonB);
    if (StepWithoutCharge(f, kActionStand) || HoldTest(f, 4, -40.0f, 70.0f))
        return;
    if (f.FrameBegins(0, 6)) {
        Throw(f, kBouncingRock, 85.0f, 100.0f, 15.0f, 10.0f, 0.0f, kVoiceThrow);
        Pay(f, kSlowRegen, kThrowGauge);
    }
    ThrowVolley(f, 85.0f);
}

// 401.
void UpdateAimedThrow(Tundrel& f) {
    f.CheckGroundLost();
    if (StepWithoutCharge(f, kActionStand))
        return;
    if (f.FrameBegins(0, 6)) {
        Pay(f, kSlowRegen, kThrowGauge);
        const float aim = f.AimThrow(-20.0f, 20.0f);
        Throw(f, kBouncingRock, 85.0f, 100.0f, aim, 30.0f, 3.0f, kVoiceAimedThrow);
    }
}

// The slam's burst in the floor, 198 ahead.
void BurstFloor(Tundrel& f, float shake) {
    f.SpawnEffect(kGroundBurst, f.AheadX(198.0f), 0.0f, f.direction, -2);
    f.ShakeCamera(shake);
}

// The six debris pieces of the charged slam: each draws its angle, then its speed; a piece
// flying upward (angle 0..180) is drawn in front, the others behind.
void ScatterDebris(Tundrel& f) {
    for (int i = 0; i < 6; ++i) {
        const int32_t angle = i * 60 - 20 + RandomSigned(40);
        const int32_t speed = RandomSigned(8) + 30;
        f.actionCounters[0] = static_cast<int16_t>(angle >= 0 && angle <= 180 ? 1 : -1);
        f.SpawnObject(kDebris, f.AheadX(40.0f), f.y, f.direction, static_cast<uint8_t>(f.actionCounters[0]),
                      static_cast<float>(angle), static_cast<float>(speed), 1.0f);
    }
}

// 402.
void UpdateSlam(Tundrel& f) {
    f.CheckGroundLost();
    WatchHold(f, kButtonB);
    if (f.dashMomentum != 0) {
        f.BrakeToward0(0.6f);
        if (f.vx == 0.0f)
            f.dashMomentum = 0;
    }
    if (StepWithoutCharge(f, kActionCrouching) || HoldTest(f, 2, 28.0f, 57.0f))
        return;
    if (f.FrameBegins(0, 3)) {
        f.PlaySE(kSoundHeavy);
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(0, 4)) {
        Pay(f, kSlowRegen, kThrowGauge);
        f.PlayCharacterSE(kVoiceSlam);
        BurstFloor(f, 4.0f);
    }
    if (f.sequenceIndex != 1)
        return;
    if (f.FrameBegins(1, 1))
        f.vx = 10.0f;
    if (f.FrameBegins(1, 2)) {
        f.PlaySE(kSoundHeavy);
        f.dashMomentum = 0;
    }
    if (f.FrameBegins(1, 3)) {
        f.vx = 0.0f;
        f.PlayCharacterSE(kVoiceSlam);
        Pay(f, kSlowRegen, kThrowGauge);
        BurstFloor(f, 7.0f);
        f.SpawnObject(kBouncingRock, f.AheadX(210.0f), f.y, f.direction, 1, 0.0f, 0.0f, 7.0f);
        ScatterDebris(f);
    }
    f.SlowBy(0.7f);
}

// 410, 411.
void UpdateBurstThrow(Tundrel& f) {
    f.CheckGroundLost();
    if (StepWithoutCharge(f, kActionStand))
        return;
    if (f.FrameBegins(0, 6)) {
        Pay(f, kSlowerRegen, kBurstGauge);
        Throw(f, kBurstingRock, 85.0f, 100.0f, f.action == 411 ? 30.0f : 10.0f, 8.0f, 0.0f, kVoiceThrow);
    }
}

// 412.
void UpdateLowBurstThrow(Tundrel& f) {
    f.CheckGroundLost();
    if (StepWithoutCharge(f, kActionCrouching))
        return;
    if (f.FrameBegins(0, 3)) {
        Pay(f, kSlowerRegen, kBurstGauge);
        Throw(f, kBurstingRock, 18.0f, 88.0f, 10.0f, 17.5f, 0.0f, kVoiceThrow);
    }
}

// ---- The air throws: they hang, fall from frame 9 and land into their sequence 2 ----

// The frame of an air throw up to its events; true when nothing more runs this frame.
bool AirThrowFrame(Tundrel& f, bool watchesHold) {
    constexpr int16_t kLanded = 2;
    if (f.sequenceIndex == kLanded)
        f.CheckGroundLost();
    if (watchesHold && f.sequenceIndex < kLanded)
        WatchHold(f, kButtonB);
    f.vy -= f.ay;
    if (f.sequenceIndex < kLanded && f.HasLanded()) {
        f.SetSequence(kLanded);
        f.airActionCount = 0;
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        return true;
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return true;
    }
    if (f.SequenceBegins(1) || f.SequenceBegins(kLanded)) {
        f.SetAction(kActionFall);
        return true;
    }
    if (f.FrameBegins(0, 9))
        f.ay = 0.5f;
    return false;
}

// 404.
void UpdateAirThrow(Tundrel& f) {
    if (AirThrowFrame(f, true) || HoldTest(f, 4, -35.0f, 80.0f))
        return;
    if (f.FrameBegins(0, 6)) {
        Pay(f, kSlowRegen, kThrowGauge);
        Throw(f, kBouncingRock, 50.0f, 100.0f, 15.0f, 10.0f, 0.0f, kVoiceThrow);
    }
    ThrowVolley(f, 50.0f);
    if (f.FrameBegins(1, 16))
        f.ay = 0.5f;
}

// 405 (aimed -20..20), 406 (aimed down, 30..45).
void UpdateAirAimedThrow(Tundrel& f) {
    if (AirThrowFrame(f, false))
        return;
    if (f.FrameBegins(0, 6)) {
        Pay(f, kSlowRegen, kThrowGauge);
        const float aim = f.action == 406 ? f.AimThrow(30.0f, 45.0f) : f.AimThrow(-20.0f, 20.0f);
        Throw(f, kBouncingRock, 50.0f, 100.0f, aim, 30.0f, 3.0f, kVoiceAimedThrow);
    }
}

// 414, 415, 416.
void UpdateAirBurstThrow(Tundrel& f) {
    if (AirThrowFrame(f, false))
        return;
    if (f.FrameBegins(0, 6)) {
        Pay(f, kSlowerRegen, kBurstGauge);
        const float angle = f.action == 415 ? 30.0f : 10.0f;
        const float speed = f.action == 416 ? 0.0f : 8.0f;
        Throw(f, kBurstingRock, 50.0f, 100.0f, angle, speed, 0.0f, kVoiceThrow);
    }
}

}  // namespace

float Tundrel::AimThrow(float minAngle, float maxAngle) {
    float aim = 0.0f;
    if (target != nullptr)
        aim = -Atan2Deg(target->y - y, static_cast<float>(direction) * (target->x - x));
    actionValues[2] = std::clamp(aim, minAngle, maxAngle);
    return actionValues[2];
}

void Tundrel::UpdateShotNormal() {
    switch (action) {
        case 400:
            UpdateThrow(*this);
            return;
        case 401:
            UpdateAimedThrow(*this);
            return;
        case 402:
            UpdateSlam(*this);
            return;
        case 404:
            UpdateAirThrow(*this);
            return;
        case 405:
        case 406:
            UpdateAirAimedThrow(*this);
            return;
        case 410:
        case 411:
            UpdateBurstThrow(*this);
            return;
        case 412:
            UpdateLowBurstThrow(*this);
            return;
        case 414:
        case 415:
        case 416:
            UpdateAirBurstThrow(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
