#pragma once

// The ids that several of Hestra's files name: the objects her moves spawn (and their own handlers
// read), the effects, the layers they are drawn on, her buttons, and the skill cards whose levels
// both a move and its object read.

#include <cstdint>

// Her objects (hestra_object.h has their handlers).
constexpr int16_t kOrb = 810;
constexpr int16_t kWave = 815;
constexpr int16_t kBladeWave = 817;
constexpr int16_t kBoomerang = 820;
constexpr int16_t kCounterBeam = 821;
constexpr int16_t kDiveObject = 822;

// The effects.
constexpr int32_t kEffectDust = 127;
constexpr int32_t kEffectRush = 128;

// The layer byte of an object or effect: 1 in front of the fighters, 255 behind them (as -1).
constexpr uint8_t kLayerFront = 1;
constexpr uint8_t kLayerBehind = 255;

// Indexes into her buttons.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// The slot-0 skill cards 100, 104 and 108, as indexes into her skill levels.
constexpr int8_t kOrbCard = 0;
constexpr int8_t kWaveCard = 4;
constexpr int8_t kBoomerangCard = 8;
