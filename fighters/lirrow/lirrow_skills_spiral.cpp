// Lirrow's 623 moves (skill slot 0): the rising knife spiral 500 (B), 501 (C) and its air forms
// 502, 503 (card 100), the knife ring 505, 506 (card 104), the orbiting knives 510 and their
// release 511 (card 108).
//
// Spiral sequences: 0 wind-up, 1 and 2 the spin (the ground forms climb), 3 and 4 the fall, 5
// the landing. actionCounters[0] times the re-arming of the spin's hits; actionValues[0] is the
// climbing speed.
#include <algorithm>

#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_ids.h"

namespace {

constexpr int16_t kSpiralKnife = 810;
constexpr int16_t kRingKnife = 815;
constexpr int16_t kOrbitKnife = 820;
constexpr int32_t kSkillFlash = 128;
constexpr float kClimbAngle = -50.0f;
constexpr int16_t kRearmFrames = 8;

enum SpiralSequence : int16_t { kSpinStart = 1, kSpin = 2, kFallStart = 3, kFall = 4, kLand = 5 };

struct Spiral {
    int16_t action;
    bool air;
    int32_t spinFrames;  // sequence 2 runs this long
    float knifeRadius;   // P1 of the knives: the orbit they open to
    float climbSpeed;    // 0: no climb
    int32_t fallToFall;  // frames of sequence 4 before an air form becomes a fall; 0 never
};

constexpr Spiral kSpirals[] = {
    {500, false, 25, 150.0f, 22.0f, 0},
    {501, false, 35, 200.0f, 30.0f, 0},
    {502, true, 25, 150.0f, 0.0f, 20},
    {503, true, 45, 150.0f, 0.0f, 30},
};

// Landing recovery of sequence 5 by the level of card 100: frame 0 is cut on `nextFrameTick`,
// frame 1 ends the move on `standTick`.
struct Recovery {
    int8_t level;
    int16_t nextFrameTick;
    int16_t standTick;
};
constexpr Recovery kGroundRecovery[] = {{3, 4, 5}, {1, 6, 7}};
constexpr Recovery kAirRecovery[] = {{3, 6, 7}, {1, 7, 8}};

const Spiral* FindSpiral(int16_t action) {
    for (const Spiral& s : kSpirals)
        if (s.action == action)
            return &s;
    return nullptr;
}

void FlashAhead(Lirrow& f) {
    f.SpawnEffect(kSkillFlash, f.AheadX(200.0f), f.y, f.direction, -1);
}

// 6. Two rings of six knife pairs that follow her, the flash, the cost, the fall's gravity.
void OpenSpiral(Lirrow& f, const Spiral& s) {
    for (int i = 0; i < 6; ++i) {
        const float angle = 60.0f * static_cast<float>(i);
        f.SpawnObject(kSpiralKnife, f.x, f.y + 118.0f, f.direction, kLayerFront, angle, s.knifeRadius, 2);
        f.SpawnObject(kSpiralKnife, f.x, f.y + 118.0f, f.direction, kLayerFront, angle, s.knifeRadius, 3);
    }
    if (!s.air || f.HasLanded())
        FlashAhead(f);
    f.PaySkill();
    f.PlayCharacterSE(10);
    const int8_t level = f.skillLevels[0];
    f.ay = s.air ? 0.6f : level >= 3 ? 0.9f : level >= 1 ? 0.75f : 0.6f;
    if (!s.air) {
        f.actionValues[0] = s.climbSpeed;
        f.SetVelocityByAngle(kClimbAngle, f.actionValues[0]);
    }
}

void RecoverByLevel(Lirrow& f, const Spiral& s) {
    const int8_t level = f.skillLevels[0];
    for (const Recovery& r : s.air ? kAirRecovery : kGroundRecovery) {
        if (level < r.level)
            continue;
        if (f.frameIndex == 0 && f.frameTimer == r.nextFrameTick)
            f.NextFrame();
        else if (f.frameIndex == 1 && f.frameTimer == r.standTick)
            f.SetAction(kActionStand);
        return;
    }
}

void UpdateSpiral(Lirrow& f, const Spiral& s) {
    // 1.
    const bool checksGround = f.sequenceIndex == kLand || (!s.air && f.sequenceIndex == 0);
    if (checksGround)
        f.CheckGroundLost();
    f.skillIndex = 0;
    // 2. The climb slows down.
    if (!s.air && (f.sequenceIndex == kSpinStart || f.sequenceIndex == kSpin)) {
        f.actionValues[0] = std::max(2.0f, f.actionValues[0] - 1.5f);
        f.SetVelocityByAngle(kClimbAngle, f.actionValues[0]);
    }
    // 3. The spin hits again every 8 frames while hits are left.
    if (f.sequenceIndex == kSpin) {
        if (f.hitResult != 0 && f.hitCounter > 0 && ++f.actionCounters[0] >= kRearmFrames) {
            f.actionCounters[0] = 0;
            f.hitResult = 0;
        }
        if (f.sequenceElapsed >= s.spinFrames)
            f.NextSequence();
    }
    // 4.
    if (f.sequenceIndex == kFallStart || f.sequenceIndex == kFall) {
        f.hitResult = 1;
        f.Fall();
        if (f.HasLanded()) {
            f.LandOnFloor();
            f.SetSequence(kLand);
            return;
        }
        if (s.fallToFall > 0 && f.sequenceIndex == kFall && f.sequenceElapsed >= s.fallToFall) {
            f.SetAction(kActionFall);
            return;
        }
    }
    // 5.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 6.
    if (f.SequenceBegins(kSpinStart))
        OpenSpiral(f, s);
    // 7.
    if (f.sequenceIndex == kLand)
        RecoverByLevel(f, s);
}

// ---- The knife ring 505, 506 ----

struct RingKnife {
    int8_t facing;  // 0: hers
    float p[4];
    int32_t count;
    bool randomAngle;  // P0 is the angle drawn for the sparks
};

// The ring knife that builds the ring (always facing right), then three sparks.
constexpr RingKnife kRing505[] = {
    {1, {0, 14, 0, 120}, 4, false},
    {0, {0, 15, 2, 120}, 4, true},
    {0, {0, 15, 3, 0}, 3, true},
    {0, {0, -15, 4, 120}, 4, true},
};
constexpr RingKnife kRing506[] = {
    {1, {0, 20, 0, 60}, 4, false},
    {0, {0, 20, 2, 60}, 4, true},
    {0, {0, 20, 3, 60}, 4, true},
    {0, {0, -20, 4, 60}, 4, true},
};

void ThrowRing(Lirrow& f, const RingKnife (&ring)[4]) {
    float drawn = 0.0f;
    for (const RingKnife& knife : ring) {
        float p[4] = {knife.p[0], knife.p[1], knife.p[2], knife.p[3]};
        if (knife.randomAngle) {
            // One angle for the three sparks, drawn before the second knife.
            if (&knife == &ring[1])
                drawn = static_cast<float>(RandomSigned(360));
            p[0] = drawn;
        }
        const int8_t facing = knife.facing != 0 ? knife.facing : f.direction;
        f.SpawnObject(kRingKnife, f.x, f.y + 118.0f, facing, kLayerFront, p, knife.count);
    }
    FlashAhead(f);
    f.PaySkill();
    f.PlayCharacterSE(14);
}

// ---- The orbiting knives 510 and their release 511 ----

int16_t OrbitKnives(int8_t level) {
    return level >= 4 ? 8 : level >= 3 ? 6 : level >= 2 ? 5 : 4;
}

void PlaceOrbit(Lirrow& f) {
    const int16_t n = OrbitKnives(f.skillLevels[8]);
    for (int16_t i = 0; i < n; ++i)
        f.SpawnObject(kOrbitKnife, f.x, f.y + 100.0f, f.direction, kLayerFront,
                      360.0f * static_cast<float>(i) / static_cast<float>(n), 50, 0, i + 1);
    f.orbitKnifeCount = n;
    f.hitResult = 1;
    FlashAhead(f);
    f.PaySkill();
    f.PlayCharacterSE(14);
}

// The common frame of 505, 506, 510 and 511: false when the frame is over. A move that loses the
// floor runs the rest of its frame in the fall.
bool StepOnFloor(Lirrow& f, int8_t index) {
    f.CheckGroundLost();
    f.skillIndex = index;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return false;
    }
    return true;
}

}  // namespace

void Lirrow::UpdateSpiralSkill() {
    if (const Spiral* s = FindSpiral(action)) {
        UpdateSpiral(*this, *s);
        return;
    }
    switch (action) {
        case 505:
        case 506:
            if (StepOnFloor(*this, 4) && SequenceBegins(1))
                ThrowRing(*this, action == 505 ? kRing505 : kRing506);
            return;
        case 510:
            if (StepOnFloor(*this, 8) && SequenceBegins(1))
                PlaceOrbit(*this);
            return;
        case 511:
            // The knives read her frames and fly; frame 3 pays for the release.
            if (StepOnFloor(*this, 8) && FrameBegins(3)) {
                hitResult = 1;
                FlashAhead(*this);
                PaySkill();
            }
            return;
        default:
            UpdateFallback();
            return;
    }
}
