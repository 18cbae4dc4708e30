#pragma once

// The numbers more than one of Dorrick's files name: his buttons, the layers his moves spawn
// objects in, his own object actions (dorrick_object.h), the skill cards read outside their own
// handlers, and the sounds and effect his A, B and C normals share.

#include <cstdint>

// Indices of `buttons`.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;
constexpr int kButtonD = 3;

// The layer of a spawned object: in front of the fighters, or behind them.
constexpr uint8_t kFront = 1;
constexpr uint8_t kBehind = static_cast<uint8_t>(-1);

// His own object actions, by the moves that bring them out.
// The normals: boxes, bursts and sparks of the A attacks and the dash attacks.
constexpr int16_t kNormalsObject = 848;
// The 236 skills: the shot, the stream orb, the lunge's field.
constexpr int16_t kSkillShot = 810;
constexpr int16_t kStreamOrb = 811;
constexpr int16_t kLungeField = 812;
// The 22 skills: the marker and its pillar, the bobbing orb, the small orbs.
constexpr int16_t kPillarObject = 815;
constexpr int16_t kBobbingOrb = 816;
constexpr int16_t kSmallOrb = 817;
// The 623 skills: the fragments and rings, the charge orb, the leap's body box and beams.
constexpr int16_t kFragment = 820;
constexpr int16_t kChargeOrb = 821;
constexpr int16_t kLeapBeam = 822;
// The 214 skills: the fan's markers and waves, the discs, the blades.
constexpr int16_t kFanMarker = 825;
constexpr int16_t kDisc = 826;
constexpr int16_t kBlade = 827;
// The 421 skills: the rocks, the columns and their dust.
constexpr int16_t kRock = 830;
constexpr int16_t kColumn = 831;
// Spell cards 200..207.
constexpr int16_t kSphere = 850;
constexpr int16_t kSprayShot = 851;
constexpr int16_t kCirclingOrb = 852;
constexpr int16_t kCore = 853;
constexpr int16_t kPillarRing = 854;
constexpr int16_t kSkillOrb = 855;
constexpr int16_t kBarrier = 856;
constexpr int16_t kRisingOrb = 857;
constexpr int16_t kCardMarker = 890;  // on Dorrick while 600 declares
// Spell cards 210..213.
constexpr int16_t kHealingField = 860;
constexpr int16_t kBeamShot = 861;
constexpr int16_t kRisingPillar = 862;
constexpr int16_t kHubObject = 863;
// The story actions.
constexpr int16_t kOrbRing = 900;
constexpr int16_t kEmitter = 910;
// The guard flash of his guards.
constexpr int16_t kGuardFlash = 998;

// Skill cards (card 100 + index).
constexpr int kLeapCard = 12;        // 112: the leap's invulnerable start
constexpr int kProtectionCard = 14;  // 114: the protection

// The normals' sounds and the effect of a held attack.
constexpr int32_t kSoundThrust = 28;
constexpr int32_t kSoundHeavy = 29;
constexpr int32_t kHoldEffect = 62;
