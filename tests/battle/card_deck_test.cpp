/*
 * Checks the path of a card from a text row to a drawn id: CardTable parses rows into records and
 * looks them up, and CardDeck adds a deck and the pile that is shuffled and drawn from. The
 * shuffle uses the shared random generator, so the tests seed it first and compare its state as
 * well as the cards. Lookups can also reach the static CardCatalog::commonCards, which outlives a
 * single table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

#include "engine/util/random.h"
#include "fighter/card_catalog.h"
#include "fighter/card_table.h"

namespace {

// Filler ids count up from 300, so each appears once as long as the repeated id is below 300.
std::deque<uint16_t> DeckWithCopies(uint16_t id, int copies, size_t size = 20) {
    std::deque<uint16_t> deck(static_cast<size_t>(copies), id);
    for (uint16_t next = 300; deck.size() < size; ++next)
        deck.push_back(next);
    return deck;
}

bool SameCards(std::deque<uint16_t> a, std::deque<uint16_t> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// The number of draws matters as much as the order: one draw more or less would shift every later
// random value in a match. Reseeding and drawing 100 values by hand must therefore leave the
// generator in the same state.
TEST(CardDeck, AShuffleDrawsExactlyOneHundredTimes) {
    CardDeck deck;
    const std::deque<uint16_t> ids = DeckWithCopies(100, 4);
    deck.SetDeck(&ids);
    SeedRandom(2024);
    deck.Shuffle();
    const RandomState after = GetRandomState();
    SeedRandom(2024);
    for (int i = 0; i < 100; ++i)
        RandomU32();
    EXPECT_EQ(std::memcmp(&after, &GetRandomState(), sizeof after), 0);
    EXPECT_TRUE(SameCards(deck.drawPile, ids));
    // Holds for this seed; a shuffle may in principle return the original order.
    EXPECT_NE(deck.drawPile, ids);

    // The same seed shuffles the same way: peers and replays draw alike.
    CardDeck again;
    again.SetDeck(&ids);
    SeedRandom(2024);
    again.Shuffle();
    EXPECT_EQ(again.drawPile, deck.drawPile);

    // An empty pile draws nothing.
    CardDeck empty;
    SeedRandom(1);
    const RandomState before = GetRandomState();
    empty.Shuffle();
    EXPECT_EQ(std::memcmp(&before, &GetRandomState(), sizeof before), 0);
}

// A shuffled reset accepts exactly 20 cards with no id more than four times, and leaves the pile
// empty otherwise. An unshuffled reset skips both checks and keeps the deck's order.
TEST(CardDeck, OnlyALegalDeckIsShuffledIntoAPile) {
    struct Row {
        const char* name;
        std::deque<uint16_t> deck;
        size_t shuffled;    // pile size after a shuffled reset
        size_t unshuffled;  // pile size without the shuffle (story decks)
    };
    const Row rows[] = {
        {"20 cards, one id four times", DeckWithCopies(100, 4), 20, 20},
        {"20 cards, one id five times", DeckWithCopies(100, 5), 0, 20},
        {"19 cards", DeckWithCopies(100, 2, 19), 0, 19},
        {"21 cards", DeckWithCopies(100, 2, 21), 0, 21},
        {"no cards", {}, 0, 0},
    };
    for (const Row& row : rows) {
        CardDeck deck;
        deck.SetDeck(&row.deck);
        SeedRandom(5);
        deck.ResetDrawPile(true);
        EXPECT_EQ(deck.drawPile.size(), row.shuffled) << row.name;
        std::map<int16_t, int> drawn;
        // A negative id marks an empty pile, so the loop draws every card and does not run at all
        // for a refused deck.
        for (int16_t id = deck.DrawCard(); id >= 0; id = deck.DrawCard())
            ++drawn[id];
        for (const auto& [id, count] : drawn)
            EXPECT_LE(count, 4) << row.name << ": card " << id;
        EXPECT_EQ(deck.DrawCard(), -1) << row.name << ": an empty pile";

        // The pile was just drawn empty, so its cards must come from the stored deck again.
        deck.ResetDrawPile(false);
        EXPECT_EQ(deck.drawPile, row.deck) << row.name << ": kept in order";
        EXPECT_EQ(deck.drawPile.size(), row.unshuffled);
    }
    CardDeck deck;
    deck.SetDeck(nullptr);
    EXPECT_TRUE(deck.deck.empty());
    // A returned card can be drawn even though the deck is empty and no record for 7 exists.
    deck.ReturnCard(7);
    EXPECT_EQ(deck.DrawCard(), 7);
}

// The cells do not follow the numbering of the values: after value1 and value2 come value5,
// value3, value6, value4, then value7 to value9. Blank rows, rows without a numeric id and ids
// beyond 16 bits are skipped; 70000 cut to 16 bits would otherwise appear as card 4464. Spaces
// before an id are accepted.
TEST(CardTable, RowsBecomeRecordsCellByCell) {
    CardTable table;
    table.ReadRecordsFromText(
        "201,Thunder,2,3,Strikes twice,0,5,210,3,211,4,212,1,7,42\n"
        "150,Story,255,6000,Boss card,1800,1,0,0,0,0,0,0,-1,0\n"
        "\n"
        "note,not a card\n"
        "70000,too large an id\n"
        "201,Duplicate,2,1,the first row counts,0,0,0,0,0,0,0,0,0,0\n"
        "  12,Short row\n");
    ASSERT_EQ(table.records.size(), 3u);
    const CardRecord& thunder = table.records.at(201);
    EXPECT_EQ(thunder.name, "Thunder");
    EXPECT_EQ(thunder.type, 2);
    EXPECT_EQ(thunder.cost, 3);
    EXPECT_EQ(thunder.description, "Strikes twice");
    EXPECT_EQ(thunder.time, 0);
    EXPECT_EQ(thunder.value1, 5);
    EXPECT_EQ(thunder.value2, 210);
    EXPECT_EQ(thunder.value5, 3);
    EXPECT_EQ(thunder.value3, 211);
    EXPECT_EQ(thunder.value6, 4);
    EXPECT_EQ(thunder.value4, 212);
    EXPECT_EQ(thunder.value7, 1);
    EXPECT_EQ(thunder.value8, 7);
    EXPECT_EQ(thunder.value9, 42);
    EXPECT_EQ(thunder.picture, 0u);
    EXPECT_EQ(table.records.at(150).type, kCardTypeStory);
    EXPECT_EQ(table.records.at(150).time, 1800);
    EXPECT_EQ(table.records.at(12).name, "Short row");
    EXPECT_EQ(table.records.at(12).cost, 0) << "missing cells read as 0";
}

TEST(CardTable, FindingACardFallsBackToTheCommonCards) {
    CardTable table;
    table.ReadRecordsFromText("5,Own five,2,1,,0\n");
    CardRecord common;
    common.name = "Common seven";
    CardCatalog::commonCards[7] = common;
    CardCatalog::commonCards[5] = common;
    EXPECT_EQ(table.FindCard(5)->name, "Own five") << "the table's own record first";
    EXPECT_EQ(table.FindCard(7)->name, "Common seven");
    EXPECT_EQ(table.FindCard(8), nullptr);
    // The map is static, so entries left here would be found by later tests in the same process.
    CardCatalog::commonCards.clear();
}

TEST(CardTable, AMissingTableLoadsNothingAndSaysSo) {
    CardDeck deck;
    // A record loaded beforehand shows that a failed load also empties the table and does not keep
    // old cards.
    deck.ReadRecordsFromText("5,Left over,2,1,,0\n");
    EXPECT_FALSE(deck.LoadFolderCards("nosuchfolder", false, false));
    EXPECT_TRUE(deck.records.empty()) << "no phantom card 0";
    const std::deque<uint16_t> ids = {0, 1};
    deck.SetDeck(&ids);
    EXPECT_FALSE(deck.LoadFolderDeckCards("nosuchfolder", true));
    EXPECT_FALSE(deck.LoadCards(20, false, false)) << "an id without a folder";
    EXPECT_TRUE(deck.records.empty());
}

}  // namespace
