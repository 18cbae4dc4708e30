#pragma once

// The numbers Morwick's files share: the layers her spawns go on, the attack buttons, her skill
// cards, and the actions, stages, weathers and counters of her story.

#include <cstdint>

namespace morwick_ids {

// The layer byte of SpawnObject: in front of her, or behind her (the byte of -1).
constexpr uint8_t kLayerFront = 1;
constexpr uint8_t kLayerBehind = 255;

// The attack buttons, as AttackButtonHeld and buttons[] count them.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

// Her skill cards by index (card id - 100), as SkillLevel and OwnerSkillLevel take them.
constexpr int8_t kWaveCard = 0;       // skill card 100
constexpr int8_t kPillarCard = 1;     // skill card 101
constexpr int8_t kFanCard = 2;        // skill card 102
constexpr int8_t kRushCard = 3;       // skill card 103
constexpr int8_t kQuakeCard = 4;      // skill card 104
constexpr int8_t kSummonCard = 5;     // skill card 105
constexpr int8_t kStonesCard = 6;     // skill card 106
constexpr int8_t kStrikesCard = 7;    // skill card 107
constexpr int8_t kBoomerangCard = 8;  // skill card 108
constexpr int8_t kBoulderCard = 9;    // skill card 109
constexpr int8_t kBurstCard = 10;     // skill card 110
constexpr int8_t kLeapCard = 11;      // skill card 111

// The catch of her boomerang, the skill action it flies back into.
constexpr int16_t kCatch = 514;
// The flash of a skill, effect 127.
constexpr int16_t kSkillFlash = 127;

// Her story: the control mode of the story computer, her idle stance and the final battle, the
// stage of her story and the final one it moves to, and the weather of her story stage.
constexpr uint8_t kStoryControl = 2;
constexpr int16_t kStoryIdle = 700;
constexpr int16_t kFinalBattle = 750;
constexpr int32_t kStoryStage = 5;
constexpr int32_t kFinalStage = 6;
constexpr int32_t kStoryWeather = 19;
// What her story computer player keeps in fighterCounters.
constexpr int kValue0 = 0, kValue1 = 1, kCountdown = 2, kPhase = 3, kMode = 4, kRoll = 5;

}  // namespace morwick_ids
