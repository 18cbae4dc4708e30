#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/util/handle_manager.h"
#include "fighter/character_factory.h"
#include "fighter/character_object_manager.h"
#include "fighters/vantor/vantor_object.h"
#include "game/match_settings.h"
#include "support/state_hash_coverage.h"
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

using VantorLife = VantorFixture;

TEST_F(VantorLife, LoadsItsPatternAndStandsThroughAQuietBattle) {
    StartVersusDummy();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(vantor->action, kActionStand);
}

TEST_F(VantorLife, ResetClearsWhatThePreviousBattleLeft) {
    Vantor& v = StartVersusDummy();
    v.followerObjectActive = 1;
    v.hitWindowTimer = 900;
    v.hitWindowCount = 5;
    v.hitWindowCounted = 1;
    v.airSkillUsed = 1;
    v.storyBreakTime = 120;
    v.storyBreakLength = 300;
    v.guardEffectShown = 1;
    v.gaugeState = 2;
    v.shadowHeight = 0.0f;
    v.Reset();
    EXPECT_EQ(v.followerObjectActive, 0);
    EXPECT_EQ(v.hitWindowTimer, 0);
    EXPECT_EQ(v.hitWindowCount, 0);
    EXPECT_EQ(v.hitWindowCounted, 0);
    EXPECT_EQ(v.airSkillUsed, 0);
    EXPECT_EQ(v.storyBreakTime, 0);
    EXPECT_EQ(v.storyBreakLength, 0);
    EXPECT_EQ(v.guardEffectShown, 0);
    EXPECT_EQ(v.gaugeState, 0);
    EXPECT_EQ(v.shadowHeight, -6.0f);
}

// Each of Vantor's own fields is in the battle's state hash (through his hook), so a replay or a
// second run that differs in one shows it in that frame.
TEST_F(VantorLife, EachOwnFieldChangesTheStateHash) {
    Vantor& v = StartVersusDummy();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"followerObjectActive", [&] { v.followerObjectActive = 1; }},
                                                          {"hitWindowTimer", [&] { v.hitWindowTimer = 900; }},
                                                          {"hitWindowCount", [&] { v.hitWindowCount = 5; }},
                                                          {"hitWindowCounted", [&] { v.hitWindowCounted = 1; }},
                                                          {"airSkillUsed", [&] { v.airSkillUsed = 1; }},
                                                          {"storyBreakTime", [&] { v.storyBreakTime = 120; }},
                                                          {"storyBreakLength", [&] { v.storyBreakLength = 300; }},
                                                          {"pivotX", [&] { v.pivotX = 4; }},
                                                          {"pivotY", [&] { v.pivotY = -4; }},
                                                      });
}

uint32_t SlotOf(CharacterObjectExBase* object) {
    return handle_detail::IndexOf(static_cast<CObjectBase&>(*object).handle);
}

// 256 objects stand ready from construction on; a 257th is made on demand and then kept like the
// others, so a second burst of 257 allocates nothing new. Objects still alive when the fighter
// goes are deleted with its pool (the sanitizer builds check that nothing leaks).
TEST_F(VantorLife, ThePoolHolds256ReadyObjectsGrowsOnDemandAndReuses) {
    Vantor& v = StartVersusDummy();
    auto burst = [&v] {
        std::vector<uint32_t> slots;
        for (int i = 0; i < 257; ++i) {
            CharacterObjectExBase* object = v.SpawnObject(800, v.x, v.y + 50.0f, v.direction, 1, nullptr, 0);
            EXPECT_NE(object, nullptr);
            if (object == nullptr)
                return slots;
            EXPECT_NE(dynamic_cast<VantorObject*>(object), nullptr);
            slots.push_back(SlotOf(object));
        }
        return slots;
    };

    const std::vector<uint32_t> first = burst();
    ASSERT_EQ(first.size(), 257u);
    // The made-ahead objects come back newest-released first: the pool was filled before any spawn.
    EXPECT_EQ(first.front(), 255u);
    EXPECT_EQ(std::set<uint32_t>(first.begin(), first.begin() + 256).size(), 256u);
    EXPECT_EQ(*std::max_element(first.begin(), first.begin() + 256), 255u);
    EXPECT_EQ(first.back(), 256u);
    EXPECT_EQ(v.objects->ObjectCount(), 257u);

    v.objects->ReleaseAll();
    const std::vector<uint32_t> second = burst();
    ASSERT_EQ(second.size(), 257u);
    EXPECT_EQ(*std::max_element(second.begin(), second.end()), 256u);
    EXPECT_EQ(std::set<uint32_t>(second.begin(), second.end()).size(), 257u);
}

}  // namespace
}  // namespace vantor_test
