#include <gtest/gtest.h>

#include "fighter/character_factory.h"
#include "fighter/character_object_manager.h"
#include "fighters/vantor/vantor_object.h"
#include "frontend/system/match_settings.h"
#include "vantor_fixture.h"

namespace vantor_test {
namespace {

TEST(VantorClass, TheFactoryBuildsVantorForCharacterIdZero) {
    MatchPlayer block;
    block.characterId = 0;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Vantor*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "vantor");
}

using VantorBattle = VantorFixture;

TEST_F(VantorBattle, LoadsItsPatternAndStandsThroughAQuietBattle) {
    StartVersusDummy();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(vantor->action, kActionStand);
}

}  // namespace
}  // namespace vantor_test
