// Kitterby's normals of buttons B and C (400..418): volleys of wobbling orbs 800, bouncing discs
// 801 that a held button charges with bounces, the dash body attack 408, the ground wave 805, the
// bursting ball 809, the shards 806 that circle her until she lets them go, the drops 808 and the
// bomb burst 807 of the dive. Every case runs as the A normals do: the ground or air handling, the
// held test (B for 400..406, C for 410..416), the work before the step, the step with the end
// action, then the sequence and frame events of its row. B shots cost 200 spirit (held 45 frames)
// and give 30 to the card gauge; C shots 200 (60) and 50.
//
// Fields: actionFlags[0] the button held without a break; actionCounters[0] the shot counter of the
// volleys, shards and drops, and the bounce count of the discs.
#include <algorithm>

#include "engine/util/random.h"
#include "fighter/attack_motion.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_action_steps.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

constexpr int32_t kChargeFlash = 62;
constexpr int16_t kHitBox = 989;

void ChargeFlash(Kitterby& f) {
    f.SpawnEffect(kChargeFlash, f.HandX(), f.HandY(), f.direction, 1);
}

void PayB(Kitterby& f) {
    f.ConsumeSpirit(200, 45);
    f.AddCardGaugeScaled(30);
}

void PayC(Kitterby& f) {
    f.ConsumeSpirit(200, 60);
    f.AddCardGaugeScaled(50);
}

// The air sequences fall; landing goes to the landing sequence with the air moves restored. True
// when it landed (the frame ends).
bool FallIntoLanding(Kitterby& f, int16_t landing) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    f.airActionCount = 0;
    f.SetSequence(landing);
    return true;
}

// The held branch: held at this frame, the flash and the longer form of sequence 1.
bool HeldBranch(Kitterby& f, int16_t frame) {
    if (!f.FrameBegins(0, frame) || f.actionFlags[0] == 0)
        return false;
    ChargeFlash(f);
    f.NextSequence();
    return true;
}

void ThrowDisc(Kitterby& f, float bounces) {
    f.SpawnObject(kDisc, f.HandX(), f.HandY(), f.direction, 1, f.aimAngle, 17.5f, 0.0f, bounces);
}

// ---- Volleys of orbs 800: 400, 402, 404 ----

struct Volley {
    int16_t action;
    int16_t limits[2];  // the last counter value that shoots in sequences 0 and 1
    uint32_t spread;    // an orb's angle is the aim + RandomInt(spread) - half
    float half;
    float aimMax;
    float aimMin;
    int16_t end;  // the end action, and the action the animation entering sequence 1 starts
};
constexpr Volley kVolleys[] = {
    {400, {10, 16}, 15, 7.0f, 20.0f, -20.0f, kActionStand},
    {402, {13, 19}, 30, 15.0f, 30.0f, -30.0f, kActionCrouching},
    {404, {10, 16}, 15, 7.0f, 50.0f, -20.0f, kActionStand},
};

void FireVolley(Kitterby& f, const Volley& v) {
    int16_t& count = f.actionCounters[0];
    if (count <= 0)
        return;
    const int s = f.sequenceIndex;
    if ((s == 0 || s == 1) && count % 3 == 1 && count <= v.limits[s]) {
        if (count == 1) {
            f.PlayCharacterSE(0);
            f.hitResult = 1;
        }
        if (v.action == 404)
            f.AimAtOpponent(45.0f, 20.0f);
        const float angle = f.aimAngle + Kitterby::Roll(v.spread) - v.half;
        f.SpawnObject(kOrb, f.HandX(), f.HandY(), f.direction, 1, angle, 7.0f, 0.0f);
    }
    ++count;
}

void UpdateVolley(Kitterby& f, const Volley& v) {
    const bool air = v.action == 404;
    if (air && f.sequenceIndex != 2) {
        if (FallIntoLanding(f, 2))
            return;
    } else {
        f.CheckGroundLost();
    }
    HeldTest(f, 1);
    FireVolley(f, v);
    if (f.StepAnimationInto(v.end))
        return;
    if (f.SequenceBegins(1) || (air && f.SequenceBegins(2))) {
        f.SetAction(air ? int16_t{kActionFall} : v.end);
        return;
    }
    if (HeldBranch(f, 4))
        return;
    if (f.FrameBegins(0, 6) || f.FrameBegins(1, 2)) {
        f.AimAtOpponent(v.aimMax, v.aimMin);
        f.actionCounters[0] = 1;
        PayB(f);
    }
    if (air && (f.FrameBegins(0, 8) || f.FrameBegins(1, 5)))
        f.ay = 0.5f;
}

// ---- Discs 801: 401, 403, 405, 406 ----

// How a charged disc attack moves on: 401 and 406 to their next sequence, 405 with a hop too.
void MoveOnFromCharge(Kitterby& f) {
    if (f.action == 405) {
        f.vx = 2.0f;
        f.vy = 8.5f;
        f.ay = 0.4f;
    }
    f.NextSequence();
}

// The charge of sequence 1: the held button adds a bounce at once and another after 30 frames;
// it throws after 15 frames let go, or 45 in any case. True when the frame ended.
bool Charge(Kitterby& f) {
    if (f.SequenceBegins(1)) {
        if (f.actionFlags[0] == 0) {
            MoveOnFromCharge(f);
            return true;
        }
        f.actionCounters[0] = 1;
        ChargeFlash(f);
        return false;
    }
    if (f.sequenceIndex != 1)
        return false;
    if ((f.sequenceElapsed >= 15 && f.actionFlags[0] == 0) || f.sequenceElapsed >= 45) {
        MoveOnFromCharge(f);
        return true;
    }
    if (f.sequenceElapsed == 30) {
        f.actionCounters[0] = 2;
        ChargeFlash(f);
    }
    return false;
}

void ThrowChargedDisc(Kitterby& f, float aimMax, float aimMin) {
    f.PlayCharacterSE(1);
    f.hitResult = 1;
    PayB(f);
    f.AimAtOpponent(aimMax, aimMin);
    ThrowDisc(f, static_cast<float>(f.actionCounters[0]));
}

void UpdateDiscThrow(Kitterby& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 3 || s == 4) {
        if (FallIntoLanding(f, 5))
            return;
    } else {
        f.CheckGroundLost();
    }
    HeldTest(f, 1);
    if (f.StepAnimationInto(kActionStand) || Charge(f))
        return;
    if (f.SequenceBegins(3)) {
        f.vx = 2.0f;
        f.vy = 8.5f;
        f.ay = 0.4f;
    }
    if (f.FrameBegins(3, 1))
        ThrowChargedDisc(f, -15.0f, -60.0f);
}

void UpdateLeapingDisc(Kitterby& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 2) {
        f.CheckGroundLost();
    } else if (FallIntoLanding(f, 2)) {
        return;
    }
    HeldTest(f, 1);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(2)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.vx = 3.0f;
        f.vy = 15.0f;
        f.ay = 0.75f;
    }
    if (f.FrameBegins(1, 5)) {
        f.PlayCharacterSE(1);
        f.hitResult = 1;
        PayB(f);
        f.AimAtOpponent(75.0f, 20.0f);
        ThrowDisc(f, 1.0f);
        f.vx = -3.0f;
        f.vy = 8.5f;
        f.ay = 0.5f;
    }
}

// 405, 406: in the air; the throw at frame 3 (405) or 2 (406) of sequence 2.
void UpdateAirDisc(Kitterby& f) {
    if (f.sequenceIndex == 3) {
        f.CheckGroundLost();
    } else if (FallIntoLanding(f, 3)) {
        return;
    }
    HeldTest(f, 1);
    if (f.StepAnimationInto(kActionStand) || Charge(f))
        return;
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.action == 405 && f.FrameBegins(2, 3)) {
        ThrowChargedDisc(f, 20.0f, -60.0f);
    } else if (f.action == 406 && f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(1);
        f.hitResult = 1;
        PayB(f);
        if (f.vx >= -3.0f)
            f.vx = std::max(-3.0f, f.vx - 3.0f);
        f.vy = 8.5f;
        f.ay = 0.5f;
        f.AimAtOpponent(75.0f, 30.0f);
        ThrowDisc(f, static_cast<float>(f.actionCounters[0]));
    }
}

// ---- 408, 409 ----

void UpdateDashLeap(Kitterby& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 1 || s == 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(3);
            return;
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kHitBox, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 5.0f);
        f.vx = 4.0f;
        f.vy = 15.0f;
        f.ay = 0.75f;
        f.PlaySE(29);
    }
}

void UpdateAirFall(Kitterby& f) {
    if (FallOrLand(f))
        return;
    f.StepAnimationInto(kActionFall);
}

// ---- C: 410, 411 ----

void UpdateGroundWave(Kitterby& f) {
    f.CheckGroundLost();
    HeldTest(f, 2);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (HeldBranch(f, 4))
        return;
    const bool first = f.FrameBegins(0, 8);
    if (first || f.FrameBegins(1, 5)) {
        f.hitResult = 1;
        PayC(f);
        f.SpawnObject(kGroundWave, f.HandX(), f.HandY(), f.direction, 1, 0.0f, first ? 15.0f : 30.0f, 0.0f,
                      first ? 0.0f : 1.0f);
    }
}

void UpdateBallThrow(Kitterby& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 3 || s == 4) {
        if (FallIntoLanding(f, 5))
            return;
    } else {
        f.CheckGroundLost();
    }
    HeldTest(f, 2);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(5)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(1)) {
        if (f.actionFlags[0] == 0) {
            f.NextSequence();
            return;
        }
        ChargeFlash(f);
        f.actionCounters[0] = 1;
    }
    if (!f.SequenceBegins(3))
        return;
    f.vx = 3.0f;
    f.vy = 7.5f;
    f.ay = 0.3f;
    f.hitResult = 1;
    PayC(f);
    f.PlayCharacterSE(5);
    f.SpawnObject(kBall, f.HandX(), f.HandY(), f.direction, 1, -45.0f, 25.5f, 0.0f);
    if (f.actionCounters[0] != 1)
        return;
    f.ShakeCamera(8.0f);
    for (int i = 0; i < 5; ++i) {
        const float angle = -20.0f - Kitterby::Roll(30);
        const float speed = 20.0f + 0.1f * Kitterby::Roll(100);
        f.SpawnObject(kBall, f.HandX(), f.HandY(), f.direction, 1, angle, speed, i < 2 ? 1.0f : 2.0f);
    }
}

// ---- Shards 806: 412, 414 ----

// One shard every fifth counter value up to 60; in sequence 1 the hold ends after 60 frames or at
// once when C is let go. True when the frame ended.
bool SpinShards(Kitterby& f) {
    const int16_t s = f.sequenceIndex;
    if (s != 0 && s != 1)
        return false;
    int16_t& count = f.actionCounters[0];
    if (count % 5 == 0 && count <= 60) {
        const float angle = Kitterby::Roll(360);
        const float radius = 75.0f + Kitterby::Roll(125);
        const float sequence = RandomInt(100) >= 50 ? 1.0f : 0.0f;
        f.SpawnObject(kShard, f.HandX(), f.HandY(), f.direction, 1, angle, radius, sequence);
    }
    ++count;
    if (s != 1)
        return false;
    if (f.sequenceElapsed % 20 == 0)
        f.PlayCharacterSE(4);
    if (f.sequenceElapsed >= 60 || f.actionFlags[0] == 0) {
        f.NextSequence();
        return true;
    }
    return false;
}

void ReleaseShards(Kitterby& f) {
    f.PlayCharacterSE(5);
    f.releaseOrbiters = 1;
    f.hitResult = 1;
    PayC(f);
}

void UpdateShards(Kitterby& f) {
    const bool air = f.action == 414;
    if (air && f.sequenceIndex != 3) {
        if (FallIntoLanding(f, 3))
            return;
    } else {
        f.CheckGroundLost();
    }
    HeldTest(f, 2);
    if (SpinShards(f))
        return;
    if (f.StepAnimationInto(air ? kActionStand : kActionCrouching))
        return;
    if (air && f.SequenceBegins(3)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(2, 1))
        ReleaseShards(f);
    if (air && f.FrameBegins(2, 10))
        f.ay = 0.5f;
}

// ---- Drops 808: 415, 418 ----

void Drops(Kitterby& f) {
    int16_t& count = f.actionCounters[0];
    if (count < 1 || count > 19)
        return;
    if (count % 2 == 1) {
        const float angle = f.aimAngle + 5.0f - Kitterby::Roll(11);
        f.SpawnObject(kDrop, f.HandX(), f.HandY(), f.direction, 1, angle, 25.0f, 0.0f);
    }
    ++count;
}

void UpdateAirDrops(Kitterby& f) {
    if (f.sequenceIndex == 1) {
        f.CheckGroundLost();
    } else if (FallIntoLanding(f, 1)) {
        return;
    }
    HeldTest(f, 2);
    Drops(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(6);
        f.hitResult = 1;
        PayC(f);
        f.actionCounters[0] = 1;
        f.sequenceElapsed = 0;
        f.ay = 0.05f;
        f.vy = 1.0f;
        f.AimAtOpponent(45.0f, -45.0f);
    }
    if (f.sequenceIndex == 0 && f.frameIndex >= 6 && f.frameIndex <= 16 && f.sequenceElapsed % 2 == 0)
        f.vx = std::max(-8.0f, f.vx - 2.0f);
    if (f.FrameBegins(0, 17))
        f.ay = 0.5f;
}

void UpdateDashDrops(Kitterby& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 5)
        f.vx = std::max(f.frameIndex <= 17 ? 6.0f : 0.0f, f.vx - 0.35f);
    Drops(f);
    if (f.sequenceIndex == 0 && f.frameIndex == 10 && f.frameTimer == 0 && f.sequenceElapsed > 0)
        f.hitResult = 1;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 10)) {
        f.PlayCharacterSE(6);
        f.AddCardGaugeScaled(30);
        f.actionCounters[0] = 1;
        f.aimAngle = 20.0f;
    }
}

// ---- 416: the dive and its bomb burst ----

void BombBurst(Kitterby& f) {
    f.SpawnObject(kBomb, f.x, f.y, f.direction, static_cast<uint8_t>(-1), 0.0f, 0.0f, 3.0f);
    for (int i = 0; i < 6; ++i) {
        const float angle = -80.0f - Kitterby::Roll(20);
        const float speed = 10.0f + Kitterby::Roll(15);
        const float scale = 0.8f + 0.1f * Kitterby::Roll(7);
        f.SpawnObject(kBomb, f.x, f.y, f.direction, 1, angle, speed, 2.0f, scale);
    }
    constexpr float kPairs[3][2] = {{-85.0f, 30.0f}, {-78.0f, 25.0f}, {-70.0f, 22.5f}};
    for (const auto& pair : kPairs) {
        f.SpawnObject(kBomb, f.x, f.y, f.direction, 1, pair[0], pair[1], 0.0f);
        f.SpawnObject(kBomb, f.x, f.y, static_cast<int8_t>(-f.direction), 1, pair[0], pair[1], 0.0f);
    }
}

void UpdateBombDive(Kitterby& f) {
    if (f.sequenceIndex >= 2) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.hitResult = 1;
            PayC(f);
            f.SetSequence(2);
            f.PlayCharacterSE(8);
            f.ShakeCamera(8.0f);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            BombBurst(f);
            return;
        }
    }
    HeldTest(f, 2);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = 0.0f;
        f.vy = -25.0f;
        f.ay = 0.5f;
    }
}

}  // namespace

void Kitterby::UpdateShotNormal() {
    for (const Volley& v : kVolleys)
        if (v.action == action) {
            UpdateVolley(*this, v);
            return;
        }
    switch (action) {
        case 401:
            UpdateDiscThrow(*this);
            return;
        case 403:
            UpdateLeapingDisc(*this);
            return;
        case 405:
        case 406:
            UpdateAirDisc(*this);
            return;
        case 408:
            UpdateDashLeap(*this);
            return;
        case 409:
            UpdateAirFall(*this);
            return;
        case 410:
            UpdateGroundWave(*this);
            return;
        case 411:
            UpdateBallThrow(*this);
            return;
        case 412:
        case 414:
            UpdateShards(*this);
            return;
        case 415:
            UpdateAirDrops(*this);
            return;
        case 416:
            UpdateBombDive(*this);
            return;
        case 418:
            UpdateDashDrops(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
