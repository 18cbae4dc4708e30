#pragma once

// The numbers more than one of Kitterby's files names: the actions of her moves and of the objects
// they make (their handlers in kitterby_objects_*.cpp), the effects, layer and spell picture of her
// moves, and the stage pieces of her final spell.

#include <cstdint>

// Her layer behind the fighters.
constexpr uint8_t kBehind = 255;

// Actions.
constexpr int16_t kHopForward = 206;
constexpr int16_t kHopBack = 207;
constexpr int16_t kDiveDown = 218;
constexpr int16_t kDive = 219;
constexpr int16_t kDeclaration = 770;

// Object actions.
constexpr int16_t kOrb = 800;
constexpr int16_t kDisc = 801;
constexpr int16_t kGroundWave = 805;
constexpr int16_t kShard = 806;
constexpr int16_t kBomb = 807;
constexpr int16_t kDrop = 808;
constexpr int16_t kBall = 809;
constexpr int16_t kPillar = 810;
constexpr int16_t kMine = 811;
constexpr int16_t kSmallSpark = kMine;  // the mine's sparks (its sequences 2 and 4) other objects throw
constexpr int16_t kSeed = 812;
constexpr int16_t kAura = 815;
constexpr int16_t kBlade = 816;
constexpr int16_t kRainbowOrb = 817;
constexpr int16_t kBlast = 820;
constexpr int16_t kShards = 821;
constexpr int16_t kDrillCloud = 822;
constexpr int16_t kCurseBubble = 825;
constexpr int16_t kCurseField = 826;
constexpr int16_t kCardBlade = 850;
constexpr int16_t kCardDrop = 851;
constexpr int16_t kCardTornado = 852;
constexpr int16_t kSeedBomb = 853;
constexpr int16_t kBouncingDisc = 854;
constexpr int16_t kBladeStream = 855;
constexpr int16_t kComets = 856;
constexpr int16_t kHueOrb = 857;
constexpr int16_t kBubble = 858;
constexpr int16_t kHomingOrb = 859;
constexpr int16_t kRisingBubble = 862;
constexpr int16_t kHealSeed = 863;
constexpr int16_t kBeam = 869;
constexpr int16_t kStoryTornado = 900;
constexpr int16_t kFlightBlade = 910;
constexpr int16_t kFlightDisc = 911;
constexpr int16_t kStorySeed = 920;
constexpr int16_t kSlam = 930;
constexpr int16_t kFinalOrb = 940;
constexpr int16_t kGeyser = 941;
constexpr int16_t kCountdownKeeper = 949;
constexpr int16_t kStagePiece = 970;
constexpr int16_t kSplashPiece = 989;

// The stage pieces 970 of her final spell, by their sequence.
enum StagePiece : int16_t {
    kRisingFloor = 2,
    kRisingBackdrop = 3,
    kScrollingWall = 4,
    kCloudMaker = 5,
    kCloud = 6,
    kFirstPanel = 7,
    kLastPanel = 10,
};

// The dust of a landing.
constexpr int32_t kDust = 124;

// Her spell picture.
constexpr int8_t kSpellPicture = 0;
