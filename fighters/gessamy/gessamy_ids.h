#pragma once

// The numbers more than one of Gessamy's files names: the object actions her moves spawn and her
// objects run, her story actions that several files start or test, the layers, the buttons'
// places, her skill cards, the effects and sounds several moves share, and her waist. A file takes
// them with `using namespace gessamy_ids;`; what only one file names stays in that file.

#include <cstdint>

namespace gessamy_ids {

// ---- Object actions (gessamy_object.h says which file runs each) ----
constexpr int16_t kSpreadBullet = 801;
constexpr int16_t kPillar = 810;  // the 236 skills'
constexpr int16_t kFan = 811;
constexpr int16_t kCircle = 812;
constexpr int16_t kBeam = 817;  // the 623 skills'
constexpr int16_t kGap = 820;   // the 214 skills'
constexpr int16_t kPairEnd = 821;
constexpr int16_t kWatcher = 822;
constexpr int16_t kStrike = 848;  // the strikes of her normals
constexpr int16_t kSpellCardCircle = 857;
constexpr int16_t kStoryGap = 899;  // the story moves'
constexpr int16_t kSpiral = 900;
constexpr int16_t kStoryPillar = 910;
constexpr int16_t kStoryCircle = 930;
constexpr int16_t kRay = 940;
constexpr int16_t kGate = 981;
constexpr int16_t kTrail = 991;
constexpr int16_t kMaskFloor = 992;
constexpr int16_t kBodyMask = 993;
constexpr int16_t kGuardFlash = 998;

// ---- Story actions ----
constexpr int16_t kStoryFall = 704;
constexpr int16_t kCentre = 750;

// ---- Layers ----
constexpr uint8_t kLayerFront = 1;
constexpr uint8_t kLayerBehind = 255;

// The buttons' places in the hold counters.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// ---- Skill cards (card - 100): slot 236, 623, 214, 421 by k mod 4, the variant by k / 4 ----
constexpr int8_t kCardPillar = 0;
constexpr int8_t kCardSpin = 1;
constexpr int8_t kCardGap = 2;
constexpr int8_t kCardSink = 3;
constexpr int8_t kCardFan = 4;
constexpr int8_t kCardBall = 5;
constexpr int8_t kCardPair = 6;
constexpr int8_t kCardBurrow = 7;
constexpr int8_t kCardCircle = 8;
constexpr int8_t kCardBeam = 9;
constexpr int8_t kCardWatcher = 10;

// The flash of a held button, the spin's sound and the card gauge the light skills pay.
constexpr int32_t kHoldFlash = 62;
constexpr int32_t kSoundSpin = 29;
constexpr int32_t kLightGauge = 25;

// Her waist above her feet: the spin's pivot and where the beam 817 rides.
constexpr float kWaist = 135.0f;

}  // namespace gessamy_ids
