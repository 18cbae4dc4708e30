// Lirrow's knife volleys of button B (400, 401, 402, 404, 406), knife throws of button C (410,
// 411, 412, 414, 415, 416) and the dash attacks 408 and 418.
//
// Fields: actionCounters[0] the fire state, [1] the fire clock, [2] the volley count;
// actionValues[2] the aim and [0] the knife angle step; actionFlags[0] the hold flag (the button
// still held). Knives are objects 800 (volleys), 801 (fans) and 803 (bouncing streams).
#include <algorithm>
#include <cstdlib>

#include "engine/util/math.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_ids.h"

namespace {

constexpr int16_t kVolleyKnife = 800;
constexpr int16_t kFanKnife = 801;
constexpr int16_t kBouncingKnife = 803;
constexpr int32_t kSoundVolley = 0;
constexpr int32_t kSoundStreamKnife = 1;
constexpr int32_t kSoundFan = 2;
constexpr int16_t kNoFrame = -1;

int16_t& FireState(Lirrow& f) {
    return f.actionCounters[0];
}
int16_t& FireClock(Lirrow& f) {
    return f.actionCounters[1];
}
int16_t& VolleyCount(Lirrow& f) {
    return f.actionCounters[2];
}
float& Aim(Lirrow& f) {
    return f.actionValues[2];
}
float& AngleStep(Lirrow& f) {
    return f.actionValues[0];
}

// A knife at angle a on the circle of radius r around (px, py), in the facing.
void KnifeOnCircle(Lirrow& f, int16_t knife, float a, float r, float px, float py, float speed, float p2) {
    const float atX = px + CosDeg(-a) * r * static_cast<float>(f.direction);
    const float atY = py + SinDeg(-a) * r;
    f.SpawnObject(knife, atX, atY, f.direction, 1, a, speed, p2);
}

// The held button's flash at (x + dx in the facing, y + dy).
void HeldFlash(Lirrow& f, float dx, float dy) {
    f.SpawnEffect(kHeldFlash, f.AheadX(dx), f.y + dy, f.direction, 1);
}

// The frame of an air attack: it falls, checks the ground in its landing sequence 2, and lands
// into that sequence before it. False when it landed (nothing more this frame).
bool AirThrowFrame(Lirrow& f) {
    f.Fall();
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (f.sequenceIndex < 2 && f.HasLanded()) {
        f.SetSequence(2);
        f.airActionCount = 0;
        f.LandOnFloor();
        return false;
    }
    return true;
}

// ---- Knife volleys of B ----

struct Motion {
    float vx;
    float vy;
    float gravity;
};
constexpr Motion kNoMotion = {0.0f, 0.0f, -1.0f};

struct Volley {
    int16_t action;
    int16_t fireFrame;      // of sequence 0
    int16_t heldFireFrame;  // of sequence 1; kNoFrame without a held version
    int16_t holdFrame;      // of sequence 0
    bool aims;
    float aimMin;
    float aimMax;
    float angleBase;  // the fan: (aim +) base + perVolley v + k, k = 0, 5, 10
    float perVolley;
    float radius;
    float centreX;  // ahead of her
    float centreY;
    int16_t limit;  // volleys on sequence 0
    int16_t heldLimit;
    Motion motion;
    Motion heldMotion;
    float flashX;
    float flashY;
    bool air;
};

// clang-format off
constexpr Volley kVolleys[] = {
    // action fire held  hold aims  min     max     base    perV   r      cx     cy      lim held motion                 held motion              flash          air
    {400,    6,   3,     4,   true,  -20.0f, 20.0f,  -9.0f,  2.0f,  40.0f, 0.0f,  125.0f, 5,  7,   kNoMotion,              kNoMotion,               -40.0f, 136.0f, false},
    {401,    6,   3,     4,   true,  -40.0f, -20.0f, -9.0f,  2.0f,  40.0f, 0.0f,  125.0f, 5,  7,   kNoMotion,              kNoMotion,               -40.0f, 136.0f, false},
    {402,    5,   kNoFrame, kNoFrame, false, 0.0f, 0.0f, -50.0f, -6.0f, 70.0f, 50.0f, 75.0f, 5,  0,   kNoMotion,              kNoMotion,               0.0f,   0.0f,   false},
    {404,    5,   2,     4,   true,  -20.0f, 20.0f,  -1.0f,  -2.0f, 80.0f, 0.0f,  100.0f, 5,  7,   {-6.0f, 9.0f, 0.7f},    {-6.0f, 9.0f, 0.7f},     30.0f,  130.0f, true},
    {406,    5,   2,     4,   true,  40.0f,  60.0f,  -1.0f,  -2.0f, 80.0f, 0.0f,  100.0f, 5,  7,   {-6.0f, 9.0f, 0.7f},    {-4.0f, 12.0f, 0.7f},    30.0f,  130.0f, true},
};
// clang-format on

const Volley* FindVolley(int16_t action) {
    for (const Volley& volley : kVolleys)
        if (volley.action == action)
            return &volley;
    return nullptr;
}

void ThrowVolley(Lirrow& f, const Volley& volley) {
    f.hitResult = 1;
    const float v = static_cast<float>(VolleyCount(f));
    const float base = (volley.aims ? Aim(f) : 0.0f) + volley.angleBase + volley.perVolley * v;
    for (const float k : {0.0f, 5.0f, 10.0f})
        KnifeOnCircle(f, kVolleyKnife, base + k, volley.radius, f.AheadX(volley.centreX), f.y + volley.centreY, 5.0f,
                      0.0f);
    f.AddCardGaugeScaled(10);
    f.PlayCharacterSE(kSoundVolley);
    ++VolleyCount(f);
}

// Aims (when the member aims), sets its motion and opens fire, paying one orb.
void OpenFire(Lirrow& f, const Volley& volley, const Motion& motion) {
    if (motion.gravity >= 0.0f) {
        f.vx = motion.vx;
        f.vy = motion.vy;
        f.ay = motion.gravity;
    }
    if (volley.aims) {
        f.AimAtOpponent(volley.aimMax, volley.aimMin);
        Aim(f) = f.aimAngle;
    }
    FireState(f) = 1;
    f.ConsumeSpirit(200, 45);
}

// The end of a volley: its own entry into a later sequence.
void EndVolley(Lirrow& f, const Volley& volley) {
    if (volley.air)
        f.SetAction(kActionFall);
    else
        f.SetAction(volley.action == 402 ? kActionCrouching : kActionStand);
}

void UpdateVolley(Lirrow& f, const Volley& volley) {
    // 1.
    if (f.buttons[kButtonB] == 0)
        f.actionFlags[0] = 0;
    if (volley.air) {
        if (!AirThrowFrame(f))
            return;
    } else {
        f.CheckGroundLost();
    }
    // 2.
    if (FireState(f) == 1) {
        const int16_t limit = f.sequenceIndex == 0 ? volley.limit : f.sequenceIndex == 1 ? volley.heldLimit : 0;
        if (FireClock(f) % 3 == 0 && VolleyCount(f) < limit)
            ThrowVolley(f, volley);
        ++FireClock(f);
    }
    // 3.
    if (f.StepAnimation()) {
        f.SetAction(volley.action == 402 ? kActionCrouching : kActionStand);
        return;
    }
    // 4.
    if (f.SequenceBegins(1) || (volley.air && f.SequenceBegins(2))) {
        EndVolley(f, volley);
        return;
    }
    // 5.
    if (volley.holdFrame != kNoFrame && f.FrameBegins(0, volley.holdFrame) && f.actionFlags[0] != 0) {
        f.NextSequence();
        HeldFlash(f, volley.flashX, volley.flashY);
    }
    // 6.
    if (f.FrameBegins(0, volley.fireFrame))
        OpenFire(f, volley, volley.motion);
    else if (volley.heldFireFrame != kNoFrame && f.FrameBegins(1, volley.heldFireFrame))
        OpenFire(f, volley, volley.heldMotion);
}

// ---- Knife throws of C ----

// Sound, one orb, the hit result that lets the throw be cancelled, the card gauge.
void FireThrow(Lirrow& f, int32_t sound) {
    f.PlayCharacterSE(sound);
    f.ConsumeSpirit(200, 60);
    f.hitResult = 1;
    f.AddCardGaugeScaled(50);
}

// 410, 414: seven bouncing knives, one every second frame of the fire state.
void UpdateStream(Lirrow& f) {
    const bool air = f.action == 414;
    if (f.buttons[kButtonC] == 0)
        f.actionFlags[0] = 0;
    if (air) {
        if (!AirThrowFrame(f))
            return;
    } else {
        f.CheckGroundLost();
    }
    if (f.sequenceIndex == 0 && FireState(f) >= 1) {
        if (FireState(f) % 2 == 1 && FireState(f) < 14) {
            AngleStep(f) += 3.0f;
            f.PlayCharacterSE(kSoundStreamKnife);
            if (air)
                KnifeOnCircle(f, kBouncingKnife, AngleStep(f) + 5.0f, 80.0f, f.x, f.y + 100.0f, 20.0f, 3.0f);
            else
                KnifeOnCircle(f, kBouncingKnife, 30.0f - AngleStep(f), 80.0f, f.AheadX(20.0f), f.y + 100.0f, 20.0f,
                              0.0f);
        }
        ++FireState(f);
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1) || (air && f.SequenceBegins(2))) {
        f.SetAction(air ? kActionFall : kActionStand);
        return;
    }
    if (f.FrameBegins(0, air ? 5 : 4)) {
        FireState(f) = 1;
        f.ConsumeSpirit(200, 60);
        f.hitResult = 1;
        f.AddCardGaugeScaled(50);
    }
    if (air && f.FrameBegins(0, 7))
        f.ay = 0.5f;
}

// 411, 412, 415, 416: a fan of knives 801, i counting from 0.
struct Fan {
    int16_t action;
    int16_t holdFrame;  // of sequence 0; kNoFrame without a held version
    int16_t fireFrame;
    int16_t heldFireFrame;  // of sequence 1
    bool air;
};
constexpr Fan kFans[] = {
    {411, 5, 7, 7, false},
    {412, kNoFrame, 5, kNoFrame, false},
    {415, 4, 5, 2, true},
    {416, 4, 6, 2, true},
};

const Fan* FindFan(int16_t action) {
    for (const Fan& fan : kFans)
        if (fan.action == action)
            return &fan;
    return nullptr;
}

float Spread(int i, int middle, float base, float step) {
    return base - step * static_cast<float>(std::abs(middle - i));
}

void ThrowFan(Lirrow& f, bool held) {
    FireThrow(f, kSoundFan);
    const int count = held ? 7 : 5;
    const float dir = static_cast<float>(f.direction);
    for (int i = 0; i < count; ++i) {
        const float fi = static_cast<float>(i);
        const float tapSpeed = Spread(i, 2, 30.0f, 2.0f);
        switch (f.action) {
            case 411:
                if (held)
                    f.SpawnObject(kFanKnife, f.AheadX(77.0f), f.y + 25.0f + 15.0f * fi, f.direction, 1, 3.0f - fi,
                                  Spread(i, 3, 35.0f, 1.0f), 0.0f);
                else
                    f.SpawnObject(kFanKnife, f.AheadX(77.0f), f.y + 40.0f + 20.0f * fi, f.direction, 1, 2.0f - fi,
                                  tapSpeed, 0.0f);
                break;
            case 412:
                KnifeOnCircle(f, kFanKnife, -25.0f - 3.0f * fi, 100.0f, f.AheadX(-37.0f), f.y + 35.0f, tapSpeed, 0.0f);
                break;
            case 415:
                if (held)
                    f.SpawnObject(kFanKnife, f.AheadX(80.0f), f.y + 60.0f + 20.0f * fi, f.direction, 1, 3.0f - fi,
                                  Spread(i, 3, 35.0f, 1.0f), 0.0f);
                else
                    f.SpawnObject(kFanKnife, f.AheadX(80.0f), f.y + 60.0f + 20.0f * fi, f.direction, 1, 2.0f - fi,
                                  tapSpeed, 0.0f);
                break;
            case 416:
                f.SpawnObject(kFanKnife, f.x + (20.0f * fi + 10.0f) * dir, f.y + 30.0f + 6.0f * fi, f.direction, 1,
                              60.0f - 2.0f * fi, tapSpeed, 0.0f);
                break;
            default:
                break;
        }
    }
    if (f.action == 416) {
        f.vx = -5.0f;
        f.vy = 10.0f;
        f.ay = 0.5f;
    }
}

void UpdateFan(Lirrow& f, const Fan& fan) {
    if (f.buttons[kButtonC] == 0)
        f.actionFlags[0] = 0;
    if (fan.air) {
        if (!AirThrowFrame(f))
            return;
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimation()) {
        f.SetAction(fan.action == 412 ? kActionCrouching : kActionStand);
        return;
    }
    if (f.SequenceBegins(1) || (fan.air && f.SequenceBegins(2))) {
        f.SetAction(fan.air ? kActionFall : fan.action == 412 ? kActionCrouching : kActionStand);
        return;
    }
    if (fan.holdFrame != kNoFrame && f.FrameBegins(0, fan.holdFrame) && f.actionFlags[0] != 0) {
        f.NextSequence();
        HeldFlash(f, -6.0f, 203.0f);
    }
    if (f.FrameBegins(0, fan.fireFrame))
        ThrowFan(f, false);
    else if (fan.heldFireFrame != kNoFrame && f.FrameBegins(1, fan.heldFireFrame))
        ThrowFan(f, true);
    if (f.action == 415 && (f.FrameBegins(0, 7) || f.FrameBegins(1, 4)))
        f.ay = 0.5f;
}

// ---- Dash attacks ----

void UpdateDashVolley(Lirrow& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 4)
        f.SlowBy(0.5f);
    if (f.hitResult != 0)
        f.actionCounters[0] = 1;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 2))
        f.PlaySE(29);
    if (f.FrameBegins(0, 4) || f.FrameBegins(0, 5)) {
        f.hitResult = 0;
        f.knifeLaunchFlag = 1;
    }
    if (f.FrameBegins(0, 6) && f.actionCounters[0] == 1)
        f.hitResult = 1;
}

void UpdateDashSlash(Lirrow& f) {
    f.CheckGroundLost();
    if (f.frameIndex <= 4)
        f.SlowBy(0.5f);
    else if (f.frameIndex >= 7)
        f.SlowBy(0.75f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4)) {
        f.PlaySE(29);
        f.vx = 20.0f;
        f.dashMomentum = 0;
        f.knifeLaunchFlag = 1;
    }
    if (f.FrameBegins(0, 5))
        f.knifeLaunchFlag = 1;
}

}  // namespace

void Lirrow::UpdateShotNormal() {
    if (const Volley* volley = FindVolley(action)) {
        UpdateVolley(*this, *volley);
        return;
    }
    if (const Fan* fan = FindFan(action)) {
        UpdateFan(*this, *fan);
        return;
    }
    switch (action) {
        case 410:
        case 414:
            UpdateStream(*this);
            return;
        case 408:
            UpdateDashVolley(*this);
            return;
        case 418:
            UpdateDashSlash(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
