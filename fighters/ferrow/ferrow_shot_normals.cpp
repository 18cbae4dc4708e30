// Ferrow's B volleys and C spreads: 400 (5B), 401 (6B, aimed upward), 402 (2B), 404 (j5B) and 406
// (j2B, aimed downward) fire pairs of bullets (object 800) three times, or five times in their
// held form; 410 (5C), 411 (6C), 414/415 (j5C, j6C) and 416 (j2C) throw a pair of bolts (801), or
// a fan of six in the held form; 412 (2C) holds a close blast (802) in front of her. Every clone
// she has fires a copy of each volley from its own place.
//
// Sequences: 0 the shot, 1 the held form, 2 the landing of the air forms. Fields:
// actionValues[2] the volley's aim, actionCounters[2] the spread's aim, actionFlags[0] the
// button held.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/action_family_table.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_ids.h"

using namespace ferrow_ids;

namespace {

constexpr float kBulletSpeed = 25.0f;
constexpr float kBoltSpeed = 5.0f;

struct Point {
    float dx;
    float dy;
};

// A B volley's timing and places: the frame of its first volley, where the held form's effect
// shows, the muzzle, the height of the clones' muzzles and the aim's range (none: straight).
struct Volley {
    int16_t action;
    int16_t firstFrame;
    Point heldEffect;
    Point muzzle;
    float cloneHeight;
    bool aimed;
    float aimLow;
    float aimHigh;
};
constexpr Volley kVolleys[] = {
    {400, 3, {80.0f, 108.0f}, {76.0f, 106.0f}, 106.0f, true, -20.0f, 20.0f},
    {401, 3, {72.0f, 136.0f}, {73.0f, 138.0f}, 138.0f, true, -60.0f, -20.0f},
    {402, 3, {70.0f, 64.0f}, {70.0f, 64.0f}, 64.0f, false, 0.0f, 0.0f},
    {404, 3, {66.0f, 129.0f}, {67.0f, 130.0f}, 140.0f, true, -20.0f, 20.0f},
    {406, 4, {56.0f, 100.0f}, {56.0f, 100.0f}, 100.0f, true, 20.0f, 60.0f},
};
// The held form fires at these frames of sequence 1.
constexpr int16_t kHeldVolleyFrames[] = {1, 4, 7, 10, 13};

// A C spread's muzzle, its aim's range, and the clones' fan: its half-width and the sequence of
// their bolts.
struct Spread {
    int16_t action;
    Point muzzle;
    int32_t aimLow;
    int32_t aimHigh;
    float cloneFan;
    float cloneBolt;
};
constexpr Spread kSpreads[] = {
    {410, {72.0f, 95.0f}, -10, 10, 50.0f, 9.0f},  {411, {66.0f, 128.0f}, -50, -20, 40.0f, 9.0f},
    {414, {62.0f, 127.0f}, -10, 10, 40.0f, 9.0f}, {415, {62.0f, 127.0f}, -10, 10, 40.0f, 9.0f},
    {416, {64.0f, 105.0f}, 20, 50, 40.0f, 8.0f},
};

bool InAir(int16_t action) {
    return action == 404 || action == 406 || action >= 414;
}

// The air forms fall until they land into sequence 2 (true when they landed this frame).
bool LandIntoSequence2(Ferrow& f, bool resetsAirMoves) {
    if (f.sequenceIndex >= 2)
        return false;
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.SetSequence(2);
    if (resetsAirMoves)
        f.airActionCount = 0;
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    return true;
}

// The x offsets of the places that fire: hers, then each clone's.
int ShooterOffsets(const Ferrow& f, float (&offsets)[3]) {
    int n = 0;
    offsets[n++] = 0.0f;
    if (f.cloneCount >= 1)
        offsets[n++] = f.cloneDistance;
    if (f.cloneCount >= 2)
        offsets[n++] = -f.cloneDistance;
    return n;
}

// One B volley: a bullet and its muzzle burst from her and from each clone.
void FireVolley(Ferrow& f, const Volley& v) {
    const float aim = v.aimed ? f.AimAt(v.aimLow, v.aimHigh) : 0.0f;
    f.actionValues[2] = aim + static_cast<float>(RandomSigned(9) - 4);
    const float angle = f.actionValues[2];
    float offsets[3];
    const int shooters = ShooterOffsets(f, offsets);
    for (int i = 0; i < shooters; ++i) {
        const float height = i == 0 ? v.muzzle.dy : v.cloneHeight;
        f.SpawnAt(Ferrow::kBullet, v.muzzle.dx + offsets[i], height, angle, kBulletSpeed, i == 0 ? 0.0f : 4.0f);
        f.SpawnAt(Ferrow::kBullet, v.muzzle.dx + offsets[i], height, angle, kBulletSpeed, 1.0f);
    }
    f.AddCardGaugeScaled(10);
}

void UpdateVolley(Ferrow& f, const Volley& v) {
    const bool air = InAir(v.action);
    if (!air || f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (air && LandIntoSequence2(f, true))
        return;
    f.ClearHeldUnless(kButtonB);
    const int16_t end = v.action == 402 ? kActionCrouching : kActionStand;
    if (f.StepAnimationInto(end))
        return;
    if (f.SequenceBegins(1) || (air && f.SequenceBegins(2))) {
        f.SetAction(air ? kActionFall : end);
        return;
    }
    if (f.FrameBegins(0, v.firstFrame) && f.actionFlags[0] != 0) {
        f.NextSequence();
        f.SpawnEffect(kHeldEffect, f.AheadX(v.heldEffect.dx), f.y + v.heldEffect.dy, f.direction, 1);
        return;
    }
    bool fires = false;
    bool first = false;
    if (f.sequenceIndex == 0) {
        for (int16_t k = 0; k < 3; ++k)
            if (f.FrameBegins(0, static_cast<int16_t>(v.firstFrame + 3 * k))) {
                fires = true;
                first = k == 0;
            }
    } else if (f.sequenceIndex == 1) {
        for (const int16_t frame : kHeldVolleyFrames)
            if (f.FrameBegins(1, frame)) {
                fires = true;
                first = frame == kHeldVolleyFrames[0];
            }
    }
    if (fires) {
        if (first) {
            f.ConsumeSpirit(200, 45);
            f.hitResult = 1;
        }
        FireVolley(f, v);
    }
    // The air volleys hover until they have fired.
    if (air && (f.FrameBegins(0, 12) || f.FrameBegins(1, 15)))
        f.ay = 0.6f;
}

// The single throw (held: the fan) of a C spread, from her and from each clone.
void ThrowSpread(Ferrow& f, const Spread& s, bool fan) {
    f.ConsumeSpirit(200, 60);
    f.actionCounters[2] = static_cast<int16_t>(std::clamp(static_cast<int32_t>(f.AimAt(-180.0f, 180.0f)), s.aimLow,
                                                          s.aimHigh));
    const float aim = static_cast<float>(f.actionCounters[2]);
    float offsets[3];
    const int shooters = ShooterOffsets(f, offsets);
    for (int i = 0; i < shooters; ++i) {
        const float dx = s.muzzle.dx + offsets[i];
        if (!fan) {
            f.SpawnAt(Ferrow::kBolt, dx, s.muzzle.dy, aim, kBoltSpeed, i == 0 ? 0.0f : 8.0f);
            f.SpawnAt(Ferrow::kBolt, dx, s.muzzle.dy, aim, kBoltSpeed, 4.0f);
            continue;
        }
        const float half = i == 0 ? 40.0f : s.cloneFan;
        const float bolt = i == 0 ? 7.0f : s.cloneBolt;
        for (int k = 0; k < 5; ++k)
            f.SpawnAt(Ferrow::kBolt, dx, s.muzzle.dy, aim + half - half / 2.0f * static_cast<float>(k), kBoltSpeed,
                      bolt);
        f.SpawnAt(Ferrow::kBolt, dx, s.muzzle.dy, aim - half, kBoltSpeed, 4.0f);
    }
    f.AddCardGaugeScaled(50);
    f.PlayCharacterSE(3);
    if (InAir(s.action)) {
        f.vx = -6.0f;
        f.vy = 5.0f;
        f.ay = 0.6f;
    }
}

void UpdateSpread(Ferrow& f, const Spread& s) {
    const bool air = InAir(s.action);
    if (!air && f.sequenceIndex == 0 && f.frameIndex == 0 && f.frameTimer == 0 && f.sequenceElapsed == 0) {
        f.hitResult = 1;
        f.ClearMotion();
        f.actionCounters[0] = 0;
        f.actionCounters[1] = 0;
        f.actionCounters[3] = 0;
        f.actionFlags[0] = 1;
    }
    f.ClearHeldUnless(kButtonC);
    if (air && LandIntoSequence2(f, false))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1) && !air) {
        f.SetAction(kActionStand);
        return;
    }
    if (air && (f.SequenceBegins(1) || f.SequenceBegins(2))) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 3) && f.actionFlags[0] == 1) {
        const Point at = air ? Point{-47.0f, 142.0f} : Point{-46.0f, 128.0f};
        f.SpawnEffect(kHeldEffect, f.AheadX(at.dx), f.y + at.dy, f.direction, 1);
        f.NextSequence();
        return;
    }
    if (f.FrameBegins(0, 4))
        ThrowSpread(f, s, false);
    else if (f.FrameBegins(1, 2))
        ThrowSpread(f, s, true);
}

// 412: the blast is held in front of her (and of each clone) from frame 3.
void UpdateCloseBlast(Ferrow& f) {
    if (f.sequenceIndex == 0 && f.frameIndex == 3 && f.frameTimer == 0) {
        f.PlayCharacterSE(7);
        f.hitResult = 1;
        f.SpawnAt(Ferrow::kCloseBlast, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        if (f.cloneCount >= 1)
            f.SpawnAt(Ferrow::kCloseBlast, f.cloneDistance, 0.0f, f.cloneDistance, 0.0f, 4.0f);
        if (f.cloneCount >= 2)
            f.SpawnAt(Ferrow::kCloseBlast, -f.cloneDistance, 0.0f, -f.cloneDistance, 0.0f, 4.0f);
        f.ConsumeSpirit(200, 60);
        f.AddCardGaugeScaled(50);
    }
    f.StepAnimationInto(kActionCrouching);
}

}  // namespace

float Ferrow::AimAt(float lo, float hi) const {
    if (target == nullptr)
        return std::clamp(0.0f, lo, hi);
    const float aim = -Atan2Deg(target->y - y, static_cast<float>(direction) * (target->x - x));
    return std::clamp(aim, lo, hi);
}

void Ferrow::UpdateShotNormal() {
    if (action == 412) {
        UpdateCloseBlast(*this);
        return;
    }
    if (const Volley* volley = FindActionRow(kVolleys, action)) {
        UpdateVolley(*this, *volley);
        return;
    }
    if (const Spread* spread = FindActionRow(kSpreads, action)) {
        UpdateSpread(*this, *spread);
        return;
    }
    UpdateFallback();
}
