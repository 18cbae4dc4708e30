#pragma once

// The ids Pirrel's moves and objects share: the attack buttons, the skill cards a skill and its
// objects both read, the effects of her attacks, her objects that several moves spawn, the layer
// behind the fighters, and her spell picture.

#include <cstdint>

// The attack buttons, as indexes of her buttons.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// Skill cards, by index (card - 100).
constexpr int8_t kCardSingle = 0;
constexpr int8_t kCardSpiral = 2;
constexpr int8_t kCardFan = 4;
constexpr int8_t kCardDive = 6;
constexpr int8_t kCardColumn = 8;

// The flash of an attack held through its hold frame, and the dust of a rush's or a leap's launch.
constexpr int32_t kHoldFlash = 62;
constexpr int32_t kLaunchDust = 127;

// The shock waves of her dives and of her story's landings, the dust she raises, and the objects
// of her story: the mount, its arcing missiles, the tornado and the bombardment.
constexpr int16_t kShockWave = 821;
constexpr int16_t kDust = 990;
constexpr int16_t kMount = 900;
constexpr int16_t kArcingMissile = 901;
constexpr int16_t kTornado = 902;
constexpr int16_t kBombardment = 903;

// An object's draw layer behind the fighters (-1 as a byte; effects take
// shared_objects::kLayerBehind).
constexpr uint8_t kLayerBehind = 255;

// The picture behind her spell cards.
constexpr int8_t kSpellPicture = 2;
