#pragma once

#include <cstdint>
#include <deque>

class CCsvReader;

constexpr int kDeckCards = 20;

// Empties the deck and appends the fighter's 20 default card ids: the first 20 cells of the
// first row of "data/csv/<folder>/deck.csv" (a missing cell gives card id 0). A fighter without
// a folder name or table gets 20 zero ids as well.
void LoadDefaultDeck(std::deque<uint16_t>& deck, int32_t character);
// The same from a table already read: empties the deck and appends the first 20 cells of the
// table's current row.
void ReadDefaultDeck(CCsvReader& table, std::deque<uint16_t>& deck);
