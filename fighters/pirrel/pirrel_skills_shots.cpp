// Pirrel's skills of move slot 0: the single shot 500 (ground) and 502 (air) of card 100 (object
// 810), the fan of shots 505..508 of card 104 (object 811), and the column 510 / 511 of card 108
// that grows at a distance with a ring of debris (object 812).
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

constexpr int16_t kSingleShot = 810;
constexpr int16_t kFanShot = 811;
constexpr int16_t kColumn = 812;
constexpr int16_t kFanLandingSequence = 2;

// 500: one shot along the floor at frame 4; from level 2 of card 100 it starts in a stronger form.
void UpdateGroundShot(Pirrel& f) {
    f.CheckGroundLost();
    f.skillIndex = kCardSingle;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4)) {
        f.ShootSkill(4);
        const int8_t level = f.SkillLevel(kCardSingle);
        const float form = level >= 3 ? 5.0f : level >= 2 ? 4.0f : 0.0f;
        f.SpawnObject(kSingleShot, f.AheadX(60.0f), f.y, f.direction, 1, 0.0f, 25.0f, form);
    }
}

// 502: in the air she hangs until frame 4, shoots down at 60 degrees and hops back.
void UpdateAirShot(Pirrel& f) {
    if (f.sequenceIndex == 1)
        f.CheckGroundLost();
    f.skillIndex = kCardSingle;
    if (f.sequenceIndex == 0) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.NextSequence();
            f.LandSnap();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 4)) {
        f.ShootSkill(4);
        f.vx = -4.0f;
        f.vy = 6.0f;
        f.ay = 0.5f;
        f.SpawnObject(kSingleShot, f.AheadX(53.0f), f.y + 76.0f, f.direction, 1, 60.0f, 20.0f, 1.0f);
    }
}

// 505..508: two to four shots fanned from a0 by s degrees, each placed 100 out along its angle
// from the point (cx, cy).
struct Fan {
    int16_t action;
    bool air;
    float a0;
    float s;
    float cx;
    float cy;
};

constexpr Fan kFans[] = {
    {505, false, 20.0f, -20.0f, 100.0f, 100.0f},
    {506, false, -30.0f, -20.0f, 100.0f, 100.0f},
    {507, true, 20.0f, -20.0f, 47.0f, 121.0f},
    {508, true, 30.0f, 20.0f, 47.0f, 121.0f},
};

int FanShots(int8_t level) {
    return level <= 1 ? 2 : level <= 3 ? 3 : 4;
}

void UpdateFan(Pirrel& f, const Fan& fan) {
    if (!fan.air || f.sequenceIndex == kFanLandingSequence)
        f.CheckGroundLost();
    f.skillIndex = kCardFan;
    if (fan.air && f.sequenceIndex == 0) {
        if (f.frameIndex >= 8)
            f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(kFanLandingSequence);
            f.LandSnap();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1) || (fan.air && f.SequenceBegins(2))) {
        f.SetAction(fan.air ? kActionFall : kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4)) {
        f.ShootSkill(14);
        const int n = FanShots(f.SkillLevel(kCardFan));
        for (int i = 0; i < n; ++i) {
            const float a = fan.a0 + fan.s * static_cast<float>(i);
            const float atX = f.AheadX(fan.cx + 100.0f * CosDeg(-a));
            const float atY = f.y + fan.cy + 100.0f * SinDeg(-a);
            f.SpawnObject(kFanShot, atX, atY, f.direction, 1, a, 25.0f, 0.0f);
        }
    }
    if (fan.air && f.FrameBegins(0, 8))
        f.ay = 0.5f;
}

// 510, 511: the column D ahead growing lvl + K segments, and a ring of ten debris particles at R
// (511: a second ring at her feet), each angle drawn as the ring goes round.
struct Column {
    int16_t action;
    float distance;
    float growth;
    float ring;
    bool secondRing;
};

constexpr Column kColumns[] = {
    {510, 275.0f, 3.0f, 375.0f, false},
    {511, 650.0f, 5.0f, 650.0f, true},
};

void SpawnDebrisRing(Pirrel& f, float dx) {
    for (int c = 0; c < 10; ++c) {
        const float a = 30.0f + 36.0f * static_cast<float>(c) + static_cast<float>(RandomSigned(10));
        const uint8_t layer = SinDeg(-a) <= 0.0f ? 1 : kLayerBehind;
        f.SpawnObject(kColumn, f.AheadX(dx), f.y, f.direction, layer, a, 15.0f, 2.0f);
    }
}

void UpdateColumn(Pirrel& f, const Column& column) {
    f.CheckGroundLost();
    f.skillIndex = kCardColumn;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (!f.FrameBegins(0, 5))
        return;
    f.ShootSkill(16);
    const float segments = static_cast<float>(f.SkillLevel(kCardColumn)) + column.growth;
    f.SpawnObject(kColumn, f.AheadX(column.distance), f.y, f.direction, 1, 0.0f, 0.0f, 0.0f, segments);
    SpawnDebrisRing(f, column.ring);
    if (column.secondRing)
        SpawnDebrisRing(f, 0.0f);
}

}  // namespace

void Pirrel::UpdateSkillShots() {
    switch (action) {
        case 500:
            UpdateGroundShot(*this);
            return;
        case 502:
            UpdateAirShot(*this);
            return;
        default:
            break;
    }
    for (const Fan& fan : kFans) {
        if (fan.action == action) {
            UpdateFan(*this, fan);
            return;
        }
    }
    for (const Column& column : kColumns) {
        if (column.action == action) {
            UpdateColumn(*this, column);
            return;
        }
    }
    UpdateFallback();
}
