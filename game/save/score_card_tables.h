#pragma once

#include <cstdint>
#include <map>
#include <string>

// What the score data needs of the card tables (the battle system owns them): per card its name,
// rarity, three related cards with their chance classes, and for common cards the fighter they
// are awarded for.
struct ScoreCard {
    int32_t id = 0;
    std::string name;
    uint16_t rarity = 0;  // 1 to 5
    uint16_t relatedCard[3] = {0, 0, 0};
    uint8_t relatedChance[3] = {0, 0, 0};  // chance class 1 to 5; any other value never
    int32_t linkedCharacter = -1;
};
using ScoreCardList = std::map<int32_t, ScoreCard>;  // by card id

class IScoreCardTables {
public:
    virtual ~IScoreCardTables() = default;
    // The common card table ("data/csv/common/spellcard.csv"); the list may be built afresh at
    // each call, so what a call returned is valid until the next call.
    virtual const ScoreCardList& CommonCards() = 0;
    // The fighter's own cards ("spellcard.csv" in its folder, not the story table), without
    // pictures; false and an empty list when it has none.
    virtual bool LoadCharacterCards(int32_t character, ScoreCardList& out) = 0;
};

// The tables the score data reads; the game system sets them once the common cards are loaded.
// Without them every card table reads empty.
void SetScoreCardTables(IScoreCardTables* tables);
IScoreCardTables& GetScoreCardTables();
