// Card tables and card pictures: the common cards (system cards 0..20), every fighter's own
// cards (from the card set its data folder declares, otherwise skill cards 100..107 and spell
// cards 200..205; the test fighter has 17 so that its names need two name textures) and its story opponent cards, one picture per card, and the card bar.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/id_maps.h"
#include "tools/datakit/content_registry.h"

namespace {

constexpr int32_t kCardWidth = 32;
constexpr int32_t kCardHeight = 48;

// Card types: 1 skill (costs 1 in the hand), 2 spell, 255 story; system cards are type 0.
constexpr int kTypeSystem = 0;
constexpr int kTypeSkill = 1;
constexpr int kTypeSpell = 2;
constexpr int kTypeStory = 255;

struct CardRow {
    int id;
    std::string name;
    int type;
    int cost;
    std::string description;
    int time;
    int rarity;           // 1..5
    int linkedCharacter;  // -1 none
};

// One row of the table's 15 cells: id, name, type, cost, description, time, rarity, three
// related cards with their chance classes (none), the linked character and the list order.
std::string TableRow(const CardRow& row, int listOrder) {
    char cells[128];
    std::snprintf(cells, sizeof cells, ",%d,%d,0,0,0,0,0,0,%d,%d\n", row.time, row.rarity, row.linkedCharacter,
                  listOrder);
    return std::to_string(row.id) + "," + row.name + "," + std::to_string(row.type) + "," +
           std::to_string(row.cost) + "," + row.description + cells;
}

std::string Table(const std::vector<CardRow>& rows) {
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i)
        text += TableRow(rows[i], static_cast<int>(i));
    return text;
}

uint32_t TypeColour(int type) {
    switch (type) {
    case kTypeSkill:
        return 0xFF3070C0u;
    case kTypeSpell:
        return 0xFFC03050u;
    case kTypeStory:
        return 0xFF806020u;
    default:
        return 0xFF40A060u;
    }
}

// Digits of three by five pixels, a row a string, for the ids on the cards.
constexpr const char* kCardDigits[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", "..#", "..#"}, {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
};

// A framed card in its type's colour with its id written on it. The deck editor shows the cards
// of a deck at half size, as the hand does all but its head card: the id is drawn in blocks of
// two by two pixels from even places, so that at half size each block is one whole pixel and
// three digits of three pixels each stay apart and readable in a card 16 pixels wide (the
// 5 x 7 font, seven pixels a digit, ran them together).
Picture CardPicture(const CardRow& row) {
    Canvas canvas(kCardWidth, kCardHeight, 0xFF101018u);
    canvas.FillRect(2, 2, kCardWidth - 4, kCardHeight - 4, TypeColour(row.type));
    canvas.FrameRect(0, 0, kCardWidth, kCardHeight, 1, 0xFFE0E0E0u);
    constexpr int32_t kBlock = 2;
    constexpr int32_t kAdvance = 4 * kBlock;
    const std::string label = std::to_string(row.id);
    const auto width = static_cast<int32_t>(label.size()) * kAdvance - kBlock;
    const int32_t left = (kCardWidth - width) / 2 & ~1;
    constexpr int32_t kTop = kCardHeight / 2 - 6;
    for (size_t i = 0; i < label.size(); ++i) {
        const auto& digit = kCardDigits[label[i] - '0'];
        for (int32_t row = 0; row < 5; ++row)
            for (int32_t column = 0; column < 3; ++column)
                if (digit[row][column] == '#')
                    canvas.FillRect(left + static_cast<int32_t>(i) * kAdvance + column * kBlock, kTop + row * kBlock,
                                    kBlock, kBlock, 0xFFFFFFFFu);
    }
    return canvas.GetPicture();
}

// A folder's tables share its card pictures: an id both tables held would have one picture.
void AddTableWithPictures(DataSetBuilder& builder, const std::string& folder, const char* table,
                          const std::vector<CardRow>& rows, std::set<std::string>& pictures) {
    builder.AddTable(Archive::B, "data/csv/" + folder + "/" + table + ".cv1", Table(rows));
    for (const CardRow& row : rows) {
        char name[96];
        std::snprintf(name, sizeof name, "data/card/%s/card%03d.cv2", folder.c_str(), row.id);
        if (pictures.insert(name).second)
            builder.AddPicture(Archive::B, name, CardPicture(row), 16, true);
    }
}

// The system cards' stand-in names, one per card 0..20.
const char* const kSystemCardNames[] = {
    "Spirit Burst",  "Second Wind",   "Iron Guard",   "Quick Step",    "Deep Breath",  "Focus",
    "Light Feet",    "Steady Hand",   "Bright Eye",   "Firm Stance",   "Rising Will",  "Calm Mind",
    "Sudden Gust",   "Hidden Blade",  "Old Charm",    "Lucky Coin",    "Warm Tea",     "Paper Shield",
    "Clear Sky",     "Long Shadow",   "Last Stand",
};

// A fighter's stand-in card names: "<Fighter> - <first> <second>", the words chosen by the card's
// place among its kind so that no two cards of a fighter share a name.
const char* const kSkillFirst[] = {"Gale", "Iron", "Ember", "Frost", "Thunder", "Silver", "Shadow", "Crescent"};
const char* const kSkillSecond[] = {"Step", "Palm", "Kick", "Edge", "Spin", "Dash", "Arc", "Blow"};
const char* const kSpellFirst[] = {"Star", "Moon", "Sun", "Storm", "Tide", "Bloom", "Void", "Dawn"};
const char* const kSpellSecond[] = {"Lance", "Gate", "Veil", "Crown", "Tempest", "Prism", "Halo", "Requiem"};

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string StandInCardName(const std::string& fighter, bool spell, int index) {
    const char* const* first = spell ? kSpellFirst : kSkillFirst;
    const char* const* second = spell ? kSpellSecond : kSkillSecond;
    constexpr int kWords = 8;
    return Capitalised(fighter) + " - " + first[index % kWords] + " " + second[(index / kWords + index) % kWords];
}

std::vector<CardRow> CommonCards() {
    std::vector<CardRow> rows;
    for (int id = 0; id <= 20; ++id)
        rows.push_back({id, kSystemCardNames[id], kTypeSystem, 1 + id % 3, "A system card", 0, 1 + id % 5,
                        id < 20 ? id : -1});
    return rows;
}

std::vector<CardRow> FighterCards(const std::string& title, int skillCount, const std::vector<int>& spellIds,
                                  const std::map<int, std::string>& names = {}) {
    const auto nameOf = [&](int id, bool spell, int index) {
        const auto named = names.find(id);
        return named != names.end() ? named->second : StandInCardName(title, spell, index);
    };
    std::vector<CardRow> rows;
    for (int id = 100; id < 100 + skillCount; ++id)
        rows.push_back({id, nameOf(id, false, id - 100), kTypeSkill, 1, "A skill card", 0, 1 + (id - 100) % 3, -1});
    for (size_t n = 0; n < spellIds.size(); ++n) {
        const int id = spellIds[n];
        const int i = id - 200;
        rows.push_back({id, nameOf(id, true, static_cast<int>(n)), kTypeSpell, 1 + i % 5, "A spell card", 0,
                        2 + i % 4, -1});
    }
    return rows;
}

std::vector<CardRow> FighterCards(const std::string& title, int spellCount) {
    std::vector<int> spellIds;
    for (int i = 0; i < spellCount; ++i)
        spellIds.push_back(200 + i);
    return FighterCards(title, 8, spellIds);
}

// Story card groups, a bit per group of four cards (0..3 is bit 0).
struct StoryGroups {
    const char* folder;
    uint8_t groups;
};
constexpr uint8_t kEveryGroup = 0x1F;

// The cards whose opponent declares them again (a declaration gives it its full life back) as
// soon as it stands free after a hit: every group of these fighters' cards, and Dorrick's glide
// (cards 8 to 11), which declares at every glide. Such a card falls only to what one engagement
// deals before the opponent stands free.
constexpr StoryGroups kDeclaredAgain[] = {
    {"bellweth", kEveryGroup}, {"clovan", kEveryGroup}, {"dorrick", 1u << 2}, {"ferrow", kEveryGroup},
    {"gessamy", kEveryGroup},  {"hestra", kEveryGroup}, {"lirrow", kEveryGroup}, {"morwick", kEveryGroup},
    {"ombrel", kEveryGroup},   {"pirrel", kEveryGroup}, {"tundrel", kEveryGroup}, {"zaphine", kEveryGroup},
};

// The cards whose opponent spends them above and around a player on the ground, in reach only for
// moments: Vantor's wrapping dash (cards 8 to 11), which at difficulty 3 rests only 40 frames high
// up between dashes across the stage.
constexpr StoryGroups kOutOfReach[] = {
    {"vantor", 1u << 2},
};

template <size_t N>
bool InGroups(const StoryGroups (&table)[N], const std::string& folder, int group) {
    for (const StoryGroups& entry : table)
        if (folder == entry.folder)
            return (entry.groups >> group & 1u) != 0;
    return false;
}

// A story card's life, so that an ordinary player wins every stage at every difficulty. A card
// declared again after a hit has what one plain combo deals (a walk-in A, A, A, B, B, C, down B,
// down C, each press on seeing the last one land, no link timed to a frame): every fighter's
// opening hits deal about 300 and the whole combo 350 to 1,000 before the opponent stands free.
// A card out of reach falls to its first blow. The others are a fair fight: 1,000, and 250 more
// a later group, which such a player takes from them in well under a minute at any difficulty.
// The test fighter's story is the harness's, not a player's: its cards keep lives long enough for
// the fighters' story tests to watch a whole pattern.
int StoryCardLife(const std::string& folder, int group) {
    if (folder == "testfighter")
        return 6000 + 1000 * group;
    if (InGroups(kOutOfReach, folder, group))
        return 100;
    if (InGroups(kDeclaredAgain, folder, group))
        return 300;
    return 1000 + 250 * group;
}

// A story opponent's cards: story cards 0 to 19, the five groups of four by which the fighters'
// story computer players choose their patterns (one card of a group for each difficulty). The
// cost is the opponent's life while the card is current (StoryCardLife), the time its limit; a
// later group asks more.
std::vector<CardRow> StoryCards(const std::string& folder, const std::string& title) {
    constexpr int kStoryCardCount = 20;
    std::vector<CardRow> rows;
    for (int id = 0; id < kStoryCardCount; ++id) {
        const int group = id / 4;
        const char* const kGroups[] = {"I", "II", "III", "IV", "V"};
        const std::string name =
            Capitalised(title) + " - " + kSpellFirst[id % 8] + " Trial " + kGroups[group];
        rows.push_back({id, name, kTypeStory, StoryCardLife(folder, group), "A story card", 1800 + 600 * group,
                        1 + id % 4, -1});
    }
    return rows;
}

// The banner's bar under a card's name. The banner draws the name's 16-pixel row from 11 pixels
// below the bar's top, so the bar's line lies below row 27, clear of the name's lowest pixels.
Picture CardBar() {
    constexpr int32_t kHeight = 30;
    Canvas canvas(200, kHeight, 0);
    canvas.VerticalGradient(0, 0, 200, kHeight - 2, 0xC0203060u, 0x80102040u);
    canvas.FillRect(0, kHeight - 2, 200, 2, 0xFFE8D070u);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(CardTables) {
    builder.AddPicture(Archive::B, "data/battle/cardbar.cv2", CardBar(), 32, true);
    std::set<std::string> pictures;
    AddTableWithPictures(builder, "common", "spellcard", CommonCards(), pictures);
    for (int32_t character = 0; character < kCharacterIdCount; ++character) {
        const std::string folder = GetCharacterName(character);
        if (folder.empty())
            continue;
        // Only a built fighter (one whose data folder declares its cards) has a card table of its
        // own: the won-card draws, the records and the deck lists show no card of a fighter that
        // cannot be played.
        if (const FighterCardSet* own = FindFighterCardSet(character))
            AddTableWithPictures(builder, folder, "spellcard",
                                 FighterCards(folder, own->skillCardCount, own->spellCardIds, own->cardNames),
                                 pictures);
        AddTableWithPictures(builder, folder, "storySpell", StoryCards(folder, folder), pictures);
    }
    AddTableWithPictures(builder, "testfighter", "spellcard", FighterCards("Tester", 9), pictures);
    AddTableWithPictures(builder, "testfighter", "storySpell", StoryCards("testfighter", "Tester"), pictures);
}
