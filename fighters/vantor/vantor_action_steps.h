#pragma once

// What Vantor's action files share: the buttons his moves read, the price of a skill, the card and
// sound of the rising skills, two kinds of point, and two small steps.

#include <cstdint>

#include "fighters/vantor/vantor.h"

// Indexes into buttons[].
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// A skill's launch pays this much spirit, holds its regeneration for this many frames and feeds
// the card gauge by this much.
constexpr int16_t kSkillSpirit = 200;
constexpr int16_t kSkillSpiritDelay = 120;
constexpr int32_t kSkillCardGain = 50;

// The rising skills' card (skill card 103) and sound, for the rising strike 561 and the rising
// attack 560.
constexpr int8_t kRisingCard = 3;
constexpr int32_t kSoundRising = 7;

// A point relative to him: dx ahead of him, dy above his feet.
struct Offset {
    float dx;
    float dy;
};

// A point on the stage.
struct Point {
    float x;
    float y;
};

// His facing as a factor.
inline float Dir(const Vantor& f) {
    return static_cast<float>(f.direction);
}

// One frame of coming back into view after a vanish (the teleports, the vanishing dive): the
// streak widens back by 0.1 and fades in by 25 a frame until it is whole again.
void ComeBackIntoView(Vantor& f);

// On the floor, the motion stopped.
inline void LandOnFloor(Vantor& f) {
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}
