#pragma once

// The ids Tundrel's files share: the buttons he watches, the actions of his own objects, the poses
// his throws put the opponent in, the layers of what he spawns, and the effects, system sounds and
// voices that more than one of his files plays (the others stay in the one file that plays them).

#include <cstdint>

// ---- Buttons (Character::buttons) ----
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// ---- His objects (tundrel_object.h): the actions his moves spawn them by and the object dispatch
// starts and runs them by ----
constexpr int16_t kBouncingRock = 800;
constexpr int16_t kBurstingRock = 801;
constexpr int16_t kShockWave = 810;
// 811 is the rock pillar; his slams throw it up as debris (its sequence 1).
constexpr int16_t kPillar = 811;
constexpr int16_t kDebris = 811;
constexpr int16_t kCreature = 812;
constexpr int16_t kWhirlwind = 813;
constexpr int16_t kBoulder = 815;
constexpr int16_t kCloud = 816;
constexpr int16_t kMist = 817;
constexpr int16_t kShootingWhirlwind = 818;
constexpr int16_t kQuakeDebris = 820;
constexpr int16_t kArcingBoulder = 821;
constexpr int16_t kMissile = 822;
constexpr int16_t kVortex = 823;
constexpr int16_t kHand = 848;
constexpr int16_t kHurledRock = 850;
constexpr int16_t kGlow = 851;
constexpr int16_t kFlash = 852;
constexpr int16_t kCrushingRock = 853;
constexpr int16_t kDrainGlow = 854;
constexpr int16_t kGroundWave = 855;
constexpr int16_t kOrbs = 856;
constexpr int16_t kGreatBoulder = 857;
constexpr int16_t kSmoke = 858;
constexpr int16_t kRushWave = 862;
constexpr int16_t kDrawingVortex = 900;
constexpr int16_t kScatteringVortex = 901;
constexpr int16_t kBarrage = 910;
constexpr int16_t kGiantDebris = 920;
constexpr int16_t kHomingWave = 921;
constexpr int16_t kHuntingOrb = 930;
constexpr int16_t kFinalBoulder = 940;
constexpr int16_t kEmitter = 980;
constexpr int16_t kGuardOrnament = 998;
constexpr int16_t kSpark = 999;

// ---- The opponent's poses in his throws (its hurt actions) ----
constexpr int16_t kReeling = 53;
constexpr int16_t kThrownAway = 77;
constexpr int16_t kHurled = 88;
constexpr int16_t kSlammedDown = 89;
constexpr int16_t kSlammed = 97;
constexpr int16_t kHeld = 100;
constexpr int16_t kHeldFar = 102;
constexpr int16_t kHeldLow = 103;
constexpr int16_t kHeldHigh = 107;
constexpr int16_t kHeldSlammed = 109;

// ---- Layers of the objects he spawns ----
constexpr uint8_t kFront = 1;
constexpr uint8_t kBehind = 255;

// ---- Effects ----
// The flash of a held button: the charged sequence of a normal, a skill's stronger form.
constexpr int32_t kChargeFlash = 62;
constexpr int32_t kDust = 124;
// The slam that ends a throw: the vortex throw's, the triple slam's last.
constexpr int32_t kFinalSlamEffect = 4;

// ---- System sounds ----
constexpr int32_t kSoundHeavy = 29;

// ---- Voices (his pattern's sounds) ----
constexpr int32_t kVoiceSlam = 1;
constexpr int32_t kVoiceLanding = 12;
constexpr int32_t kVoiceBoulderBurst = 12;
constexpr int32_t kVoiceBoulderThrow = 17;
constexpr int32_t kVoiceBoulderLanding = 24;
constexpr int32_t kVoiceThrowSlam = 51;
constexpr int32_t kVoiceGrow = 53;
constexpr int32_t kVoiceStamp = 53;
constexpr int32_t kVoiceShrink = 54;
constexpr int32_t kVoiceStep = 56;
constexpr int32_t kVoiceGiantSwing = 57;
constexpr int32_t kVoiceStomp = 58;
