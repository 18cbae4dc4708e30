#pragma once

// The numbers more than one of Gorbul's files names: the object actions his moves spawn and his
// objects run, the sequences the spawners and the objects agree on, the layers, the trail picture,
// his skill cards and the dust effect. A file takes them with `using namespace gorbul_ids;`; what
// only one file names stays in that file.

#include <cstdint>

namespace gorbul_ids {

// ---- Object actions ----
constexpr int16_t kOrb = 800;       // the orbs of the B normals
constexpr int16_t kWave = 801;      // the wave shots, puffs and mines of the C normals
constexpr int16_t kLauncher = 810;  // slot 0
constexpr int16_t kBombLauncher = 811;
constexpr int16_t kSeed = 812;
constexpr int16_t kLance = 816;    // slot 1
constexpr int16_t kRingOrb = 820;  // slot 2
constexpr int16_t kCore = 821;
constexpr int16_t kSweepFlash = 826;  // slot 3
constexpr int16_t kFlash = 848;       // the flashes riding on his blows
constexpr int16_t kCurlingOrb = 850;  // the spell cards' curling orbs
constexpr int16_t kShockRings = 900;  // the story attacks' rings, pieces and rocks
constexpr int16_t kEruption = 910;    // the dive's eruptions, debris, rocks and mark
constexpr int16_t kStoryShot = 920;
constexpr int16_t kStoryOrb = 930;
constexpr int16_t kDebris = 971;  // the debris of the hard landings and the slams
constexpr int16_t kLoneDebris = 981;
constexpr int16_t kMask = 995;
constexpr int16_t kGuardSpark = 998;
constexpr int16_t kScenarioProp = 999;  // the prop scenario code 8 lays him on

// ---- Sequences ----
// An orb kit (800, the launchers' and lances' orbs): 0..3 the looks, 4..7 their fragments, 8..11
// their glows; the first of each range, the look added.
constexpr int16_t kFragments = 4;
constexpr int16_t kGlows = 8;
// 800's.
constexpr int16_t kSlowingOrbs = 12;
constexpr int16_t kFadingPieces = 16;
// 801's (1 and 2 also the muzzle 851's; 2 every spark that rises from a spent shot).
constexpr int16_t kWaveShot = 1;
constexpr int16_t kRisingSpark = 2;
constexpr int16_t kMine = 3;
// The launchers 810 and 811: the launcher itself and its particles.
constexpr int16_t kLauncherSequence = 12;
constexpr int16_t kLauncherParticle = 13;
// The lance 816 itself.
constexpr int16_t kLanceSequence = 12;
// 848's trail of the dash attack 305.
constexpr int16_t kDashTrail = 10;

// ---- Layers (the byte 255 draws behind the fighters, as -1) ----
constexpr uint8_t kLayerFront = 1;
constexpr uint8_t kLayerScreenTop = 2;
constexpr uint8_t kLayerBehind = 255;

// The picture of the objects' trails.
constexpr int16_t kTrailPicture = 990;

// ---- Skill cards (card - 100): slot 0 ----
constexpr int8_t kLauncherCard = 0;
constexpr int8_t kBombCard = 4;
constexpr int8_t kSowingCard = 8;
// Slot 1.
constexpr int8_t kBeamCard = 1;
constexpr int8_t kLanceCard = 5;
// Slot 2.
constexpr int8_t kRingCard = 2;
constexpr int8_t kCoreCard = 6;
// Slot 3.
constexpr int8_t kRushCard = 3;
constexpr int8_t kSweepCard = 7;

// The dust his runs and landings raise.
constexpr int32_t kDust = 124;

}  // namespace gorbul_ids
