// Hollen's B and C normals. The ring normals 400, 401, 402 (on the floor) and 404, 406 (in the air)
// lay out a ring of waiting objects (800), one a frame, a second, larger ring while B is held, and
// let them all fly at once at the start of sequence 3 (releaseFlagA). The C normals: the shot 410
// (held: the charged shot of sequence 1) and 414 in the air, the low pieces 411 and 415, the pillar
// 412 and 416 that rises at frame 1 of sequence 2 (releaseFlagB), the hop 413 and the air wave 417.
//
// Fields: actionFlags[0] the held button; actionCounters[0] the ring objects laid out (the hops'
// unused), actionCounters[1] the frames of the ring normal, actionValues[0] the phase angle of the
// next ring object.
#include "engine/util/math.h"
#include "fighter/attack_motion.h"
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

constexpr int kButtonB = 1;
constexpr int kButtonC = 2;
constexpr int32_t kChargeEffect = 62;

// ---- Ring normals ----

// How the ring objects of a ring normal lie round the frame's effect point: each ring's count (all
// objects laid out so far, the first ring's included), the phase step, the radii of its ellipse and
// the tilt its objects take; the tilt's sine factor and its constant part; the tilted rings (401,
// 406) turn the whole offset by minus the tilt. 402 lies flat: its tilt follows the cosine.
struct Ring {
    int16_t count;
    float step;
    float radiusX;
    float radiusY;
    float tiltFactor;
};
struct RingNormal {
    int16_t action;
    bool air;
    int16_t end;  // the action its animation ends in
    Ring rings[2];
    enum class Tilt : uint8_t { kLevel, kTurned, kFlat } tilt;
    float chargeAhead;
    float chargeAbove;
};
constexpr RingNormal kRingNormals[] = {
    {400,
     false,
     kActionStand,
     {{8, 45.0f, 50.0f, 100.0f, 4.0f}, {20, 30.0f, 100.0f, 200.0f, 5.0f}},
     RingNormal::Tilt::kLevel,
     37.0f,
     203.0f},
    {401,
     false,
     kActionStand,
     {{8, 45.0f, 50.0f, 100.0f, 4.0f}, {20, 30.0f, 100.0f, 200.0f, 5.0f}},
     RingNormal::Tilt::kTurned,
     37.0f,
     203.0f},
    {402,
     false,
     kActionCrouching,
     {{10, 36.0f, 150.0f, 25.0f, 6.0f}, {22, 30.0f, 225.0f, 50.0f, 12.0f}},
     RingNormal::Tilt::kFlat,
     -37.0f,
     114.0f},
    {404,
     true,
     kActionStand,
     {{8, 45.0f, 50.0f, 100.0f, 4.0f}, {20, 30.0f, 100.0f, 200.0f, 5.0f}},
     RingNormal::Tilt::kLevel,
     37.0f,
     203.0f},
    {406,
     true,
     kActionStand,
     {{8, 45.0f, 50.0f, 100.0f, 4.0f}, {20, 30.0f, 100.0f, 200.0f, 4.0f}},
     RingNormal::Tilt::kTurned,
     37.0f,
     203.0f},
};

const RingNormal* FindRingNormal(int16_t action) {
    for (const RingNormal& row : kRingNormals)
        if (row.action == action)
            return &row;
    return nullptr;
}

// One ring object at the phase actionValues[0], then the phase moves on.
void LayRingObject(Hollen& f, const RingNormal& normal, const Ring& ring) {
    const float a = f.actionValues[0];
    const float c = CosDeg(-a);
    const float s = SinDeg(-a);
    float dx = ring.radiusX * c;
    float dy = ring.radiusY * s;
    float tilt = ring.tiltFactor * s;
    if (normal.tilt == RingNormal::Tilt::kTurned) {
        tilt += 45.0f;
        const float turnCos = CosDeg(-tilt);
        const float turnSin = SinDeg(-tilt);
        const float turnedX = turnCos * dx - turnSin * dy;
        const float turnedY = turnSin * dx + turnCos * dy;
        dx = turnedX;
        dy = turnedY;
    } else if (normal.tilt == RingNormal::Tilt::kFlat) {
        tilt = ring.tiltFactor * CosDeg(a) - 90.0f;
    }
    const float atX = f.EffectPointX() + static_cast<float>(f.direction) * dx;
    const float atY = f.EffectPointY() + dy;
    f.SpawnObject(HollenObject::kRingShot, atX, atY, f.direction, kFront, tilt, 0.0f, 0.0f, a);
    f.actionValues[0] += ring.step;
    ++f.actionCounters[0];
}

void UpdateRingNormal(Hollen& f, const RingNormal& normal) {
    constexpr int16_t kLanding = 4;
    constexpr int16_t kRelease = 3;
    // 1.
    if (!normal.air || f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else if (f.FallAndLand(kLanding)) {
        return;
    }
    // 2.
    if (f.sequenceIndex == 0)
        f.AttackButtonHeld(kButtonB);
    // 3.
    if (f.StepAnimationInto(normal.end))
        return;
    if (normal.air && f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    // 4.
    if (f.sequenceIndex == 0 && f.actionCounters[0] < normal.rings[0].count) {
        if (f.actionCounters[0] == 0)
            f.PlayCharacterSE(0);
        LayRingObject(f, normal, normal.rings[0]);
    }
    // 5.
    if (f.sequenceIndex == 1 && f.actionFlags[0] != 0 && f.actionCounters[0] < normal.rings[1].count) {
        if (f.actionCounters[0] == 8)
            f.PlayCharacterSE(0);
        LayRingObject(f, normal, normal.rings[1]);
    }
    // 6.
    ++f.actionCounters[1];
    // 7.
    if (f.SequenceBegins(1)) {
        f.actionCounters[1] = 0;
        if (f.actionFlags[0] == 0) {
            f.NextSequence();
            return;
        }
        f.SpawnEffect(kChargeEffect, f.AheadX(normal.chargeAhead), f.y + normal.chargeAbove, f.direction, kFront);
    }
    // 8.
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 20)
        f.NextSequence();
    // 9.
    if (normal.air && f.FrameBegins(kRelease, 3))
        f.ay = 0.5f;
    // 10.
    if (f.SequenceBegins(kRelease)) {
        f.releaseFlagA = 1;
        f.PlayCharacterSE(1);
        f.AddCardGaugeScaled(30);
        f.ConsumeSpirit(200, 45);
        f.hitResult = 1;
    }
}

// ---- Pillar and wave normals ----

// What a C normal pays as it lets its object go.
void Pay(Hollen& f) {
    f.hitResult = 1;
    f.ConsumeSpirit(200, 60);
    f.AddCardGaugeScaled(50);
}

void SpawnShot(Hollen& f, float sequence) {
    f.PlayCharacterSE(2);
    f.SpawnObject(HollenObject::kChargedShot, f.AheadX(65.0f), f.y + 112.0f, f.direction, kFront, 0.0f, 20.0f,
                  sequence);
    Pay(f);
}

void SpawnLowPieces(Hollen& f) {
    f.PlayCharacterSE(2);
    f.SpawnObject(HollenObject::kLowPieces, f.AheadX(-20.0f), f.y + 20.0f, f.direction, kBehind, 0.0f, 0.0f, 3.0f);
    Pay(f);
}

// 412 and 416: the pillar waits at the frame's effect point from sequence 1 on, which lasts ten
// frames; at frame 1 of sequence 2 it rises. True when the frame ends.
bool RunPillar(Hollen& f) {
    if (f.sequenceIndex == 1 && f.sequenceElapsed == 10) {
        f.NextSequence();
        return true;
    }
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(2);
        f.SpawnObject(HollenObject::kPillar, f.EffectPointX(), f.EffectPointY(), f.direction, kFront, 0.0f, 0.0f, 0.0f);
    }
    if (f.FrameBegins(2, 1)) {
        f.PlayCharacterSE(3);
        f.releaseFlagB = 1;
        f.ConsumeSpirit(200, 60);
        f.AddCardGaugeScaled(50);
        f.hitResult = 1;
    }
    return false;
}

// The held shot of 410 and 414: with C still held at frame 4 the charge effect and on into the
// charged sequence 1. True when it went on.
bool ChargesShot(Hollen& f, float effectAhead, float effectAbove) {
    if (!f.FrameBegins(0, 4) || f.actionFlags[0] == 0)
        return false;
    f.SpawnEffect(kChargeEffect, f.AheadX(effectAhead), f.y + effectAbove, f.direction, kFront);
    f.NextSequence();
    return true;
}

// An air C normal lands into its recovery `sequence`, on the floor with its motion stopped (and
// its air moves back when `resetsAirMoves`). Unlike the ring normals' landing, which ends the
// frame, the landing frame runs on: the recovery takes its first step in the frame she lands.
void LandsInto(Hollen& f, int16_t sequence, bool resetsAirMoves) {
    if (!f.HasLanded())
        return;
    f.SetSequence(sequence);
    if (resetsAirMoves)
        f.airActionCount = 0;
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

// The frame of an air C normal up to its own events: falling outside its landing sequence and
// landing into it, the animation (its end stands her), and a fall once the chain reaches the
// landing sequence without a landing. True when the frame ends.
bool RunAirC(Hollen& f, int16_t landing, bool resetsAirMoves) {
    f.AttackButtonHeld(kButtonC);
    if (f.sequenceIndex == landing) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        LandsInto(f, landing, resetsAirMoves);
    }
    if (f.StepAnimationInto(kActionStand))
        return true;
    if (f.SequenceBegins(landing)) {
        f.SetAction(kActionFall);
        return true;
    }
    return false;
}

// 410
void UpdateGroundShot(Hollen& f) {
    f.CheckGroundLost();
    f.AttackButtonHeld(kButtonC);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (ChargesShot(f, -40.0f, 212.0f))
        return;
    if (f.FrameBegins(0, 5))
        SpawnShot(f, 0.0f);
    if (f.FrameBegins(1, 5))
        SpawnShot(f, 5.0f);
}

// 411
void UpdateLowPieces(Hollen& f) {
    f.CheckGroundLost();
    f.AttackButtonHeld(kButtonC);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 1))
        SpawnLowPieces(f);
}

// 412
void UpdateGroundPillar(Hollen& f) {
    f.CheckGroundLost();
    f.AttackButtonHeld(kButtonC);
    if (f.StepAnimationInto(kActionCrouching))
        return;
    RunPillar(f);
}

// 413: the hop over the wave it sends.
void UpdateHop(Hollen& f) {
    constexpr int16_t kLanding = 3;
    f.AttackButtonHeld(kButtonC);
    if (f.sequenceIndex == 0 || f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        LandsInto(f, kLanding, false);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SpawnObject(HollenObject::kWave, f.AheadX(60.0f), f.y - 150.0f, f.direction, kFront, -65.0f, 20.0f, 0.0f);
        f.vx = 4.0f;
        f.vy = 9.5f;
        f.ay = 0.35f;
        Pay(f);
    }
}

// 414
void UpdateAirShot(Hollen& f) {
    constexpr int16_t kLanding = 2;
    if (RunAirC(f, kLanding, true))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (ChargesShot(f, -32.0f, 223.0f))
        return;
    if (f.FrameBegins(0, 5))
        SpawnShot(f, 0.0f);
    if (f.FrameBegins(1, 5))
        SpawnShot(f, 5.0f);
    if (f.FrameBegins(0, 13) || f.FrameBegins(1, 13))
        f.ay = 0.5f;
}

// 415
void UpdateAirLowPieces(Hollen& f) {
    if (RunAirC(f, 3, true))
        return;
    if (f.FrameBegins(0, 1))
        SpawnLowPieces(f);
    if (f.FrameBegins(2, 4))
        f.ay = 0.5f;
}

// 416
void UpdateAirPillar(Hollen& f) {
    if (RunAirC(f, 3, false))
        return;
    if (RunPillar(f))
        return;
    if (f.FrameBegins(2, 6))
        f.ay = 0.5f;
}

// 417: the wave runs along the floor under her.
void UpdateAirWave(Hollen& f) {
    f.AttackButtonHeld(kButtonC);
    if (FallOrLand(f))
        return;
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(2, 2)) {
        f.PlaySE(29);
        f.SpawnObject(HollenObject::kWave, f.AheadX(60.0f), f.GetFloorHeight() - 150.0f, f.direction, kFront, -65.0f,
                      20.0f, 0.0f);
        f.vx = -3.0f;
        f.vy = 5.0f;
        f.ay = 0.5f;
        Pay(f);
    }
}

}  // namespace

bool Hollen::StartShotValues() {
    switch (action) {
        case 400:
        case 401:
        case 402:
            hitResult = 0;
            ClearMotion();
            actionCounters[0] = 0;
            actionValues[0] = 0.0f;
            actionCounters[1] = 0;
            releaseFlagA = 0;
            actionFlags[0] = 1;
            return true;
        case 404:
        case 406:
            ay = 0.0f;
            releaseFlagA = 0;
            actionValues[0] = 0.0f;
            actionCounters[1] = 0;
            actionCounters[0] = 0;
            hitResult = 0;
            actionFlags[0] = 1;
            vx *= 0.2f;
            vy *= 0.2f;
            return true;
        case 410:
        case 411:
            hitResult = 0;
            ClearMotion();
            actionFlags[0] = 1;
            return true;
        case 412:
            hitResult = 0;
            ClearMotion();
            releaseFlagB = 0;
            actionFlags[0] = 0;
            actionCounters[0] = 0;
            return true;
        case 413:
            hitResult = 0;
            ClearMotion();
            actionCounters[0] = 0;
            return true;
        case 414:
            hitResult = 0;
            ay = 0.05f;
            actionFlags[0] = 1;
            vx *= 0.2f;
            vy *= 0.2f;
            return true;
        case 415:
            ay = 0.05f;
            hitResult = 0;
            vx *= 0.2f;
            vy *= 0.2f;
            return true;
        case 416:
            ay = 0.05f;
            hitResult = 0;
            releaseFlagB = 0;
            actionFlags[0] = 0;
            vx *= 0.1f;
            vy *= 0.1f;
            return true;
        case 417:
            ay = 0.05f;
            hitResult = 0;
            vx *= 0.1f;
            vy *= 0.1f;
            return true;
        default:
            return false;
    }
}

void Hollen::UpdateShotNormal() {
    if (const RingNormal* ring = FindRingNormal(action)) {
        UpdateRingNormal(*this, *ring);
        return;
    }
    switch (action) {
        case 410:
            UpdateGroundShot(*this);
            return;
        case 411:
            UpdateLowPieces(*this);
            return;
        case 412:
            UpdateGroundPillar(*this);
            return;
        case 413:
            UpdateHop(*this);
            return;
        case 414:
            UpdateAirShot(*this);
            return;
        case 415:
            UpdateAirLowPieces(*this);
            return;
        case 416:
            UpdateAirPillar(*this);
            return;
        case 417:
            UpdateAirWave(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
