/*
 * Reduces full card records to the few columns that the score data needs. Both lookups go through
 * Convert, which empties the target list and fills it again under the same card ids.
 */
#include "battle/card_score_tables.h"

#include "fighter/card_catalog.h"
#include "fighter/card_table.h"

namespace {

// Cells 7 to 14 of a card row: rarity, three related cards with their chance classes, the
// linked fighter.
ScoreCard ToScoreCard(uint16_t id, const CardRecord& record) {
    ScoreCard card;
    card.id = id;
    card.name = record.name;
    card.rarity = record.value1;
    card.relatedCard[0] = static_cast<uint16_t>(record.value2);
    card.relatedCard[1] = static_cast<uint16_t>(record.value3);
    card.relatedCard[2] = static_cast<uint16_t>(record.value4);
    card.relatedChance[0] = record.value5;
    card.relatedChance[1] = record.value6;
    card.relatedChance[2] = record.value7;
    card.linkedCharacter = record.value8;
    return card;
}

void Convert(const CardRecordMap& records, ScoreCardList& out) {
    out.clear();
    for (const auto& [id, record] : records)
        out.emplace(id, ToScoreCard(id, record));
}

}  // namespace

// The list is rebuilt on every call, so iterators and references to entries from an earlier call
// do not survive the next one.
const ScoreCardList& BattleCardTables::CommonCards() {
    Convert(CardCatalog::commonCards, common_);
    return common_;
}

bool BattleCardTables::LoadCharacterCards(int32_t character, ScoreCardList& out) {
    CardTable table;
    // The result is only passed on: out is replaced even when loading fails, by whatever records
    // the table then holds.
    const bool loaded = table.LoadCharacterCards(character, false, false);
    Convert(table.records, out);
    return loaded;
}

BattleCardTables& GetBattleCardTables() {
    static BattleCardTables tables;
    return tables;
}
