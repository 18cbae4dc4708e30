// Hestra's B shots (400, 401, 402 on the floor, 404 and 406 in the air: each fires one volley
// object 800), her C orders (410, 411, 412 on the floor, 414, 415, 416 in the air: the companion
// fires for her, orders 1, 2 and 3), and the dash attacks 408 (B) and 418 (C).
//
// Fields: actionFlags[0] the button still held (B for the shots, C for the air orders).
#include <algorithm>

#include "fighters/hestra/hestra.h"
#include "fighters/hestra/hestra_ids.h"

namespace {

constexpr int16_t kVolleyObject = 800;

constexpr int16_t kShotCost = 200;
constexpr int16_t kShotDelay = 45;
constexpr int16_t kOrderDelay = 60;
constexpr int32_t kShotGauge = 50;

// The button's hold flag falls for good once it is let go (in sequences 0 and 1).
void WatchRelease(Hestra& f, int button) {
    if (f.sequenceIndex <= 1 && f.buttons[button] == 0)
        f.actionFlags[0] = 0;
}

// One volley: the emitter (sequence 0) at (x + dir dx, y + dy) with angle, speed, count 5 and the
// aim centre; paid and counted toward the card gauge.
struct Volley {
    int16_t action;
    int16_t sequence;
    int16_t frame;
    float dx;
    float dy;
    float angle;
    float speed;
    float aimCentre;
};

constexpr float kVolleyCount = 5.0f;
constexpr Volley kVolleys[] = {
    {400, 0, 3, -80.0f, 210.0f, 35.0f, 40.0f, 0.0f},   {401, 0, 4, -150.0f, 25.0f, -35.0f, 40.0f, 0.0f},
    {402, 0, 4, 170.0f, 25.0f, -120.0f, 30.0f, -25.0f}, {404, 0, 4, -45.0f, 225.0f, 70.0f, 30.0f, 10.0f},
    {406, 0, 4, -45.0f, 225.0f, 70.0f, 30.0f, 60.0f},
};

void Fire(Hestra& f, const Volley& v) {
    f.SpawnObject(kVolleyObject, f.AheadX(v.dx), f.y + v.dy, f.direction, 1, v.angle, v.speed, 0.0f, kVolleyCount,
                  v.aimCentre);
    f.ConsumeSpirit(kShotCost, kShotDelay);
    f.AddCardGaugeScaled(kShotGauge);
}

// 400..402 on the floor.
void UpdateGroundShot(Hestra& f, const Volley& v) {
    f.CheckGroundLost();
    WatchRelease(f, kButtonB);
    if (f.StepAnimation()) {
        f.SetAction(f.action == 402 ? kActionCrouching : kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(v.sequence, v.frame))
        Fire(f, v);
}

// An air move's fall: gravity, and on the floor into its landing sequence. The landing frame goes
// on to the animation step (the sequence set directly has no start event).
void AirFallInto(Hestra& f, int16_t landing) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return;
    f.SetSequence(landing);
    f.airActionCount = 0;
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

// 404, 406 in the air: land into sequence 1, which ends the move into a fall when reached by
// itself.
void UpdateAirShot(Hestra& f, const Volley& v) {
    if (f.sequenceIndex == 1)
        f.CheckGroundLost();
    else
        AirFallInto(f, 1);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(v.sequence, v.frame))
        Fire(f, v);
}

void PayOrder(Hestra& f) {
    f.ConsumeSpirit(kShotCost, kOrderDelay);
    f.AddCardGaugeScaled(kShotGauge);
}

// 410..412 on the floor.
void UpdateGroundOrder(Hestra& f) {
    f.CheckGroundLost();
    const bool held = f.action == 411 && f.sequenceIndex == 1 && f.sequenceElapsed >= 15;
    if (held) {
        f.NextSequence();
    } else if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    const int16_t order = static_cast<int16_t>(f.action - 409);
    const bool now = f.action == 410 ? f.SequenceBegins(1) : f.FrameBegins(0, 5);
    if (now) {
        f.OrderCompanion(order);
        PayOrder(f);
    }
}

// 414..416 in the air: land into the last sequence, which ends the move into a fall.
void UpdateAirOrder(Hestra& f) {
    const int16_t landing = f.action == 415 ? 3 : 4;
    if (f.sequenceIndex == landing)
        f.CheckGroundLost();
    else
        AirFallInto(f, landing);
    WatchRelease(f, kButtonC);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(landing)) {
        f.SetAction(kActionFall);
        return;
    }
    const int16_t order = static_cast<int16_t>(f.action - 413);
    const bool now = f.action == 415 ? f.FrameBegins(0, 4) : f.SequenceBegins(1);
    if (now) {
        f.OrderCompanion(order);
        PayOrder(f);
    }
    if (f.SequenceBegins(static_cast<int16_t>(landing - 1)))
        f.ay = 0.6f;
}

// 408: the B dash attack.
void UpdateDashThrust(Hestra& f) {
    f.CheckGroundLost();
    f.vx = std::max(0.0f, f.vx - 0.75f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(4))
        f.vx = 25.5f;
    if (f.FrameBegins(5))
        f.PlaySE(29);
}

// 418: the C dash attack.
void UpdateDashSweep(Hestra& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 8)
        f.SlowBy(1.0f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(6))
        f.PlaySE(29);
}

}  // namespace

void Hestra::OrderCompanion(int16_t order) {
    companionBusy = 1;
    companionOrder = order;
}

void Hestra::UpdateShotNormal() {
    for (const Volley& v : kVolleys) {
        if (v.action != action)
            continue;
        if (action <= 402)
            UpdateGroundShot(*this, v);
        else
            UpdateAirShot(*this, v);
        return;
    }
    switch (action) {
        case 408:
            UpdateDashThrust(*this);
            return;
        case 410:
        case 411:
        case 412:
            UpdateGroundOrder(*this);
            return;
        case 414:
        case 415:
        case 416:
            UpdateAirOrder(*this);
            return;
        case 418:
            UpdateDashSweep(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
