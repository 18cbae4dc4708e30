#pragma once

// The numbers Ferrow's files share: the attack buttons, her skill cards, the effects her moves and
// objects show, and the objects that one of her files creates and another runs.

#include <cstdint>

namespace ferrow_ids {

// The attack buttons, as AttackButtonHeld and buttons[] count them.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// Her skill cards by index (move slot + 4 x variant), as skillLevels[] holds them.
constexpr int8_t kFlameCard = 1;         // skill card 101: the hand flame
constexpr int8_t kInvisibilityCard = 2;  // skill card 102: the invisibility trap
constexpr int8_t kSweepingBeamCard = 5;  // skill card 105: the sweeping beam
constexpr int8_t kCloneCard = 6;         // skill card 106: the clone trap
constexpr int8_t kBeamRingCard = 7;      // skill card 107: the beams around her
constexpr int8_t kAuraCard = 10;         // skill card 110: the aura
constexpr int8_t kTeleportCard = 11;     // skill card 111: the teleport

// The sign of a held attack, and the shards of an object that broke.
constexpr int32_t kHeldEffect = 62;
constexpr int32_t kShardEffect = 201;

// Her objects of the skills: the missile, the shard bolt and the held orb; the hand flame, the
// sweeping beam and the tilted disc; the traps and the aura; the gunner puppet and the beams
// around her.
constexpr int16_t kMissile = 810;
constexpr int16_t kShardBolt = 811;
constexpr int16_t kHeldOrb = 812;
constexpr int16_t kFlame = 815;
constexpr int16_t kBeam = 816;
constexpr int16_t kDisc = 817;
constexpr int16_t kInvisibilityTrap = 820;
constexpr int16_t kCloneTrap = 821;
constexpr int16_t kAura = 822;
constexpr int16_t kPuppet = 825;
constexpr int16_t kBeams = 826;
// Her objects of the spell cards.
constexpr int16_t kDiscCard = 850;
constexpr int16_t kBurstBullet = 852;
constexpr int16_t kGrowingDisc = 853;
constexpr int16_t kHandBeam = 854;
constexpr int16_t kBomb = 856;
constexpr int16_t kLargeBomb = 857;
constexpr int16_t kPoisonSeed = 858;
constexpr int16_t kPowerBurst = 859;
constexpr int16_t kCloneAura = 860;
constexpr int16_t kWard = 861;
// Her objects of the story: the missile fan, the ghost bullets and the gunners.
constexpr int16_t kStoryMissile = 900;
constexpr int16_t kGhostBullet = 910;
constexpr int16_t kGunner = 920;

}  // namespace ferrow_ids
