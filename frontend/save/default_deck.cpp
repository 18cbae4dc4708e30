/*
 * Refills the deck from the character's deck.csv, one cell per card; it ends with kDeckCards
 * entries even when no table was loaded.
 */
#include "frontend/save/default_deck.h"

#include <string>

#include "engine/io/csv_reader.h"
#include "frontend/system/id_maps.h"

void LoadDefaultDeck(std::deque<uint16_t>& deck, int32_t character) {
    deck.clear();
    CCsvReader table;
    const std::string folder = GetCharacterName(character);
    if (!folder.empty())
        table.Load("data/csv/" + folder + "/deck.csv");
    for (int i = 0; i < kDeckCards; ++i)
        deck.push_back(static_cast<uint16_t>(table.NextInt()));
}
