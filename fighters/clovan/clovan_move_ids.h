#pragma once

// The ids Clovan's moves and objects share: the attack buttons, the motion commands, the skill
// cards, the effects and sounds of her attacks, her spell picture, and the guard card's action with
// its counters.

#include <cstdint>

// The attack buttons, as indexes of her buttons.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// Motion commands of the special-command word (from the facing side, one bit per button).
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

// The skill cards, by index (card - 100): four slots of three variants.
constexpr int8_t kLungeCard = 0;
constexpr int8_t kDischargeCard = 1;
constexpr int8_t kPillarCard = 2;
constexpr int8_t kOrbCard = 3;
constexpr int8_t kClawsCard = 4;
constexpr int8_t kFallingBallCard = 5;
constexpr int8_t kLightningCard = 6;
constexpr int8_t kVolleyCard = 7;
constexpr int8_t kDashCard = 8;
constexpr int8_t kGrabCard = 9;
constexpr int8_t kBeamCard = 10;
constexpr int8_t kBladeCard = 11;

// The flash of an attack held through its hold frame.
constexpr int32_t kHoldEffect = 62;
// The sounds of her strikes.
constexpr int32_t kSoundSwing = 27;
constexpr int32_t kSoundStrike = 28;
constexpr int32_t kSoundHeavy = 29;

// The picture behind her spell cards.
constexpr int8_t kSpellPicture = 2;

// The guard card 608 and its sequences: the counter on the ground, in the air, and its rise.
constexpr int16_t kGuardCard = 608;
constexpr int16_t kGroundCounter = 3;
constexpr int16_t kAirCounter = 4;
constexpr int16_t kAirCounterRise = 5;
