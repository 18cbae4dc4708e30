// The default deck of every selectable fighter (from its own card set where its data folder
// declares one): new profiles and
// fresh score data start from it.
#include <string>

#include "game/id_maps.h"
#include "game/save/default_deck.h"
#include "tools/datakit/content_registry.h"

namespace {

// The skill cards of the four move slots (two copies of the base variants, one of the others)
// and two copies each of the first four spell cards: 20 cards, none more than 4 times.
constexpr int kDeck[kDeckCards] = {100, 100, 101, 101, 102, 102, 103, 103, 104, 105,
                                   106, 107, 200, 200, 201, 201, 202, 202, 203, 203};

}  // namespace

DATAKIT_CONTENT(DefaultDecks) {
    auto rowOf = [](const auto& cards) {
        std::string row;
        for (int card : cards)
            row += (row.empty() ? "" : ",") + std::to_string(card);
        return row + "\n";
    };
    for (int32_t character = 0; character < 20; ++character) {
        const FighterCardSet* own = FindFighterCardSet(character);
        builder.AddTable(Archive::B, std::string("data/csv/") + GetCharacterName(character) + "/deck.cv1",
                         own ? rowOf(own->defaultDeck) : rowOf(kDeck));
    }
}
