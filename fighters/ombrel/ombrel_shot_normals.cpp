// Ombrel's spirit attacks, each paying 200 spirit: the B volleys 400 (ground), 404 and 406 (air)
// of bullets 800 fanned toward the opponent, the B spread 402, the C streams 410, 414 and 416 of
// shots 801, the heavy C shot 411 / 415 (a large homing orb) and the leaping C ring 412. Held
// through frame 5, the volleys and streams take their long form (sequence 1).
//
// Fields: the B volleys: actionCounters[0] 0 before the fire, then 1 plus the frames since, [1]
// the volleys fired, [2] the aim (degrees, -20..20); the C streams and the spread: [0] 1 once
// fired, [1] the frames since, [2] the shots or steps done; actionFlags[0] the button still held.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_ids.h"

namespace {

constexpr int16_t kShot = 801;
constexpr int16_t kShotCost = 200;
constexpr int16_t kBulletDelay = 45;
constexpr int16_t kShotDelay = 60;

void TrackHeld(Ombrel& f, int button) {
    if (f.buttons[button] == 0)
        f.actionFlags[0] = 0;
}

// The aim at the opponent, whole degrees in the bullets' convention (positive downward), within
// -20..20.
void Aim(Ombrel& f) {
    if (f.target == nullptr)
        return;
    const float along = static_cast<float>(f.direction) * (f.target->x - f.x);
    const int32_t angle = TruncToInt(-Atan2Deg(f.target->y - f.y, along));
    f.actionCounters[2] = static_cast<int16_t>(std::clamp(angle, -20, 20));
}

void Fire(Ombrel& f, int16_t delay) {
    f.actionCounters[0] = 1;
    f.ConsumeSpirit(kShotCost, delay);
}

// 0:5 decides the form: a button still held takes the long form of sequence 1.
bool ChooseForm(Ombrel& f, float chargeHeight) {
    if (!f.FrameBegins(0, 5) || f.actionFlags[0] != 1)
        return false;
    f.SpawnEffect(kChargeEffect, f.x, f.y + chargeHeight, f.direction, 1);
    f.NextSequence();
    return true;
}

// The volleys of 400, 404, 406: one every 10 frames after the fire, three in the short form and
// four in the long one, each a fan of five bullets and a slower sixth.
void VolleyRule(Ombrel& f) {
    if (f.actionCounters[0] < 1)
        return;
    ++f.actionCounters[0];
    const bool shortForm = f.sequenceIndex == 0;
    const int16_t volleys = shortForm ? 3 : 4;
    if (f.actionCounters[0] % 10 != 1 || f.actionCounters[1] >= volleys)
        return;
    f.hitResult = 1;
    f.AddCardGaugeScaled(10);
    const int32_t n = f.actionCounters[1];
    const int32_t spread = 5 * (shortForm ? n + 3 : n + 2);
    const float atX = f.AheadX(60.0f);
    const float atY = f.y + 160.0f;
    float angle = 0.0f;
    for (int32_t i = 0; i < 5; ++i) {
        angle = static_cast<float>(f.actionCounters[2] + spread * (i - 2));
        f.SpawnObject(kBullet, atX, atY, f.direction, 1, angle, 1.0f, static_cast<float>(n));
    }
    f.SpawnObject(kBullet, atX, atY, f.direction, 1, angle, 1.0f, static_cast<float>(n + 16));
    f.PlayCharacterSE(1);
    ++f.actionCounters[1];
}

// The streams of 410, 414, 416: a shot every 5 frames (six at most) in the short form, every 3
// (ten at most) in the long one.
void StreamRule(Ombrel& f) {
    if (f.actionCounters[0] != 1)
        return;
    // The frames are counted in every sequence; only the two forms fire.
    const int16_t s = f.sequenceIndex;
    const bool due = (s == 0 && f.actionCounters[1] % 5 == 0 && f.actionCounters[2] <= 5) ||
                     (s == 1 && f.actionCounters[1] % 3 == 0 && f.actionCounters[2] <= 9);
    if (due) {
        f.PlayCharacterSE(2);
        f.hitResult = 1;
        f.AddCardGaugeScaled(10);
        const float step = 10.0f * static_cast<float>(f.actionCounters[2]);
        const float angle = f.action == 416 ? 120.0f + step : (s == 0 ? -135.0f : -125.0f) - step;
        const float atX = f.AheadX(57.0f);
        const float atY = f.y + 200.0f;
        f.SpawnObject(kShot, atX, atY, f.direction, 1, angle, 8.0f, 1.0f);
        f.SpawnObject(kShot, atX, atY, f.direction, 1, 0.0f, 0.0f, 0.0f);
        ++f.actionCounters[2];
    }
    ++f.actionCounters[1];
}

// The spread of 402: four steps, 3 frames apart, of three aimed and four random bullets.
void SpreadRule(Ombrel& f) {
    if (f.actionCounters[0] != 1)
        return;
    const int16_t s = f.actionCounters[2];
    if (f.actionCounters[1] % 3 == 0 && s < 4) {
        const float atY = f.y + 50.0f + 150.0f * SinDeg(20.0f * static_cast<float>(s));
        for (int32_t k = 0; k <= 20; k += 10)
            f.SpawnObject(kBullet, f.x, atY, f.direction, 1, -20.0f * static_cast<float>(s),
                          static_cast<float>(k + 10), static_cast<float>(s + 12));
        for (int i = 0; i < 4; ++i) {
            const auto angle = static_cast<float>(RandomInt(360));
            const float speed = static_cast<float>(RandomInt(50)) * 0.1f + 5.0f;
            f.SpawnObject(kBullet, f.x, atY, f.direction, 1, angle, speed, static_cast<float>(s + 4));
        }
        ++f.actionCounters[2];
    }
    ++f.actionCounters[1];
}

// The heavy shot of 411 and 415: the large orb and its muzzle puff.
void HeavyShot(Ombrel& f) {
    f.AddCardGaugeScaled(50);
    f.PlayCharacterSE(3);
    f.hitResult = 1;
    f.ConsumeSpirit(kShotCost, kShotDelay);
    const float atX = f.AheadX(120.0f);
    const float atY = f.y + 150.0f;
    f.SpawnObject(kShot, atX, atY, f.direction, 1, 0.0f, 15.0f, 3.0f);
    f.SpawnObject(kShot, atX, atY, f.direction, 1, 0.0f, 0.0f, 0.0f);
}

// The ring of 412: six shots on a circle of radius 100, each with a puff ahead of her.
void Ring(Ombrel& f) {
    for (int32_t k = 0; k < 6; ++k) {
        const auto angle = static_cast<float>(60 * k);
        f.SpawnObject(kShot, f.AheadX(100.0f * CosDeg(angle)), f.y + 100.0f + 100.0f * SinDeg(angle), f.direction, 1,
                      angle, 6.0f, 1.0f);
        f.SpawnObject(kShot, f.AheadX(100.0f), f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
}

// An air attack in sequence 0 or 1 that lands plays sequence 2 on the floor.
bool LandInto2(Ombrel& f) {
    if (f.sequenceIndex > 1 || !f.HasLanded())
        return false;
    f.SetSequence(2);
    f.airActionCount = 0;
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    return true;
}

// 400
void UpdateGroundVolley(Ombrel& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex <= 1)
        TrackHeld(f, kButtonB);
    VolleyRule(f);
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (ChooseForm(f, 150.0f))
        return;
    if (f.FrameBegins(0, 6) || f.FrameBegins(1, 2)) {
        Aim(f);
        Fire(f, kBulletDelay);
    }
}

// 404, 406
void UpdateAirVolley(Ombrel& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    TrackHeld(f, kButtonB);
    f.vy -= f.ay;
    if (f.sequenceIndex <= 1 && f.HasLanded()) {
        f.actionCounters[0] = 0;
        LandInto2(f);
        return;
    }
    VolleyRule(f);
    if (f.AirMoveEnded() || ChooseForm(f, 150.0f))
        return;
    if (f.FrameBegins(0, 6) || f.FrameBegins(1, 2)) {
        Aim(f);
        Fire(f, kBulletDelay);
    }
    if (f.FrameBegins(0, 14) || f.FrameBegins(1, 12))
        f.ay = 0.6f;
}

// 402
void UpdateSpread(Ombrel& f) {
    if (f.frameIndex < 2 || f.frameIndex >= 7)
        f.CheckGroundLost();
    if (f.vx < 0.0f)
        f.vx = std::min(0.0f, f.vx + 0.75f);
    SpreadRule(f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(2))
        f.vx = -15.0f;
    if (f.FrameBegins(3)) {
        f.hitResult = 1;
        f.ConsumeSpirit(kShotCost, kBulletDelay);
        f.AddCardGaugeScaled(50);
        f.actionCounters[0] = 1;
        f.PlayCharacterSE(1);
    }
}

// 410
void UpdateGroundStream(Ombrel& f) {
    f.CheckGroundLost();
    TrackHeld(f, kButtonC);
    StreamRule(f);
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (ChooseForm(f, 155.0f))
        return;
    if (f.FrameBegins(0, 7) || f.FrameBegins(1, 3))
        Fire(f, kShotDelay);
}

// 414, 416
void UpdateAirStream(Ombrel& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    f.vy -= f.ay;
    if (f.sequenceIndex <= 1 && f.HasLanded()) {
        f.ay = 0.0f;
        LandInto2(f);
        return;
    }
    TrackHeld(f, kButtonC);
    StreamRule(f);
    if (f.AirMoveEnded() || ChooseForm(f, 155.0f))
        return;
    if (f.FrameBegins(0, 7) || f.FrameBegins(1, 3)) {
        Fire(f, kShotDelay);
        if (f.action == 416)
            f.AddCardGaugeScaled(30);
    }
    if (f.FrameBegins(0, 15) || f.FrameBegins(1, 13))
        f.ay = 0.5f;
}

// 411
void UpdateHeavyShot(Ombrel& f) {
    f.CheckGroundLost();
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 6))
        HeavyShot(f);
}

// 415
void UpdateAirHeavyShot(Ombrel& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    f.vy -= f.ay;
    if (f.sequenceIndex <= 1 && f.HasLanded()) {
        f.ay = 0.0f;
        LandInto2(f);
        return;
    }
    if (f.AirMoveEnded(false))
        return;
    if (f.FrameBegins(0, 6))
        HeavyShot(f);
    if (f.FrameBegins(0, 15))
        f.ay = 0.5f;
}

// 412: a leap, the ring at its top, and the landing of sequence 5.
void UpdateRingLeap(Ombrel& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 5)
        f.CheckGroundLost();
    if (s >= 1 && s <= 4) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(5);
            return;
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.vy = 10.0f;
        f.ay = 0.3f;
    }
    if (f.SequenceBegins(2)) {
        Ring(f);
        f.vy *= 0.25f;
        f.ConsumeSpirit(kShotCost, kShotDelay);
        f.AddCardGaugeScaled(30);
        f.PlayCharacterSE(3);
        f.ay = 0.0f;
        f.hitResult = 1;
    }
    if (f.SequenceBegins(3))
        f.ay = 0.3f;
}

}  // namespace

void Ombrel::UpdateShotNormal() {
    switch (action) {
        case 400:
            UpdateGroundVolley(*this);
            return;
        case 402:
            UpdateSpread(*this);
            return;
        case 404:
        case 406:
            UpdateAirVolley(*this);
            return;
        case 410:
            UpdateGroundStream(*this);
            return;
        case 411:
            UpdateHeavyShot(*this);
            return;
        case 412:
            UpdateRingLeap(*this);
            return;
        case 414:
        case 416:
            UpdateAirStream(*this);
            return;
        case 415:
            UpdateAirHeavyShot(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
