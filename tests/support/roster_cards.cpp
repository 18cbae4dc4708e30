/*
 * Finds the maker and the cards of a registered fighter class and brings a harness match to the
 * point where its fighters can act.
 */
#include "support/roster_cards.h"

#include "battle/battle_manager_base.h"
#include "fighter/card_table.h"
#include "fighter/character.h"
#include "support/battle_harness.h"
#include "support/scoped_data_set.h"

namespace test_support {

CharacterMaker MakerOf(int32_t id) {
    CharacterMaker make = nullptr;
    // The loop runs to the end, so the last entry with the id decides.
    for (const CharacterClass& entry : BuiltCharacterClasses())
        make = entry.id == id ? entry.make : make;
    return make;
}

std::vector<FighterCard> FighterCardsOf(int32_t id) {
    std::vector<FighterCard> cards;
    CardTable table;
    {
        // The data set is needed only while the table loads; the records are read from the table
        // afterwards.
        const ScopedDataSet data;
        if (MakerOf(id) == nullptr || !table.LoadCharacterCards(id, false, false))
            return cards;
    }
    for (const auto& [card, record] : table.records) {
        // The type decides between the kinds and the id only sets a lower bound: a non-skill
        // record numbered 150 is dropped, a skill numbered 210 stays a skill.
        if (card >= kFirstSpellCardId && record.type != kCardTypeSkill)
            cards.push_back({card, false});
        else if (card >= kFirstSkillCardId && record.type == kCardTypeSkill)
            cards.push_back({card, true});
    }
    return cards;
}

std::vector<uint16_t> SpellCardsOf(int32_t id) {
    std::vector<uint16_t> cards;
    for (const FighterCard& card : FighterCardsOf(id))
        if (!card.skill)
            cards.push_back(card.id);
    return cards;
}

bool ReachTheFight(BattleHarness& harness, float leftX, float rightX) {
    // Gives up after 400 ticks; a match already in the fight is not ticked.
    for (int frame = 0; frame < 400 && harness.Manager()->state != kBattleFight; ++frame)
        harness.Tick();
    if (harness.Manager()->state != kBattleFight)
        return false;
    for (int side = 0; side < 2; ++side) {
        Character& fighter = harness.Fighter(side);
        fighter.x = side == 0 ? leftX : rightX;
        fighter.spirit = 1000;
    }
    return true;
}

}  // namespace test_support
