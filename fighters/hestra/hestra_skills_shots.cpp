// Hestra's skill slot 0, the 236 moves: the orb 500 (card 100; its size grows with the card's
// level), the ground wave 505 / 506 (card 104; slow and fast) and the boomerangs 510 / 511 (card
// 108; two or four, thrown from the frame's spawn point). Each pays its orb (spirit 200, delay
// 120) once, at the moment it fires.
#include "fighter/character_common_rules.h"
#include "fighters/hestra/hestra.h"
#include "fighters/hestra/hestra_ids.h"
#include "fighters/hestra/hestra_move_steps.h"

using common_actions::kEffectLayerBack;

namespace {

void Pay(Hestra& f) {
    f.ConsumeSpirit(kSkillCost, kSkillDelay);
    f.AddCardGaugeScaled(kSkillGauge);
}

// Steps the move; true (and standing) when it ran through.
bool StepOrStand(Hestra& f) {
    if (!f.StepAnimation())
        return false;
    f.SetAction(kActionStand);
    return true;
}

// The orb's size (its start sequence) by the level of card 100.
float OrbSize(int32_t level) {
    return level <= 0 ? 0.0f : level <= 2 ? 1.0f : level == 3 ? 2.0f : 3.0f;
}

// 500.
void UpdateOrbCast(Hestra& f) {
    f.CheckGroundLost();
    f.skillIndex = kOrbCard;
    if (StepOrStand(f))
        return;
    if (f.FrameBegins(3)) {
        f.SpawnObject(kOrb, f.AheadX(30.0f), f.y + 150.0f, f.direction, kLayerFront, 0.0f, 0.0f,
                      OrbSize(f.skillLevels[kOrbCard]));
        f.hitResult = 1;
        f.PlayCharacterSE(3);
        f.SpawnEffect(kEffectDust, f.x, f.y, f.direction, kEffectLayerBack);
        Pay(f);
    }
}

// 505 (slow) and 506 (fast): the wave runs along the floor for 120 frames; from level 2 of card
// 104 it is the stronger kind (sequence 3).
void UpdateWaveCast(Hestra& f) {
    f.CheckGroundLost();
    f.skillIndex = kWaveCard;
    if (StepOrStand(f))
        return;
    if (f.FrameBegins(6)) {
        const float speed = f.action == 505 ? 10.0f : 17.5f;
        const float kind = f.skillLevels[kWaveCard] > 1 ? 3.0f : 0.0f;
        f.SpawnObject(kWave, f.AheadX(80.0f), f.y - 25.0f, f.direction, kLayerFront, speed, 0.0f, kind, 120.0f);
        f.hitResult = 1;
        f.PlayCharacterSE(7);
        f.SpawnEffect(kEffectDust, f.x, f.y, f.direction, kLayerFront);
        Pay(f);
    }
}

// 510 (two boomerangs, 30 and -30 degrees) and 511 (four, 60 to -60): thrown from the frame's
// spawn point; from level 3 of card 108 they leave afterimages (sequence 1). The throw pays what
// every special pays, the card gauge's share included.
void UpdateBoomerangThrow(Hestra& f) {
    f.CheckGroundLost();
    f.skillIndex = kBoomerangCard;
    // Tested before the step: the first tick of frame 6.
    if (f.sequenceIndex == 0 && f.frameIndex == 6 && f.frameTimer == 0) {
        f.hitResult = 1;
        Pay(f);
        f.PlayCharacterSE(8);
        const int count = f.action == 510 ? 2 : 4;
        const float first = f.action == 510 ? 30.0f : 60.0f;
        const float spread = f.action == 510 ? 60.0f : 40.0f;
        const float kind = f.skillLevels[kBoomerangCard] > 2 ? 1.0f : 0.0f;
        const auto atX = f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
        const float atY = f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
        for (int i = 0; i < count; ++i)
            f.SpawnObject(kBoomerang, atX, atY, f.direction, kLayerFront, first - spread * static_cast<float>(i), 20.0f,
                          kind);
    }
    StepOrStand(f);
}

}  // namespace

void Hestra::UpdateShotSkill() {
    switch (action) {
        case 500:
            UpdateOrbCast(*this);
            return;
        case 505:
        case 506:
            UpdateWaveCast(*this);
            return;
        case 510:
        case 511:
            UpdateBoomerangThrow(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
