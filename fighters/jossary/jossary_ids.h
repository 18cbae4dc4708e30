#pragma once

// The ids Jossary's files share: the buttons she watches, her object 848, the opening 770, the layer
// behind her, and the effects and sounds that more than one of her files plays (the others stay in
// the one file that plays them).

#include <cstdint>

// ---- Buttons (Character::buttons) ----
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// Her spell picture, behind her spell cards and her declared story card.
constexpr int8_t kSpellPicture = 0;

// ---- Her own actions ----
// 848 (jossary_objects_normals.cpp): the mark on her, what rides beside her in her air strike 308,
// the particles her skills scatter about her feet.
constexpr int16_t kPiece = 848;
// The story opening that declares her story card.
constexpr int16_t kOpening = 770;

// ---- The layer of an object drawn behind her ----
constexpr uint8_t kBehind = static_cast<uint8_t>(-1);

// ---- Effects ----
// The flash of a held button: the charged branch of a normal or a skill.
constexpr int32_t kChargeFlash = 62;
constexpr int32_t kQuake = 58;
constexpr int32_t kTrail = 124;
constexpr int32_t kCardBurst = 127;

// ---- Her pattern's sounds ----
constexpr int32_t kOwnSoundQuake = 15;
