/*
 * Reads card tables from CSV, makes their textures and runs a deck's draw pile. A load clears the
 * table, ReadCardTable parses the file, ReadCardRows stores the accepted rows and lists the new
 * ids, and MakeCardPictures works from that list. The table's `pictures` owns the textures, while
 * the records only hold copies of the handles, so the two are filled and cleared together. SetDeck
 * has to come before a CardDeck load that is limited to the deck, since the deck is the filter.
 */
#include "fighter/card_table.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "engine/gfx/texture_manager.h"
#include "engine/io/csv_reader.h"
#include "engine/util/random.h"
#include "fighter/card_catalog.h"
#include "fighter/fighter_log.h"
#include "game/id_maps.h"

namespace {

// These sizes belong together: 16 names x 16 pixels fill the texture height of 256 exactly.
constexpr size_t kNamesPerTexture = 16;
constexpr int32_t kNameRowHeight = 16;
constexpr uint32_t kNameTextureWidth = 512;
constexpr uint32_t kNameTextureHeight = 256;
constexpr int kShuffleDraws = 100;

std::string CardTablePath(const std::string& folder, bool story) {
    return "data/csv/" + folder + (story ? "/storySpell.csv" : "/spellcard.csv");
}

// The id cell of a row: a row whose first cell holds no number, or a number outside the 16-bit
// card ids, is not a card (a blank line, a stray note).
bool ParseCardId(const std::string& cell, uint16_t& id) {
    // Leading spaces and one plus sign are skipped, and reading stops at the first character that
    // is not a digit: " +12x" gives 12, while "-5" and an empty cell are refused. The id is
    // written only on success.
    size_t i = 0;
    while (i < cell.size() && std::isspace(static_cast<unsigned char>(cell[i])))
        ++i;
    if (i < cell.size() && cell[i] == '+')
        ++i;
    if (i >= cell.size() || !std::isdigit(static_cast<unsigned char>(cell[i])))
        return false;
    uint32_t value = 0;
    for (; i < cell.size() && std::isdigit(static_cast<unsigned char>(cell[i])); ++i) {
        value = value * 10 + static_cast<uint32_t>(cell[i] - '0');
        // Tested after each digit, so value is at most 65535 before the next multiplication and
        // cannot overflow 32 bits, however long the number is.
        if (value > 0xFFFF)
            return false;
    }
    id = static_cast<uint16_t>(value);
    return true;
}

// Cells 2 to 15 of the current row, after the id.
CardRecord ReadCardCells(CCsvReader& reader) {
    // The order of these reads is the column order of the file, and the value fields are not in
    // numeric order: value5 sits between value2 and value3. Numbers are narrowed without a range
    // check, so a type cell of 300 is stored as 44.
    CardRecord record;
    reader.NextString(record.name);
    record.type = static_cast<uint8_t>(reader.NextInt());
    record.cost = static_cast<int16_t>(reader.NextInt());
    reader.NextString(record.description);
    record.time = static_cast<int16_t>(reader.NextInt());
    record.value1 = static_cast<uint8_t>(reader.NextInt());
    record.value2 = static_cast<int16_t>(reader.NextInt());
    record.value5 = static_cast<uint8_t>(reader.NextInt());
    record.value3 = static_cast<int16_t>(reader.NextInt());
    record.value6 = static_cast<uint8_t>(reader.NextInt());
    record.value4 = static_cast<int16_t>(reader.NextInt());
    record.value7 = static_cast<uint8_t>(reader.NextInt());
    record.value8 = reader.NextInt();
    record.value9 = static_cast<int16_t>(reader.NextInt());
    return record;
}

// Every row of a loaded table whose id `keep` accepts becomes a record (the first row of an id
// wins); the new ids are listed in row order.
template <typename Keep>
void ReadCardRows(CCsvReader& reader, const std::string& source, Keep&& keep, CardRecordMap& records,
                  std::vector<uint16_t>& added) {
    const auto& rows = reader.Rows();
    // The loop index and the reader's own cursor move in step: the id is looked at through Rows(),
    // the other cells are read through the cursor.
    for (size_t row = 0; row < rows.size(); ++row) {
        uint16_t id = 0;
        const bool isCard = !rows[row].empty() && ParseCardId(rows[row].front(), id);
        if (isCard && keep(id)) {
            // Already parsed above; reading it moves the cursor on, so that ReadCardCells starts
            // at the name.
            reader.NextInt();  // the id cell
            if (records.count(id) == 0) {
                records.emplace(id, ReadCardCells(reader));
                // Only ids stored just now are listed, so a repeated row cannot get its pictures
                // made twice: rows 3, 5, 3 list 3 and 5.
                added.push_back(id);
            } else {
                LogFighterProblem("card table %s lists card %u twice; the first row counts", source.c_str(),
                                  static_cast<unsigned>(id));
            }
        }
        // Runs for skipped rows as well; otherwise the next card would take its cells from the
        // wrong row.
        reader.NextRow();
    }
}

// Reads the table at path; false when the file cannot be read.
template <typename Keep>
bool ReadCardTable(const std::string& path, Keep&& keep, CardRecordMap& records, std::vector<uint16_t>& added) {
    CCsvReader reader;
    // A failed read leaves records and added as they were.
    if (!reader.Load(path)) {
        LogFighterProblem("card table %s cannot be read; no cards are loaded from it", path.c_str());
        return false;
    }
    ReadCardRows(reader, path, keep, records, added);
    return true;
}

// The pictures of the new records, and their names drawn 16 to a text texture. Each record gets
// the name texture of its own batch (whatever the order of the rows).
void MakeCardPictures(const std::string& folder, CardRecordMap& records, const std::vector<uint16_t>& added,
                      std::deque<ManagedHandle>& pictures) {
    // With 20 new ids the batches are indices 0 to 15 and 16 to 19; index 18 is the third name of
    // its batch, so its nameRow is 2 x 16 = 32.
    for (size_t first = 0; first < added.size(); first += kNamesPerTexture) {
        const size_t last = std::min(added.size(), first + kNamesPerTexture);
        std::string names;
        for (size_t i = first; i < last; ++i) {
            CardRecord& record = records.at(added[i]);
            record.picture = LoadCardPicture(folder.c_str(), added[i]);
            if (record.picture != 0)
                pictures.push_back(record.picture);
            names += record.name;
            // An empty name still gets its line break, which keeps the names after it on the rows
            // their nameRow gives.
            names += "<br>";
            record.nameRow = kNameRowHeight * static_cast<int32_t>(i - first);
        }
        ManagedHandle nameTexture = 0;
        {
            std::lock_guard<std::mutex> guard(CardCatalog::FontLock());
            if (!CTextureManagerInstance.CreateForText(nameTexture, names.c_str(), &CardCatalog::cardFont,
                                                       kNameTextureWidth, kNameTextureHeight, nullptr, nullptr))
                nameTexture = 0;
        }
        // Only this batch goes without a name texture; its card pictures stay and the later
        // batches are still drawn.
        if (nameTexture == 0)
            continue;
        // Listed once for the whole batch, so Clear releases it once although several records hold
        // it.
        pictures.push_back(nameTexture);
        for (size_t i = first; i < last; ++i)
            records.at(added[i]).nameTexture = nameTexture;
    }
}

}  // namespace

// The table's own card wins over a common card with the same id, and null means neither has it.
// The pointer refers to the stored record, so it must not be kept past a Clear, a reload or
// UnloadCommonCards.
const CardRecord* CardTable::FindCard(uint16_t id) const {
    if (auto own = records.find(id); own != records.end())
        return &own->second;
    if (auto common = CardCatalog::commonCards.find(id); common != CardCatalog::commonCards.end())
        return &common->second;
    return nullptr;
}

void CardTable::Clear() {
    for (ManagedHandle handle : pictures)
        if (handle != 0)
            CTextureManagerInstance.Release(handle);
    pictures.clear();
    // The records have to go with the textures, since their handles now name released ones.
    records.clear();
}

// Follows the same row rules as a file, but makes no pictures.
void CardTable::ReadRecordsFromText(std::string_view text) {
    Clear();
    CCsvReader reader;
    reader.Parse(text);
    std::vector<uint16_t> added;
    ReadCardRows(reader, "text", [](uint16_t) { return true; }, records, added);
}

bool CardTable::LoadCharacterCards(int32_t characterId, bool story, bool withPictures) {
    return LoadFolderCards(GetCharacterName(characterId), story, withPictures);
}

bool CardTable::LoadFolderCards(const std::string& folder, bool story, bool withPictures) {
    // Cleared before anything can fail, so a failed load leaves an empty table and not the
    // previous cards.
    Clear();
    if (folder.empty())
        return false;
    std::vector<uint16_t> added;
    if (!ReadCardTable(CardTablePath(folder, story), [](uint16_t) { return true; }, records, added))
        return false;
    if (withPictures)
        MakeCardPictures(folder, records, added, pictures);
    return true;
}

// Null keeps the present deck. Otherwise both lists are copies, and the draw pile starts in deck
// order, not shuffled.
void CardDeck::SetDeck(const std::deque<uint16_t>* ids) {
    if (ids == nullptr)
        return;
    deck = *ids;
    drawPile = *ids;
}

bool CardDeck::LoadCards(int32_t characterId, bool story, bool allCards) {
    if (allCards)
        return LoadCharacterCards(characterId, story, true);
    return LoadFolderDeckCards(GetCharacterName(characterId), story);
}

bool CardDeck::LoadFolderDeckCards(const std::string& folder, bool story) {
    Clear();
    if (folder.empty())
        return false;
    // Built from deck and not from drawPile, so cards already drawn are loaded too. Ids the
    // folder's table does not list are passed over here; FindCard can still find them among the
    // common cards.
    const std::set<uint16_t> inDeck(deck.begin(), deck.end());
    std::vector<uint16_t> added;
    const bool read = ReadCardTable(
        CardTablePath(folder, story), [&inDeck](uint16_t id) { return inDeck.count(id) != 0; }, records, added);
    if (!read)
        return false;
    MakeCardPictures(folder, records, added, pictures);
    return true;
}

// Takes from the front, while ReturnCard adds at the back, so a returned card comes up after those
// already waiting. An empty pile gives -1.
int16_t CardDeck::DrawCard() {
    if (drawPile.empty())
        return -1;
    const uint16_t id = drawPile.front();
    drawPile.pop_front();
    return static_cast<int16_t>(id);
}

void CardDeck::ReturnCard(uint16_t id) { drawPile.push_back(id); }

void CardDeck::Shuffle() {
    const size_t count = drawPile.size();
    // Leaves before any random number is drawn, so an empty pile does not advance the random
    // sequence.
    if (count == 0)
        return;
    // Each turn moves one card to the back: position 0 of 1, 2, 3 gives 2, 3, 1. The pile keeps
    // its size, so count stays right throughout. The result depends on both the number and the
    // order of the draws, so changing either gives another pile from the same random sequence.
    for (int i = 0; i < kShuffleDraws; ++i) {
        const size_t position = RandomInt(static_cast<uint32_t>(count));
        const uint16_t id = drawPile[position];
        drawPile.erase(drawPile.begin() + static_cast<std::ptrdiff_t>(position));
        drawPile.push_back(id);
    }
}

// Checks only the size and the copies of each id, not whether a table knows the card.
bool CardDeck::IsValidDeck(const std::deque<uint16_t>& ids) {
    if (ids.size() != kDeckSize)
        return false;
    for (uint16_t id : ids)
        if (std::count(ids.begin(), ids.end(), id) > kMaxCardCopies)
            return false;
    return true;
}

// Without shuffle the pile is the deck in its own order and its validity is not tested. With it,
// an invalid deck empties only drawPile; deck itself is kept, and DrawCard then returns -1 until a
// card is returned.
void CardDeck::ResetDrawPile(bool shuffle) {
    drawPile = deck;
    if (!shuffle)
        return;
    // Peers and replays rely on an invalid deck drawing nothing, so it is emptied, not repaired.
    if (!IsValidDeck(drawPile))
        drawPile.clear();
    Shuffle();
}
