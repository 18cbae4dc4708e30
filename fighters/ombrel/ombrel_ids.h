#pragma once

// The numbers more than one of Ombrel's files names: the layers her objects are drawn on, the
// actions of the objects her moves make (their handlers in ombrel_objects_*.cpp), the effects and
// filter of her moves and the buttons' places in the hold counters.

#include <cstdint>

// Layers: in front of the fighters, behind them.
constexpr uint8_t kLayerFront = 1;
constexpr uint8_t kLayerBehind = 255;

// Object actions.
constexpr int16_t kBullet = 800;
constexpr int16_t kTetherShot = 811;
constexpr int16_t kStreamShot = 812;
constexpr int16_t kSphere = 816;
constexpr int16_t kBall = 817;
constexpr int16_t kOrb = 820;
constexpr int16_t kCore = 821;
constexpr int16_t kSummon = 822;
constexpr int16_t kSparks = 826;
constexpr int16_t kSpellAura = 859;
constexpr int16_t kBlossomOrb = 901;
constexpr int16_t kTrailTexture = 990;  // the picture of the trails her objects drag
constexpr int16_t kGuardFlash = 998;

// The flash of a charged attack.
constexpr int32_t kChargeEffect = 62;

// Her filter mode while the blade card runs: greyscale.
constexpr int32_t kGreyscale = 1;

// The buttons' places in the hold counters.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;
