#include <gtest/gtest.h>

#include <memory>

#include "dorrick_fixture.h"
#include "fighter/character_factory.h"
#include "game/match_settings.h"
#include "support/state_hash_coverage.h"

namespace dorrick_test {
namespace {

TEST(DorrickClass, TheFactoryBuildsDorrickWithHisPoolForCharacterIdFour) {
    MatchPlayer block;
    block.characterId = 4;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Dorrick*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "dorrick");
    // No fighter exists without its pool: a failed allocation throws out of the constructor.
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using DorrickLife = DorrickFixture;

TEST_F(DorrickLife, LoadsItsPatternAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(dorrick->action, kActionStand);
    EXPECT_TRUE(Objects().empty());
}

// Each of his own fields is in the battle's state hash (through his hook), so a replay or a second
// run that differs in one shows it in that frame.
TEST_F(DorrickLife, EachOwnFieldChangesTheStateHash) {
    Dorrick& d = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"spell605Timer", [&] { d.spell605Timer = 100; }},
                                                          {"objectHitSignal", [&] { d.objectHitSignal = 2; }},
                                                          {"object817Count", [&] { d.object817Count = 3; }},
                                                          {"protectionTimer", [&] { d.protectionTimer = 60; }},
                                                          {"spell606Timer", [&] { d.spell606Timer = 50; }},
                                                          {"opponentPush", [&] { d.opponentPush = 2.5f; }},
                                                      });
}

TEST_F(DorrickLife, ResetClearsHisFieldsAndObjectsAndKnowsTheFifthSlotsBaseCard) {
    Dorrick& d = Start();
    d.spell605Timer = 100;
    d.objectHitSignal = 2;
    d.object817Count = 7;
    d.protectionTimer = 50;
    d.spell606Timer = 300;
    d.opponentPush = 3.5f;
    d.shadowHeight = 0.0f;
    d.learnedSkillLevels[9] = 3;
    d.SpawnObject(800, d.x, d.y + 50.0f, d.direction, 1, 0.0f, 12.0f, 0.0f);
    ASSERT_EQ(Objects(800).size(), 1u);
    d.Reset();
    EXPECT_EQ(d.spell605Timer, 0);
    EXPECT_EQ(d.objectHitSignal, 0);
    EXPECT_EQ(d.object817Count, 0);
    EXPECT_EQ(d.protectionTimer, 0);
    EXPECT_EQ(d.spell606Timer, 0);
    EXPECT_EQ(d.opponentPush, 0.0f);
    EXPECT_EQ(d.shadowHeight, -6.0f);
    EXPECT_TRUE(Objects().empty());
    // The five base cards 100..104 are known at level 0; their variants never learned.
    for (int card = 0; card < 15; ++card)
        EXPECT_EQ(d.learnedSkillLevels[card], card < 5 ? 0 : -1) << "card " << 100 + card;
}

}  // namespace
}  // namespace dorrick_test
