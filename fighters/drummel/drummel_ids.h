#pragma once

// The ids that several of Drummel's files name: the objects his moves spawn (and their own handlers
// read), the effects, sounds and voices, the skill cards whose levels both a move and its object
// read, and his story actions.

#include <cstdint>

// His spell picture, behind his spell cards and his declared story card.
constexpr int8_t kSpellPicture = 0;

// His objects (drummel_object.h has their handlers).
constexpr int16_t kOrb = 800;
constexpr int16_t kRingOrb = 801;
constexpr int16_t kHeavyOrb = 802;
constexpr int16_t kBeam = 803;
constexpr int16_t kThrownHeavyOrb = 809;
constexpr int16_t kSun = 810;
constexpr int16_t kRushOrb = 811;
constexpr int16_t kCloud = 812;
constexpr int16_t kSkillBeam = 815;
constexpr int16_t kEruption = 816;
constexpr int16_t kChargeOrb = 817;
constexpr int16_t kOverheadOrb = 820;
constexpr int16_t kThrownOrb = 821;
constexpr int16_t kSpreadOrb = 822;
constexpr int16_t kLauncher = 825;
constexpr int16_t kStarBall = 826;
constexpr int16_t kTurret = 827;
constexpr int16_t kGlow = 848;
constexpr int16_t kGreatOrb = 850;
constexpr int16_t kHandBeam = 851;
constexpr int16_t kStream = 852;
constexpr int16_t kSwarm = 853;
constexpr int16_t kOrbiters = 854;
constexpr int16_t kLobbedOrb = 855;
constexpr int16_t kSuctionOrb = 856;
constexpr int16_t kFloorWave = 857;
constexpr int16_t kHandVortex = 858;
constexpr int16_t kBodyGlow = 859;
constexpr int16_t kFlames = 860;
constexpr int16_t kDashAura = 861;
constexpr int16_t kGravityWell = 862;
constexpr int16_t kGrowingBlade = 863;
constexpr int16_t kHeatAura = 864;
constexpr int16_t kOverdriveAura = 866;
constexpr int16_t kStarShot = 900;
constexpr int16_t kStoryFlames = 910;
constexpr int16_t kRingShot = 911;
constexpr int16_t kOrbitingBlade = 920;
constexpr int16_t kFormation = 930;
constexpr int16_t kBackdrop = 970;
constexpr int16_t kCompanion = 990;
constexpr int16_t kGuardSpark = 998;

// The effects.
constexpr int32_t kStampEffect = 58;
constexpr int32_t kDust = 124;

// The system sound of a spell card's declaration, and his voices.
constexpr int32_t kDeclarationSound = 23;
constexpr int32_t kVoiceBurst = 1;

// Skill cards 103, 107 and 110, as indexes into his skill levels.
constexpr int8_t kFlightCard = 3;
constexpr int8_t kStarCard = 7;
constexpr int8_t kSpreadCard = 10;

// His story attacks and the story actions his computer player starts.
constexpr int16_t kStarBarrage = 710;
constexpr int16_t kScreenRush = 720;
constexpr int16_t kBladeRing = 730;
constexpr int16_t kHop = 731;
constexpr int16_t kGlide = 732;
constexpr int16_t kBossOrbit = 740;
constexpr int16_t kEntrance = 770;
constexpr int16_t kScenePose = 788;
// How many frames a story declaration's backdrop (970) shows.
constexpr float kDeclarationFrames = 90.0f;
