#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/util/handle_manager.h"

// Card types with a meaning of their own; every other value is a spell or system card.
constexpr uint8_t kCardTypeSkill = 1;    // counts as cost 1 in the hand
constexpr uint8_t kCardTypeStory = 255;  // its cost is the fighter's life while it is current

// Card ids with a meaning of their own: skill cards of the four-slot fighters from 100, spell
// cards from 200 (story cards below 200 carry a time).
constexpr uint16_t kFirstSkillCardId = 100;
constexpr uint16_t kFirstSpellCardId = 200;

// Every fighter fights with a deck of this many cards, no id more than kMaxCardCopies times.
constexpr size_t kDeckSize = 20;
constexpr int kMaxCardCopies = 4;

// One row of a card table. Copies share the texture handles.
struct CardRecord {
    std::string name;  // multibyte (UTF-8) text
    uint8_t type = 0;
    int16_t cost = 0;
    std::string description;
    int16_t time = 0;  // frames, for a story card with an id below 200
    // Kept with the record; the battle does not read them.
    uint8_t value1 = 0;
    int16_t value2 = 0;
    int16_t value3 = 0;
    int16_t value4 = 0;
    uint8_t value5 = 0;
    uint8_t value6 = 0;
    uint8_t value7 = 0;
    int32_t value8 = 0;
    int16_t value9 = 0;
    ManagedHandle nameTexture = 0;  // the text texture holding this card's name, 0 when none
    ManagedHandle picture = 0;      // 0 when none
    int32_t nameRow = 0;            // y of the card's 16-pixel row in nameTexture
};

using CardRecordMap = std::map<uint16_t, CardRecord>;

// A card table: "data/csv/<folder>/spellcard.csv" (a fighter's own cards),
// "data/csv/<folder>/storySpell.csv" (that fighter's cards as a story opponent) or the common
// table, with the pictures and name textures made for its records. Loaded on a loader thread,
// read on the game thread.
class CardTable {
public:
    CardTable() = default;
    virtual ~CardTable() { Clear(); }
    CardTable(const CardTable&) = delete;
    CardTable& operator=(const CardTable&) = delete;

    // The record of this table, else the common table's; null when in neither.
    const CardRecord* FindCard(uint16_t id) const;
    // Releases every texture the table made; no records remain.
    void Clear();
    // Clear, then every row of the character's story or own table becomes a record, with
    // pictures and name textures when asked. False (and no records) when the table cannot be
    // read, or the character has no folder.
    bool LoadCharacterCards(int32_t characterId, bool story, bool withPictures);
    bool LoadFolderCards(const std::string& folder, bool story, bool withPictures);
    // Clear, then the records of a table's text, without pictures.
    void ReadRecordsFromText(std::string_view text);

    std::deque<ManagedHandle> pictures;  // every picture and name texture made; released by Clear
    CardRecordMap records;
};

// A fighter's deck as chosen and the pile it draws from. Draws and shuffles happen on the game
// thread (and on the loader while a match is set up), from the shared generator.
class CardDeck : public CardTable {
public:
    // Null: nothing. Otherwise the deck and the draw pile both become copies of ids.
    void SetDeck(const std::deque<uint16_t>* ids);
    // All cards: the whole table with pictures. Otherwise only the rows of the deck's ids, each
    // with its picture and name. False when the table cannot be read.
    bool LoadCards(int32_t characterId, bool story, bool allCards);
    bool LoadFolderDeckCards(const std::string& folder, bool story);
    // The front id of the draw pile, removed; -1 when the pile is empty.
    int16_t DrawCard();
    void ReturnCard(uint16_t id);
    // 100 draws of a position whose card moves to the back of the pile (none for an empty pile).
    void Shuffle();
    // The draw pile becomes the deck; shuffled, a deck that is not 20 cards with at most 4 copies
    // of each id gives an empty pile instead.
    void ResetDrawPile(bool shuffle);
    void ClearCards() { Clear(); }

    // True for 20 cards with no id more than 4 times.
    static bool IsValidDeck(const std::deque<uint16_t>& ids);

    std::deque<uint16_t> deck;
    std::deque<uint16_t> drawPile;
};
