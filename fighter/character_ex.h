#pragma once

#include <cstdint>

#include "fighter/character.h"

class CharacterObjectExBase;

// The layer every fighter class derives from: the services the fighters' own code calls on top
// of Character (spawning objects, paying spirit, recognising motion commands). It grows with the
// shared per-frame work, the common actions and the fighter toolkit.
class CharacterEx : public Character {
public:
    explicit CharacterEx(const MatchPlayer& block) : Character(block) {}
    ~CharacterEx() override = default;

    // A new object of the fighter's pool with no parent and this fighter as spawner; null when
    // the fighter has no pool.
    CharacterObjectExBase* SpawnObject(int16_t newAction, float atX, float atY, int8_t facing, uint8_t layer,
                                       const float* values, int32_t count);
    // Pays spirit, never below 0: in a skill action (500..599) a chain of L skill moves pays
    // amount >> (L - 1). The regeneration delay becomes at least delay.
    void ConsumeSpirit(int16_t amount, int16_t delay);
    // Clears the command words and applies the motion-command table to the input history.
    void RecognizeCommands() override;
};
