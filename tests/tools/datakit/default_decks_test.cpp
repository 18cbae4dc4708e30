// The saved data's tables in the data set the build writes.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "game/save/default_deck.h"
#include "game/save/profile.h"
#include "tests/tools/datakit/data_set_test.h"

namespace {
class DefaultDecksInTheDataSet : public DataSetTest {};
}  // namespace

TEST_F(DefaultDecksInTheDataSet, EverySelectableFighterHasTwentyCards) {
    for (int32_t character = 0; character < 20; ++character) {
        std::deque<uint16_t> deck;
        LoadDefaultDeck(deck, character);
        ASSERT_EQ(deck.size(), 20u) << character;
        EXPECT_EQ(deck.front(), 100) << character;
        // Vantor's deck holds only spell cards his hand plays, Quessa's her skill cards and then her
        // spell cards.
        EXPECT_EQ(deck.back(), character == 0 ? 206 : character == 1 ? 219 : 203) << character;
    }
}

TEST_F(DefaultDecksInTheDataSet, ANewProfileIsThe3386ByteFile) {
    CProfile profile;
    profile.SetDefaults();
    EXPECT_EQ(profile.Serialise().size(), 3386u);
    EXPECT_EQ(profile.GetDeck(nullptr, 19, 3)[12], 200);
}
