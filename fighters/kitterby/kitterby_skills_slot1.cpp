// Kitterby's skills of her second move slot (cards 101, 105 and 109):
//   520, 522  the aura: a flash at her hand, then the aura 815 around her that carries her hits
//             for 36 frames, re-armed every 8 (522 leaves its wind-up sooner and ends crouching).
//             Started at sequence 6 (from her first stance) the move goes on from sequence 2.
//   525-528   the spin with the blade 816: 525 climbs steeply and 526 flatter at a speed that
//             decays to 2, 527 and 528 hang where they are; re-armed every 4 frames. Card 105 at
//             level 3 makes 525 and 526 proof against strikes until the spin starts. 528 is free.
//   532, 533  from the air, a ring of rainbow orbs 817 about her hand (4, 6 or 8 by card 109's
//             level) that charge and home on the opponent; 533 throws them faster.
//
// Fields: actionCounters[0] the re-arm counter; actionValues[0] the climbing speed (525, 526).
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

constexpr int32_t kHandFlash = 2;

// ---- 520, 522 ----

// The aura's group of sequences by card 101's level.
float AuraGroup(const Kitterby& f) {
    const int8_t level = f.skillLevels[1];
    return level >= 3 ? 9.0f : level >= 1 ? 6.0f : 3.0f;
}

// A floor that drops away under a ground sequence lets her fall; the rest of the frame still runs.
void UpdateAura(Kitterby& f) {
    f.CheckGroundLost();
    f.skillIndex = 1;
    const bool crouching = f.action == 522;
    if (f.StepAnimation()) {
        f.SetSequence(2);
        return;
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= (crouching ? 2 : 6)) {
        f.NextSequence();
        return;
    }
    if (f.FrameBegins(2, 1)) {
        f.SpawnObject(kAura, f.HandX(), f.HandY(), f.direction, 1, 0.0f, 0.0f, 12.0f);
        f.SpawnEffect(kHandFlash, f.HandX(), f.HandY(), f.direction, 1);
    }
    if (f.SequenceBegins(3)) {
        f.PlayCharacterSE(30);
        f.PaySkill();
        f.SpawnObject(kAura, f.x, f.HandY(), f.direction, 1, 0.0f, 0.0f, AuraGroup(f));
    }
    if (f.sequenceIndex == 3) {
        f.ReArmEvery(f.actionCounters[0], 8);
        if (f.sequenceElapsed >= 36) {
            f.NextSequence();
            return;
        }
    }
    if (f.sequenceIndex == 4 && f.sequenceElapsed >= 15) {
        f.NextSequence();
        return;
    }
    if (f.SequenceBegins(6))
        f.SetAction(crouching ? kActionCrouching : kActionStand);
}

// ---- 525-528 ----

struct Spin {
    int16_t action;
    bool climbs;
    float angle;  // of the climb
    float decay;  // of the climbing speed, each frame
    int16_t spinFrames;
};
constexpr Spin kSpins[] = {
    {525, true, -70.0f, 0.92f, 30},
    {526, true, -30.0f, 0.95f, 40},
    {527, false, 0.0f, 1.0f, 30},
    {528, false, 0.0f, 1.0f, 45},
};

void UpdateSpin(Kitterby& f, const Spin& spin) {
    constexpr int16_t kLanding = 3;
    if (f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else if (f.LandInto(kLanding)) {
        return;
    }
    f.skillIndex = 5;
    // Before the step.
    if (f.sequenceIndex == 0 && spin.climbs && f.skillLevels[5] >= 3)
        f.strikeInvulnerable = 2;
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed % 8 == 0)
            f.PlayCharacterSE(31);
        if (spin.climbs) {
            f.actionValues[0] = std::max(f.actionValues[0] * spin.decay, 2.0f);
            f.SetVelocityByAngle(spin.angle, f.actionValues[0]);
        }
        f.ReArmEvery(f.actionCounters[0], 4);
        if (f.sequenceElapsed >= spin.spinFrames) {
            f.NextSequence();
            f.ay = 0.5f;
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        if (spin.climbs)
            f.strikeInvulnerable = 0;
        f.SpawnObject(kBlade, f.HandX(), f.HandY(), f.direction, static_cast<uint8_t>(-1), 0.0f, 0.0f, 0.0f);
    }
    if (f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 1) && spin.action != 528) {
        f.PaySkill();
        if (spin.climbs) {
            f.actionValues[0] = 12.5f;
            f.SetVelocityByAngle(spin.angle, 12.5f);
        }
    }
}

// ---- 532, 533 ----

void UpdateRainbowRing(Kitterby& f) {
    constexpr int16_t kLanding = 3;
    if (f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else if (f.LandInto(kLanding, true)) {
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(32);
        const int8_t level = f.skillLevels[9];
        const float speed = f.action == 532 ? 15.0f : 30.0f;
        const float pointX = static_cast<float>(f.FramePointX(kFrameSpawnPoint));
        const float pointY = static_cast<float>(f.FramePointY(kFrameSpawnPoint));
        struct Place {
            float angle;
            int8_t fromLevel;
        };
        constexpr Place kPlaces[] = {{30.0f, 0},  {45.0f, 2},   {150.0f, 0}, {165.0f, 2},
                                     {-60.0f, 0}, {-45.0f, 4},  {-120.0f, 0}, {-135.0f, 4}};
        for (const Place& p : kPlaces) {
            if (level < p.fromLevel)
                continue;
            const float orbX = f.x + static_cast<float>(f.direction) * (pointX + 100.0f * CosDeg(p.angle));
            const float orbY = f.y - pointY + 100.0f * SinDeg(p.angle);
            f.SpawnObject(kRainbowOrb, orbX, orbY, f.direction, 1, -p.angle, speed, 0.0f, 0.0f);
        }
        f.hitResult = 1;
        f.PaySkill();
    }
    if (f.FrameBegins(2, 2))
        f.ay = 0.5f;
}

}  // namespace

void Kitterby::UpdateSkillSlot1() {
    switch (action) {
        case 520:
        case 522:
            UpdateAura(*this);
            return;
        case 532:
        case 533:
            UpdateRainbowRing(*this);
            return;
        default:
            break;
    }
    for (const Spin& spin : kSpins)
        if (spin.action == action) {
            UpdateSpin(*this, spin);
            return;
        }
    UpdateFallback();
}
