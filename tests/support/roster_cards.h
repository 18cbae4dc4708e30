#pragma once

#include <cstdint>
#include <vector>

#include "fighter/character_factory.h"

class BattleHarness;

namespace test_support {

// The class's maker; null when none is registered under the id.
CharacterMaker MakerOf(int32_t id);

// A card of a fighter's own card table.
struct FighterCard {
    uint16_t id = 0;
    bool skill = false;  // a skill card (from 100); otherwise a spell card (from 200)
};

// Every skill and spell card of the registered class's own table (spellcard.csv), in id order;
// empty for an id without a class or a table.
std::vector<FighterCard> FighterCardsOf(int32_t id);
// Its spell cards alone.
std::vector<uint16_t> SpellCardsOf(int32_t id);

// Plays the match begun in `harness` into the fight, then puts the fighters at x leftX and
// rightX with spirit to spare. False when the match never reached the fight.
bool ReachTheFight(BattleHarness& harness, float leftX = 480.0f, float rightX = 800.0f);

}  // namespace test_support
