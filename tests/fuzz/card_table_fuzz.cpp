// Card tables as the battle reads them: rows of 15 cells into card records, then a deck drawn
// and shuffled from the ids read.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

#include "fighter/card_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CardDeck deck;
    deck.ReadRecordsFromText(std::string_view(reinterpret_cast<const char*>(data), size));
    std::deque<uint16_t> ids;
    for (const auto& [id, record] : deck.records) {
        ids.push_back(id);
        if (deck.FindCard(id) != &record)
            __builtin_trap();
    }
    deck.SetDeck(&ids);
    deck.ResetDrawPile(true);
    while (deck.DrawCard() >= 0) {
    }
    return 0;
}
