/*
 * Fills a deck with a fighter's default cards from a table.
 */
#include "game/save/default_deck.h"

#include <string>

#include "engine/io/csv_reader.h"
#include "game/id_maps.h"

void LoadDefaultDeck(std::deque<uint16_t>& deck, int32_t character) {
    CCsvReader table;
    const std::string folder = GetCharacterName(character);
    // The table is read even when nothing was loaded, so the deck still gets its full length.
    if (!folder.empty())
        table.Load("data/csv/" + folder + "/deck.csv");
    ReadDefaultDeck(table, deck);
}

void ReadDefaultDeck(CCsvReader& table, std::deque<uint16_t>& deck) {
    deck.clear();
    for (int i = 0; i < kDeckCards; ++i)
        deck.push_back(static_cast<uint16_t>(table.NextInt()));
}
