#pragma once

// The numbers more than one of Lirrow's files name: her buttons, the layers her moves and objects
// spawn in, the objects named outside their own handlers, the flash of a held attack, the screen
// filters her time stop lays on the opponent, and the story player's working values.

#include <cstdint>

// Indices of `buttons`.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// The layer of a spawned object: in front of the fighters, behind them, or over the screen.
constexpr uint8_t kLayerFront = 1;
constexpr uint8_t kLayerBehind = static_cast<uint8_t>(-1);
constexpr uint8_t kLayerScreen = static_cast<uint8_t>(-2);

// Her own objects named outside their handlers (lirrow_object.h).
constexpr int16_t kDebris = 813;
constexpr int16_t kTimeStopOverlay = 854;
constexpr int16_t kClockFace = 859;

// The effect of an attack held past its check frame.
constexpr int32_t kHeldFlash = 62;

// filterMode: none, or the greyscale of a stopped opponent.
constexpr int32_t kFilterNone = 0;
constexpr int32_t kFilterGrey = 1;

// The story computer player's working values, kept in fighterCounters.
enum StoryCounter : int { kStoryTimer = 0, kStoryStep = 1, kStoryWord0 = 2, kStoryWord1 = 3, kStoryWord2 = 4 };
