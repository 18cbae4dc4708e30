#pragma once

// The numbers Bellweth's files share: the layers her spawns go on, the attack buttons, the sign of
// a held attack, and the objects that one of her files creates and another runs.

#include <cstdint>

namespace bellweth_ids {

// The layer byte of SpawnObject: in front of her, or behind her (the byte of -1).
constexpr uint8_t kLayerFront = 1;
constexpr uint8_t kLayerBehind = static_cast<uint8_t>(-1);

// The attack buttons, as AttackButtonHeld and buttons[] count them.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// The sign of a held attack.
constexpr int32_t kHeldEffect = 62;

// Her down C, whose signal recalls a remnant as a homing spirit.
constexpr int16_t kChargedScythe = 412;

// Her objects of the normals and skills: the spirit orb, the ground wave and the debris wave, the
// stone and its streaks, the aura, the column and the circling spirit, the weaving orb, the remnant
// and the homing orb, the harvester.
constexpr int16_t kOrb = 801;
constexpr int16_t kGroundWave = 810;
constexpr int16_t kDebrisWave = 812;
constexpr int16_t kStone = 815;
constexpr int16_t kStreak = 817;
constexpr int16_t kAura = 820;
constexpr int16_t kColumn = 821;
constexpr int16_t kCirclingSpirit = 822;
constexpr int16_t kWeavingOrb = 825;
constexpr int16_t kRemnant = 826;
constexpr int16_t kHomingOrb = 827;
constexpr int16_t kHarvester = 830;
// Her objects of the spell cards.
constexpr int16_t kSpark = 850;
constexpr int16_t kGatheringLight = 851;
constexpr int16_t kCardWeavingOrb = 852;
constexpr int16_t kWaveOrb = 853;
constexpr int16_t kCardHomingOrb = 855;
constexpr int16_t kDroppedStone = 856;
constexpr int16_t kPillar = 857;
constexpr int16_t kHoldingColumn = 861;
// Her objects of the story: the charges, the column and stone, the bullets, and the story aura.
constexpr int16_t kCharge = 900;
constexpr int16_t kColumnAndStone = 901;
constexpr int16_t kBullet = 902;
constexpr int16_t kStoryAura = 930;

}  // namespace bellweth_ids
