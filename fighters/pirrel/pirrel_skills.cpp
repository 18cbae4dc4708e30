// What Pirrel's skills (special moves 500..573) share: their skill cards, their payment, and the
// dispatch to the files of their move slots.
#include "fighters/pirrel/pirrel.h"

namespace {

constexpr int16_t kSkillCost = 200;
constexpr int16_t kSkillDelay = 120;
constexpr int32_t kSkillGauge = 50;

}  // namespace

// A card number outside 0..31 reads as level 0, so callers can compare levels without checking the
// index first.
int8_t Pirrel::SkillLevel(int8_t card) const {
    return card >= 0 && card < 32 ? skillLevels[card] : int8_t{0};
}

void Pirrel::SpendSkill() {
    ConsumeSpirit(kSkillCost, kSkillDelay);
    AddCardGaugeScaled(kSkillGauge);
}

void Pirrel::ShootSkill(int32_t sound) {
    PlayCharacterSE(sound);
    hitResult = 1;
    SpendSkill();
}

// The caller picks the landing sequence or action itself; this only puts her on the floor and
// stops her.
void Pirrel::LandSnap() {
    y = GetFloorHeight();
    ClearMotion();
}

void Pirrel::SpawnShockWaveRing(int count, float firstAngle, float step) {
    constexpr int16_t kShockWave = 821;
    constexpr uint8_t kLayerBehind = 255;
    for (int k = 0; k < count; ++k) {
        const float a = firstAngle + step * static_cast<float>(k);
        // The angle is not wrapped before this test. Six waves from 30 in steps of 60 give 30, 90
        // and 150 in layer 1, and 210, 270 and 330 behind.
        const uint8_t layer = a >= 0.0f && a <= 180.0f ? 1 : kLayerBehind;
        SpawnObject(kShockWave, x, y, direction, layer, a, 15.0f, 1.0f);
    }
}

// Numbers in the gaps between the ranges, such as 534 or 555, reach the fallback.
void Pirrel::UpdateSkill() {
    if (action >= 500 && action <= 519) {
        UpdateSkillShots();
        return;
    }
    if (action >= 520 && action <= 529) {
        UpdateSkillRush();
        return;
    }
    if (action >= 530 && action <= 533) {
        UpdateSkillLeap();
        return;
    }
    if (action >= 540 && action <= 554) {
        UpdateSkillAir();
        return;
    }
    if (action >= 560 && action <= 573) {
        UpdateSkillStorm();
        return;
    }
    UpdateFallback();
}
