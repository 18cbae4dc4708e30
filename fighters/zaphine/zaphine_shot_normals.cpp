// Zaphine's B and C normals: the bullet volleys of B (400 standing, 401 forward, 402 down, 404 and
// 406 in the air) and the homing shots of C (410 standing, 412 down, 414 and 416 in the air). All
// but 402 and 412 charge on their button: still held at the charge frame, they skip the rest of
// sequence 0 into the stronger sequence 1; let go before it, sequence 0 plays out and the move
// ends as it would enter sequence 1.
//
// Fields: actionFlags[0] the held button; aimAngle the aim of the running move.
#include <cstdint>

#include "fighters/zaphine/zaphine.h"
#include "fighters/zaphine/zaphine_commands.h"
#include "fighters/zaphine/zaphine_effect_ids.h"

namespace {

constexpr int16_t kBullet = 800;
constexpr int16_t kHomingShot = 801;
constexpr int32_t kOwnSoundVolley = 0;
constexpr int32_t kOwnSoundShot = 1;
constexpr int16_t kShotCost = 200;
constexpr int16_t kVolleyDelay = 45;
constexpr int16_t kShotDelay = 60;

struct Point {
    float dx;
    float dy;
};

// A volley: n bullets 800 at the point, bullet i at a random angle within r of the aim and at
// speed i + s.
struct Volley {
    int n;
    uint32_t r;
    float s;
};

// The aim's range and the muzzle of each volley move; the short and the charged volley.
struct VolleyMove {
    int16_t action;
    float minAim;
    float maxAim;
    Point muzzle;
};
constexpr VolleyMove kVolleyMoves[] = {
    {400, -5.0f, 5.0f, {70.0f, 108.0f}},  {401, -65.0f, -25.0f, {60.0f, 162.0f}}, {402, -55.0f, -45.0f, {30.0f, 135.0f}},
    {404, -5.0f, 5.0f, {43.0f, 112.0f}},  {406, 35.0f, 45.0f, {37.0f, 86.0f}},
};
constexpr Volley kShortVolley = {6, 20, 15.0f};
constexpr Volley kChargedVolley = {10, 20, 25.0f};
constexpr Volley kLowVolley = {8, 30, 10.0f};

const VolleyMove& VolleyOf(int16_t action) {
    for (const VolleyMove& move : kVolleyMoves)
        if (move.action == action)
            return move;
    return kVolleyMoves[0];
}

// A charge button let go clears the charge.
void ChargeOn(Zaphine& f, int button) {
    if (f.buttons[button] == 0)
        f.actionFlags[0] = 0;
}

// The charge frame: still held, the charge flash at the point and the charged sequence 1. True
// when it charged (the frame ends).
bool Charge(Zaphine& f, Point at) {
    if (f.actionFlags[0] != 1)
        return false;
    f.SpawnEffect(kChargeEffect, f.AheadX(at.dx), f.y + at.dy, f.direction, 1);
    f.NextSequence();
    return true;
}

void FireVolley(Zaphine& f, const VolleyMove& move, const Volley& volley) {
    f.AimAtOpponent(move.maxAim, move.minAim);
    f.hitResult = 1;
    f.ConsumeSpirit(kShotCost, kVolleyDelay);
    f.AddCardGaugeScaled(30);
    f.PlayCharacterSE(kOwnSoundVolley);
    const float half = static_cast<float>(volley.r / 2);
    for (int i = 0; i < volley.n; ++i) {
        const float angle = static_cast<float>(RandomSigned(volley.r)) + f.aimAngle - half;
        f.SpawnObject(kBullet, f.AheadX(move.muzzle.dx), f.y + move.muzzle.dy, f.direction, 1, angle,
                      static_cast<float>(i) + volley.s, 0.0f);
    }
}

// A homing shot 801 [p0, p1, p2] at the point; the first of a sequence also pays.
void FireShot(Zaphine& f, Point at, float p0, float p1, float p2, bool first) {
    f.SpawnObject(kHomingShot, f.AheadX(at.dx), f.y + at.dy, f.direction, 1, p0, p1, p2);
    f.PlayCharacterSE(kOwnSoundShot);
    if (!first)
        return;
    f.hitResult = 1;
    f.ConsumeSpirit(kShotCost, kShotDelay);
    f.AddCardGaugeScaled(50);
}

// The air moves fall under their own gravity and land into their sequence 2 (the frame goes on).
void AirFrame(Zaphine& f, bool clearsAirMoves) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (f.sequenceIndex == 0 || f.sequenceIndex == 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(2);
            if (clearsAirMoves)
                f.airActionCount = 0;
            f.y = f.GetFloorHeight();
            f.ClearMotion();
        }
    }
}

// The end of the air moves: sequence 0 or 1 played out in the air is a fall, the landing pose
// played out a stand. True when the move ended.
bool AirStep(Zaphine& f) {
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return true;
    }
    if (f.SequenceBegins(1) || f.SequenceBegins(2)) {
        f.SetAction(kActionFall);
        return true;
    }
    return false;
}

// 400, 401
void UpdateGroundVolley(Zaphine& f) {
    const VolleyMove& move = VolleyOf(f.action);
    f.CheckGroundLost();
    ChargeOn(f, kButtonB);
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 2) && Charge(f, {-22.0f, 96.0f}))
        return;
    if (f.FrameBegins(0, 5))
        FireVolley(f, move, kShortVolley);
    if (f.FrameBegins(1, 4))
        FireVolley(f, move, kChargedVolley);
}

void UpdateLowVolley(Zaphine& f) {
    f.CheckGroundLost();
    if (f.StepAnimation()) {
        f.SetAction(kActionCrouching);
        return;
    }
    if (f.FrameBegins(4))
        FireVolley(f, VolleyOf(402), kLowVolley);
}

// 404, 406: each volley kicks her up and back.
void UpdateAirVolley(Zaphine& f) {
    const VolleyMove& move = VolleyOf(f.action);
    AirFrame(f, true);
    ChargeOn(f, kButtonB);
    if (AirStep(f))
        return;
    if (f.FrameBegins(0, 3) && Charge(f, {-22.0f, 96.0f}))
        return;
    const bool shortVolley = f.FrameBegins(0, 4);
    if (shortVolley || f.FrameBegins(1, 2)) {
        f.vx = -4.0f;
        f.vy = 9.0f;
        f.ay = 0.65f;
        FireVolley(f, move, shortVolley ? kShortVolley : kChargedVolley);
    }
}

constexpr Point kShotMuzzle = {36.0f, 102.0f};

// The shots of 410 and 414: one in sequence 0, three in the charged sequence 1.
void FireCShots(Zaphine& f) {
    if (f.FrameBegins(0, 5))
        FireShot(f, kShotMuzzle, 0.0f, 12.0f, 0.0f, true);
    if (f.FrameBegins(1, 3))
        FireShot(f, kShotMuzzle, 0.0f, 12.0f, 2.0f, true);
    if (f.FrameBegins(1, 5))
        FireShot(f, kShotMuzzle, 20.0f, 12.0f, 2.0f, false);
    if (f.FrameBegins(1, 7))
        FireShot(f, kShotMuzzle, -20.0f, 12.0f, 2.0f, false);
}

void UpdateGroundShot(Zaphine& f) {
    f.CheckGroundLost();
    ChargeOn(f, kButtonC);
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3) && Charge(f, {5.0f, 107.0f}))
        return;
    FireCShots(f);
}

void UpdateLowShot(Zaphine& f) {
    f.CheckGroundLost();
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4))
        FireShot(f, {83.0f, 180.0f}, -70.0f, 12.0f, 0.0f, true);
}

void UpdateAirShot(Zaphine& f) {
    AirFrame(f, false);
    if (f.sequenceIndex < 2)
        ChargeOn(f, kButtonC);
    if (AirStep(f))
        return;
    if (f.FrameBegins(0, 3) && Charge(f, {5.0f, 107.0f}))
        return;
    FireCShots(f);
    if (f.FrameBegins(0, 12) || f.FrameBegins(1, 10))
        f.ay = 0.5f;
}

// 416: the shots fly up and back while she hops back.
void UpdateAirDownShot(Zaphine& f) {
    AirFrame(f, false);
    if (f.sequenceIndex < 2)
        ChargeOn(f, kButtonC);
    if (AirStep(f))
        return;
    if (f.FrameBegins(0, 2) && Charge(f, {-50.0f, 100.0f}))
        return;
    const bool shortShot = f.FrameBegins(0, 5);
    if (!shortShot && !f.FrameBegins(1, 3))
        return;
    f.PlayCharacterSE(kOwnSoundShot);
    f.vx = -4.0f;
    f.vy = 8.0f;
    f.ay = 0.5f;
    constexpr Point kDownMuzzle = {30.0f, 60.0f};
    if (shortShot)
        f.SpawnObject(kHomingShot, f.AheadX(kDownMuzzle.dx), f.y + kDownMuzzle.dy, f.direction, 1, 60.0f, 17.5f, 0.0f);
    f.hitResult = 1;
    f.ConsumeSpirit(kShotCost, kShotDelay);
    f.AddCardGaugeScaled(50);
    if (shortShot)
        return;
    for (float angle : {60.0f, 80.0f, 40.0f})
        f.SpawnObject(kHomingShot, f.AheadX(kDownMuzzle.dx), f.y + kDownMuzzle.dy, f.direction, 1, angle, 12.0f, 2.0f);
}

}  // namespace

void Zaphine::UpdateShotNormal() {
    switch (action) {
        case 400:
        case 401:
            UpdateGroundVolley(*this);
            return;
        case 402:
            UpdateLowVolley(*this);
            return;
        case 404:
        case 406:
            UpdateAirVolley(*this);
            return;
        case 410:
            UpdateGroundShot(*this);
            return;
        case 412:
            UpdateLowShot(*this);
            return;
        case 414:
            UpdateAirShot(*this);
            return;
        case 416:
            UpdateAirDownShot(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
