// Gessamy's B and C normals. The B ones fire volleys of bullets 800: up to five volleys of three
// (five after the held skip of 400 and 404) aimed at the opponent, from her hand (400, and from
// the air 404), or rising from under the floor (402) or falling from her (406); the first volley
// pays. The C ones throw a spread of bullets 801 once, from ahead of her (410 turning up and down,
// 411 splitting both ways, 412 straight along the floor one after another, and from the air 414,
// 415 and 416 turned downward) and pay at the throw.
//
// Fields: actionFlags[0] B held since the start; actionCounters[0] 1 while firing, [1] the frames
// since the firing key, [2] the volleys fired (400, 404); actionValues[1] the volleys fired (402,
// 406), [2] the base angle.
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

constexpr int16_t kBullet = 800;
constexpr int16_t kShotCost = 200;
constexpr int16_t kVolleys = 5;
constexpr float kAimLimit = 30.0f;

// One spread bullet: angle, speed or shift, mode, delay.
struct Spread {
    float angle;
    float speed;
    float mode;
    float delay;
};
constexpr Spread kUpAndDown[] = {{90, 10, 0, 5}, {90, 10, 0, 10}, {90, -10, 0, 5}, {90, -10, 0, 10}, {90, 0, 0, 0}};
constexpr Spread kBothWays[] = {{-90, 10, 5, 10}, {-90, 10, 5, 15}, {-90, 10, 5, 20},
                                {90, 10, 6, 10},  {90, 10, 6, 15},  {90, 10, 6, 20}};
constexpr Spread kAlongTheFloor[] = {{0, 10, 0, 10}, {0, 10, 0, 15}, {0, 10, 0, 20}, {0, 10, 0, 25}, {0, 10, 0, 30}};
constexpr Spread kDownward[] = {{120, 10, 0, 5}, {120, 10, 0, 10}, {120, -10, 0, 5}, {120, -10, 0, 10}, {120, 0, 0, 0}};

bool Ended(Gessamy& f) {
    if (!f.StepAnimation())
        return false;
    f.SetAction(kActionStand);
    return true;
}

// A firing key: firing on, the base angle.
void FiringKey(Gessamy& f, float base) {
    f.actionCounters[0] = 1;
    f.actionValues[2] = base;
}

float AimedBase(Gessamy& f) {
    f.AimAtOpponent(kAimLimit, -kAimLimit);
    return f.aimAngle;
}

// The frame's volley, when firing is on, the frame count hits the residue and fewer than five
// volleys were fired; true when one was.
bool VolleyDue(Gessamy& f, int16_t residue, float& fired) {
    if (f.actionCounters[0] == 0)
        return false;
    const bool due = f.actionCounters[1] % 3 == residue && fired < kVolleys;
    ++f.actionCounters[1];
    return due;
}

void VolleyFired(Gessamy& f, float& fired) {
    f.hitResult = 1;
    f.AddCardGaugeScaled(10);
    f.PlayCharacterSE(2);
    fired += 1.0f;
}

// 400, 404: volleys from her hand, three shots (five in sequence 1) fanned round the base.
void FireHandVolley(Gessamy& f, float up) {
    const bool wide = f.sequenceIndex == 1;
    const auto k = static_cast<float>(f.actionCounters[2]);
    const float first = f.actionValues[2] + (wide ? -50.0f : -35.0f) + 10.0f * k;
    for (int i = 0; i < (wide ? 5 : 3); ++i)
        f.SpawnObject(kBullet, f.AheadX(82.0f), f.y + up, f.direction, kLayerFront,
                      first + 15.0f * static_cast<float>(i), 10.0f, 0.0f);
}

// 400.
void UpdateHandShot(Gessamy& f) {
    f.CheckGroundLost();
    const bool held = f.SkillButtonHeld(kButtonB);
    if (Ended(f))
        return;
    if (f.FrameBegins(0, 2) && held) {
        f.NextSequence();
        f.SpawnEffect(kHoldFlash, f.AheadX(30.0f), f.y + 190.0f, f.direction, 1);
        return;
    }
    if (f.FrameBegins(0, 3) || f.FrameBegins(1, 2)) {
        f.ConsumeSpirit(kShotCost, 45);
        FiringKey(f, AimedBase(f));
    }
    float fired = f.actionCounters[2];
    if (VolleyDue(f, 0, fired)) {
        FireHandVolley(f, 135.0f);
        VolleyFired(f, fired);
        f.actionCounters[2] = static_cast<int16_t>(fired);
    }
}

// 404's landing, also 406's: sequence 2, on the floor, her air moves back.
bool LandShot(Gessamy& f) {
    if (!f.HasLanded())
        return false;
    f.actionCounters[0] = 0;
    f.SetSequence(2);
    f.airActionCount = 0;
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    return true;
}

bool AirEnded(Gessamy& f) {
    if (Ended(f))
        return true;
    if (f.SequenceBegins(1) || f.SequenceBegins(2)) {
        f.SetAction(kActionFall);
        return true;
    }
    return false;
}

// 404.
void UpdateAirHandShot(Gessamy& f) {
    if (f.sequenceIndex == 2) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (LandShot(f))
            return;
    }
    const bool held = f.SkillButtonHeld(kButtonB);
    if (AirEnded(f))
        return;
    if (f.FrameBegins(0, 2) && held) {
        f.NextSequence();
        f.SpawnEffect(kHoldFlash, f.AheadX(30.0f), f.y + 190.0f, f.direction, 1);
        return;
    }
    if (f.FrameBegins(0, 3) || f.FrameBegins(1, 2))
        FiringKey(f, AimedBase(f));
    if (f.FrameBegins(0, 8) || f.FrameBegins(1, 7))
        f.ay = 0.6f;
    float fired = f.actionCounters[2];
    if (VolleyDue(f, f.sequenceIndex == 1 ? 1 : 0, fired)) {
        if (fired == 0.0f)
            f.ConsumeSpirit(kShotCost, 45);
        FireHandVolley(f, 104.0f);
        VolleyFired(f, fired);
        f.actionCounters[2] = static_cast<int16_t>(fired);
    }
}

// 402, 406: the bullets from under the floor (402) or from her (406), their gate shown from her
// first frame.
void UpdateLowShot(Gessamy& f) {
    const bool air = f.action == 406;
    if (air) {
        if (f.sequenceIndex == 2) {
            f.CheckGroundLost();
        } else {
            f.vy -= f.ay;
            if (f.sequenceIndex == 0 && f.frameIndex > 10 && LandShot(f))
                return;
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.SequenceBegins(0))
        f.SpawnObject(kBullet, f.x, f.y + (air ? 30.0f : 0.0f), f.direction, kLayerBehind, 0.0f, 0.0f, 3.0f);
    if (air) {
        f.SkillButtonHeld(kButtonB);
        if (AirEnded(f))
            return;
    } else {
        if (Ended(f))
            return;
        if (f.SequenceBegins(1)) {
            f.SetAction(kActionStand);
            return;
        }
    }
    if (f.FrameBegins(0, 5)) {
        if (!air)
            f.ConsumeSpirit(kShotCost, 45);
        FiringKey(f, air ? 80.0f : -60.0f);
    }
    if (air && f.FrameBegins(0, 12))
        f.ay = 0.6f;
    if (f.sequenceIndex != 0)
        return;
    float& fired = f.actionValues[1];
    if (!VolleyDue(f, 0, fired))
        return;
    if (air && fired == 0.0f)
        f.ConsumeSpirit(kShotCost, 45);
    const float k = fired;
    for (int i = 0; i < 3; ++i) {
        const auto fi = static_cast<float>(i);
        const float angle = air ? f.actionValues[2] - 10.0f - 10.0f * k + 10.0f * fi
                                : f.actionValues[2] - 30.0f + 5.0f * k + 10.0f * fi;
        f.SpawnObject(kBullet, f.AheadX(20.0f + 15.0f * k), f.y + (air ? 40.0f : -20.0f), f.direction, kLayerFront,
                      angle, 10.0f, air ? 2.0f : 1.0f);
    }
    VolleyFired(f, fired);
}

template <size_t N>
void Throw(Gessamy& f, const Spread (&spread)[N], float ahead, float up) {
    f.hitResult = 1;
    f.ConsumeSpirit(kShotCost, 60);
    f.AddCardGaugeScaled(50);
    f.PlayCharacterSE(3);
    for (const Spread& s : spread)
        f.SpawnObject(kSpreadBullet, f.AheadX(ahead), f.y + up, f.direction, kLayerFront, s.angle, s.speed, s.mode,
                      s.delay);
}

// 410..412.
void UpdateSpread(Gessamy& f) {
    f.CheckGroundLost();
    if (Ended(f))
        return;
    // 412 cuts its sequence 1 short after the step.
    if (f.action == 412 && f.sequenceIndex == 1 && f.sequenceElapsed >= 21)
        f.NextSequence();
    if (f.action == 410 && f.FrameBegins(0, 4))
        Throw(f, kUpAndDown, 177.0f, 90.0f);
    if (f.action == 411 && f.FrameBegins(0, 4))
        Throw(f, kBothWays, 177.0f, 90.0f);
    if (f.action == 412 && f.FrameBegins(0, 3))
        Throw(f, kAlongTheFloor, 75.0f, 50.0f);
}

// 414..416: the throw pushes her back and up.
void UpdateAirSpread(Gessamy& f) {
    if (f.sequenceIndex == 1) {
        f.CheckGroundLost();
    } else if (f.frameIndex > 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(1);
            return;
        }
    }
    if (Ended(f))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (!f.FrameBegins(0, 4))
        return;
    if (f.action == 415)
        Throw(f, kBothWays, 75.0f, 85.0f);
    else
        Throw(f, f.action == 416 ? kDownward : kUpAndDown, 75.0f, 85.0f);
    f.vx = -5.0f;
    f.vy = 7.5f;
    f.ay = 0.5f;
}

}  // namespace

bool Gessamy::StartShotValues() {
    switch (action) {
        case 400:
        case 402:
        case 410:
        case 411:
        case 412:
            ClearMotion();
            break;
        case 404:
            ay = 0.0f;
            vx *= 0.2f;
            vy *= 0.2f;
            break;
        case 406:
            ay = 0.0f;
            vx *= 0.1f;
            vy *= 0.1f;
            break;
        case 414:
        case 415:
        case 416:
            vx *= 0.25f;
            vy *= 0.25f;
            break;
        default:
            return false;
    }
    hitResult = 0;
    for (int16_t& counter : actionCounters)
        counter = 0;
    actionValues[1] = 0.0f;
    actionFlags[0] = action == 402 ? 0 : 1;
    return true;
}

void Gessamy::UpdateShotNormal() {
    switch (action) {
        case 400:
            UpdateHandShot(*this);
            return;
        case 404:
            UpdateAirHandShot(*this);
            return;
        case 402:
        case 406:
            UpdateLowShot(*this);
            return;
        case 410:
        case 411:
        case 412:
            UpdateSpread(*this);
            return;
        case 414:
        case 415:
        case 416:
            UpdateAirSpread(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
