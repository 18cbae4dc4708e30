#pragma once

// The numbers more than one of Nimbel's files names: the layers his objects are drawn on, the
// actions of the objects his moves make (their handlers in nimbel_objects_*.cpp), the effects and
// motion commands of his moves, the buttons' places in the hold counters and his skill cards.

#include <cstdint>

// Layers: in front of the fighters, behind them.
constexpr uint8_t kFront = 1;
constexpr uint8_t kBehind = 255;

// Object actions.
constexpr int16_t kFieldStriker = 801;
constexpr int16_t kShootingStriker = 803;
constexpr int16_t kThrownStriker = 805;
constexpr int16_t kHoveringStriker = 810;
constexpr int16_t kReturningStriker = 811;
constexpr int16_t kCirclingStriker = 812;
constexpr int16_t kThrownBurst = 815;
constexpr int16_t kLobbedBurst = 816;
constexpr int16_t kWalkingBurst = 817;
constexpr int16_t kDivingStriker = 820;
constexpr int16_t kChargingStriker = 821;
constexpr int16_t kThrowingStriker = 822;
constexpr int16_t kChainingStriker = 827;
constexpr int16_t kOrbitingStriker = 830;
constexpr int16_t kLaunchedStriker = 831;
constexpr int16_t kFormationStriker = 834;
constexpr int16_t kStriker = 849;  // the striker of the normals
constexpr int16_t kVolleyStriker = 900;
constexpr int16_t kLargeStriker = 910;
constexpr int16_t kRingStriker = 920;
constexpr int16_t kPatrolStriker = 930;
constexpr int16_t kFinalStriker = 940;
constexpr int16_t kGuardFlash = 998;

// The flash of a held button.
constexpr int32_t kHoldFlash = 62;

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236BCommand = 0x2, k236CCommand = 0x4;
constexpr uint32_t k214BCommand = 0x20, k214CCommand = 0x40;
constexpr uint32_t k623BCommand = 0x200, k623CCommand = 0x400;
constexpr uint32_t k22BCommand = 0x20000000, k22CCommand = 0x40000000;

// The buttons' places in the hold counters.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// The skill cards, by their index after 100 (the level of card 100 + index): three of each
// motion, the first 100..103, the second 104..107, the third 108..111.
constexpr int kCard236 = 0;
constexpr int kCard623 = 1;
constexpr int kCard214 = 2;
constexpr int kCard236Second = 4;
constexpr int kCard623Second = 5;
constexpr int kCard214Second = 6;
constexpr int kCard22Second = 7;
constexpr int kCard236Third = 8;
constexpr int kCard623Third = 9;
constexpr int kCard214Third = 10;
constexpr int kCard22Third = 11;
