// A fighter's default deck table ("data/csv/<folder>/deck.csv") as a new profile reads it: always
// twenty cards, whatever the table holds.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/io/csv_reader.h"
#include "game/save/default_deck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CCsvReader table;
    table.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    std::deque<uint16_t> deck{1, 2, 3};
    ReadDefaultDeck(table, deck);
    if (deck.size() != static_cast<size_t>(kDeckCards))
        __builtin_trap();
    return 0;
}
