#pragma once

// The ids Quessa's moves and objects share: the layers her objects are drawn on, the effects and
// sounds several moves play, and the objects several moves spawn.

#include <cstdint>

// The draw layers: in front of the fighters, and behind them (-1 as a byte).
constexpr uint8_t kFront = 1;
constexpr uint8_t kBehind = 255;

// Effects: the flash of an attack held through its hold frame, the dust at her feet, the
// fragments flying off.
constexpr int32_t kFlash = 62;
constexpr int32_t kEffectDust = 127;
constexpr int32_t kEffectPiece = 201;

// The heavy strike's sound, and her own sound of a throw.
constexpr int32_t kSoundHeavy = 29;
constexpr int32_t kOwnSoundThrow = 1;

// The sparkle 810 (the dash skill's trailing star), the hand glows 848, the skill glow 849 (the
// dash skill's flare), and the backdrop of her spell cards.
constexpr int16_t kSparkle = 810;
constexpr int16_t kHandGlow = 848;
constexpr int16_t kSkillGlow = 849;
constexpr int16_t kBackdrop = 990;
