/*
 * Loads card data from the test data folder and checks the results: the shared cards with their
 * textures, a fighter's whole table, a deck's subset, and the lists the scoring code reads. The
 * shared cards live in static catalogue state, so the tests that call LoadCommonCards end with
 * UnloadCommonCards, while tables and decks are locals. A texture counts as released once the
 * texture manager finds nothing for its handle. Many expectations are exact figures from the data
 * set and must change with it.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "fighter/card_catalog.h"
#include "battle/card_score_tables.h"
#include "fighter/card_table.h"
#include "engine/gfx/texture_manager.h"
#include "fighter/character_factory.h"
#include "game/id_maps.h"
#include "game/save/default_deck.h"
#include "support/battle_harness.h"
#include "support/roster.h"

namespace {

// GTEST_FAIL returns from SetUp at once, and googletest then skips the test body, so absent data
// gives one clear failure per test.
struct CardDataFixture : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        // This is a local, destroyed before the test body runs, so the tests rely on what creating
        // it leaves in place.
        BattleHarness mountsTheData;
    }
};

TEST_F(CardDataFixture, TheCommonCardsLoadWithTheirBarPicturesAndNames) {
    ASSERT_TRUE(LoadCommonCards(255, 96, 96));
    EXPECT_NE(CardCatalog::cardBarTexture, 0u);
    ASSERT_EQ(CardCatalog::commonCards.size(), 21u);
    EXPECT_EQ(CardCatalog::imageWidth.load(), 32u);
    EXPECT_EQ(CardCatalog::imageHeight.load(), 48u);
    // 21 pictures and two name textures (16 names, then 5).
    EXPECT_EQ(CardCatalog::commonPictures.size(), 23u);
    const CardRecord& first = CardCatalog::commonCards.at(0);
    const CardRecord& seventeenth = CardCatalog::commonCards.at(16);
    EXPECT_NE(first.picture, 0u);
    EXPECT_NE(first.nameTexture, 0u);
    // Names are packed 16 to a texture at steps of 16: card 15 sits at 15 * 16 = 240, and card 16
    // starts the next texture at 0.
    EXPECT_EQ(CardCatalog::commonCards.at(15).nameTexture, first.nameTexture);
    EXPECT_EQ(CardCatalog::commonCards.at(15).nameRow, 240);
    EXPECT_NE(seventeenth.nameTexture, first.nameTexture);
    EXPECT_EQ(seventeenth.nameRow, 0);

    // A reload first lets go of what the last load made.
    const ManagedHandle bar = CardCatalog::cardBarTexture;
    // The picture count staying at 23 shows that a reload replaces the list instead of adding to
    // it.
    ASSERT_TRUE(LoadCommonCards(96, 96, 255));
    EXPECT_EQ(CTextureManagerInstance.Find(bar), nullptr);
    EXPECT_EQ(CardCatalog::commonPictures.size(), 23u);

    // A copy, because the handles are still needed after the unload has run.
    const std::deque<ManagedHandle> made = CardCatalog::commonPictures;
    UnloadCommonCards();
    EXPECT_TRUE(CardCatalog::commonCards.empty());
    EXPECT_EQ(CardCatalog::cardBarTexture, 0u);
    for (ManagedHandle handle : made)
        EXPECT_EQ(CTextureManagerInstance.Find(handle), nullptr);
}

TEST_F(CardDataFixture, SeventeenRowsTakeTwoNameTextures) {
    CardTable table;
    ASSERT_TRUE(table.LoadFolderCards("testfighter", false, true));
    ASSERT_EQ(table.records.size(), 17u);
    EXPECT_EQ(table.pictures.size(), 17u + 2u);
    std::set<ManagedHandle> nameTextures;
    // Counts places in iteration order, not ids: the 17th record has row 16, and (16 % 16) * 16
    // brings it back to 0.
    int32_t row = 0;
    for (const auto& [id, record] : table.records) {
        nameTextures.insert(record.nameTexture);
        EXPECT_EQ(record.nameRow, (row % 16) * 16) << "card " << id;
        ++row;
    }
    EXPECT_EQ(nameTextures.size(), 2u);
    // A zero handle would count as a distinct value above, so it is ruled out separately.
    EXPECT_EQ(nameTextures.count(0), 0u);

    // Without pictures: the records only.
    const std::deque<ManagedHandle> made = table.pictures;
    ASSERT_TRUE(table.LoadFolderCards("testfighter", true, false));
    EXPECT_EQ(table.records.size(), 20u) << "the story cards 0..19";
    EXPECT_TRUE(table.pictures.empty());
    EXPECT_EQ(table.records.at(0).time, 1800);
    for (ManagedHandle handle : made)
        EXPECT_EQ(CTextureManagerInstance.Find(handle), nullptr) << "the earlier load's textures were released";
}

TEST_F(CardDataFixture, ADeckLoadsOnlyItsOwnCards) {
    CardDeck deck;
    // Five entries give two records: the repeated 100 shares one, while 5 and 9999 yield none
    // without failing the load. That makes two pictures and one name texture, three in all.
    const std::deque<uint16_t> ids = {100, 100, 207, 5, 9999};
    deck.SetDeck(&ids);
    EXPECT_FALSE(deck.LoadCards(-1, false, false)) << "no folder for the id";
    ASSERT_TRUE(deck.LoadFolderDeckCards("testfighter", false));
    EXPECT_EQ(deck.records.size(), 2u);
    EXPECT_NE(deck.records.at(207).picture, 0u);
    EXPECT_NE(deck.records.at(207).nameTexture, 0u);
    EXPECT_EQ(deck.records.at(207).nameRow, 16) << "the second card of its batch";
    EXPECT_EQ(deck.pictures.size(), 3u);

    // Every built fighter has its card tables (its data folder declares its cards), and a fighter the
    // select screens offer has a default deck: a legal deck of cards its table holds.
    ASSERT_GE(BuiltCharacterClasses().size(), 2u);
    const std::vector<int32_t> offered = test_support::SelectableFighterIds();
    const std::set<int32_t> selectable(offered.begin(), offered.end());
    for (const CharacterClass& built : BuiltCharacterClasses()) {
        const int32_t id = built.id;
        CardTable own;
        EXPECT_TRUE(own.LoadCharacterCards(id, true, false)) << "fighter " << id << " as a story opponent";
        // Replaces the story cards in the same table, so the default deck below is looked up among
        // the non-story ones.
        ASSERT_TRUE(own.LoadCharacterCards(id, false, false)) << "fighter " << id << " has no card table";
        // Vantor has twelve skill cards and eleven spell cards of his own, Quessa twelve and twenty.
        if (id == 0 || id == 1)
            EXPECT_EQ(own.records.size(), id == 0 ? 23u : 32u);
        if (selectable.count(id) == 0)
            continue;
        std::deque<uint16_t> defaults;
        LoadDefaultDeck(defaults, id);
        EXPECT_TRUE(CardDeck::IsValidDeck(defaults)) << "fighter " << id;
        for (uint16_t card : defaults)
            EXPECT_NE(own.FindCard(card), nullptr) << "fighter " << id << ", card " << card;
    }
}

}  // namespace

namespace {

TEST_F(CardDataFixture, TheScoreDataReadsTheAwardColumnsOfTheTables) {
    ASSERT_TRUE(LoadCommonCards(255, 96, 96));
    const ScoreCardList& common = GetBattleCardTables().CommonCards();
    ASSERT_EQ(common.size(), 21u);
    EXPECT_EQ(common.at(3).name, "Quick Step");
    EXPECT_EQ(common.at(3).rarity, 4) << "column 7";
    EXPECT_EQ(common.at(3).linkedCharacter, 3) << "column 14";
    ScoreCardList own;
    EXPECT_TRUE(GetBattleCardTables().LoadCharacterCards(0, own));
    EXPECT_EQ(own.size(), 23u);
    EXPECT_EQ(own.at(201).rarity, 3);
    EXPECT_EQ(own.at(201).name, "Vantor - Moon Gate");
    // The list still holds the 23 cards of fighter 0, so finding it empty shows that a failed load
    // clears its output.
    EXPECT_FALSE(GetBattleCardTables().LoadCharacterCards(20, own));
    EXPECT_TRUE(own.empty());
    UnloadCommonCards();
}

// Card banners, the deck editor and the records show a card by its name: each of a built fighter's
// cards and each system card has one of its own, which names the fighter ("Vantor - Moon Gate").
TEST_F(CardDataFixture, EveryCardOfABuiltFighterHasANameOfItsOwn) {
    ASSERT_TRUE(LoadCommonCards(255, 96, 96));
    std::set<std::string> systemNames;
    for (const auto& [id, card] : GetBattleCardTables().CommonCards())
        EXPECT_TRUE(systemNames.insert(card.name).second) << "system card " << id << ": " << card.name;
    for (int32_t fighter : {0, 3, 8}) {
        ScoreCardList own;
        ASSERT_TRUE(GetBattleCardTables().LoadCharacterCards(fighter, own)) << "fighter " << fighter;
        // Fresh for each fighter: names must be unique within one fighter, and are not compared
        // with systemNames.
        std::set<std::string> names;
        for (const auto& [id, card] : own) {
            EXPECT_TRUE(names.insert(card.name).second) << "fighter " << fighter << ", card " << id << ": " << card.name;
            // rfind with position 0 can match only at the start, so this is a prefix test on the
            // upper-cased first letter of the character name.
            EXPECT_EQ(card.name.rfind(std::string(1, static_cast<char>(std::toupper(GetCharacterName(fighter)[0]))), 0),
                      0u)
                << card.name;
            EXPECT_NE(card.name.find(" - "), std::string::npos) << card.name;
        }
    }
    UnloadCommonCards();
}

}  // namespace
