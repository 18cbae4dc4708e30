// The story tables of the data set give every opponent cards its story computer player acts on:
// a story opponent holding only other cards stands idle, never declares, and the records screen's
// challenges against it could never be tried.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fighter/card_table.h"
#include "engine/io/csv_reader.h"
#include "tests/tools/datakit/data_set_test.h"

namespace {

struct CardRange {
    int first;
    int last;
};

// The head cards each fighter's story computer player starts a declaring pattern for (groups of
// four story cards), and the ordinary fight it hands over to the computer player.
const std::map<std::string, std::vector<CardRange>>& StoryPlayerCards() {
    static const std::map<std::string, std::vector<CardRange>> cards = {
        {"vantor", {{0, 15}, {248, 255}}},
        {"quessa", {{0, 11}, {248, 255}}},
        {"lirrow", {{0, 15}, {248, 255}}},
        {"nimbel", {{0, 19}, {248, 255}}},
        {"dorrick", {{0, 19}, {248, 255}}},
        {"hestra", {{0, 15}, {248, 255}}},
        {"ombrel", {{0, 11}, {248, 255}}},
        {"gessamy", {{0, 19}, {248, 255}}},
        {"clovan", {{0, 15}, {248, 255}}},
        {"zaphine", {{0, 15}, {248, 255}}},
        {"ferrow", {{0, 11}, {248, 255}}},
        // Her routines D and E (12..19) start shared story actions.
        {"bellweth", {{0, 19}, {248, 255}}},
        {"pirrel", {{0, 15}, {248, 255}}},
        {"tundrel", {{0, 19}, {248, 255}}},
        {"drummel", {{0, 15}, {248, 255}}},
        // The test harness's story: its opponent is whichever built fighter a test makes.
        {"testfighter", {{0, 11}, {248, 255}}},
    };
    return cards;
}

bool ActsOn(const std::vector<CardRange>& ranges, int card) {
    for (const CardRange& range : ranges)
        if (card >= range.first && card <= range.last)
            return true;
    return false;
}

using StoryCards = DataSetTest;

}  // namespace

TEST_F(StoryCards, EveryStoryOpponentHoldsCardsItsStoryPlayerActsOn) {
    for (const char* story :
         {"vantor", "quessa", "lirrow", "nimbel", "dorrick", "hestra", "zaphine", "ombrel", "gessamy", "pirrel",
          "clovan", "tundrel", "drummel", "testfighter"}) {
        CCsvReader table;
        ASSERT_TRUE(table.Load(std::string("data/csv/") + story + "/story.csv")) << story;
        const int32_t stages = table.NextInt();
        EXPECT_GT(stages, 0) << story;
        for (int32_t stage = 0; stage < stages; ++stage) {
            ASSERT_TRUE(table.NextRow()) << story << " stage " << stage;
            table.NextInt();
            const std::string owner = table.NextString();
            const int32_t entries = table.NextInt();
            const auto ranges = StoryPlayerCards().find(owner);
            ASSERT_NE(ranges, StoryPlayerCards().end()) << story << " stage " << stage << ": " << owner;
            CardTable cards;
            ASSERT_TRUE(cards.LoadFolderCards(owner, true, false)) << owner;
            int challenges = 0;
            for (int32_t entry = 0; entry < entries; ++entry) {
                ASSERT_TRUE(table.NextRow()) << story << " stage " << stage << " entry " << entry;
                for (int difficulty = 0; difficulty < 4; ++difficulty) {
                    const int32_t card = table.NextInt();
                    const std::string where = std::string(story) + " stage " + std::to_string(stage) + " entry " +
                                              std::to_string(entry) + " difficulty " + std::to_string(difficulty) +
                                              ": " + owner + " card " + std::to_string(card);
                    EXPECT_TRUE(ActsOn(ranges->second, card)) << where << " starts no story pattern";
                    const auto record = cards.records.find(static_cast<uint16_t>(card));
                    if (card >= 248)
                        continue;
                    ++challenges;
                    ASSERT_NE(record, cards.records.end()) << where << " is not in the story card table";
                    EXPECT_GT(record->second.time, 0) << where << " has no time limit";
                    EXPECT_GT(record->second.cost, 0) << where << " gives no life";
                }
            }
            EXPECT_GT(challenges, 0) << story << " stage " << stage << " offers no challenge";
        }
    }
}
