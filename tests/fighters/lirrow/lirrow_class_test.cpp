/*
 * Covers the character class itself in short battles against a passive dummy: being built from a
 * match block, keeping its pattern and shadow while idle, resetting, entering the state hash, and
 * ending actions that have no behaviour. The battle tests call StartVersusDummy first, since it
 * adds both fighters and starts the battle that harness.Step then advances. The factory test needs
 * no battle and so stands outside the fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fighter/character_factory.h"
#include "lirrow_fixture.h"
#include "support/state_hash_coverage.h"

namespace lirrow_test {
namespace {

TEST(LirrowClass, TheFactoryBuildsLirrowForCharacterIdTwo) {
    MatchPlayer block;
    block.characterId = 2;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    // The cast gives null both for a missing fighter and for one of another class, and ASSERT
    // stops the test before the next line dereferences the pointer.
    ASSERT_NE(dynamic_cast<Lirrow*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "lirrow");
}

using LirrowLife = LirrowFixture;

TEST_F(LirrowLife, LoadsItsPatternAndStandsThroughAQuietBattle) {
    StartVersusDummy();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(lirrow->action, kActionStand);
    EXPECT_EQ(lirrow->shadowHeight, -6.0f);
}

// Every field is first moved off the value expected after Reset, so the checks pass only if Reset
// writes it. The shadow is set to 0 because its reset value is -6, not zero.
TEST_F(LirrowLife, ResetClearsHerTimersAndKnivesAndKeepsTheShadowBelowHer) {
    Lirrow& f = StartVersusDummy();
    f.ownTimeStopTimer = 100;
    f.slowTimeTimer = 90;
    f.opponentHoldTimer = 80;
    f.comboFactorTimer = 70;
    f.orbitKnifeCount = 3;
    f.knifeLaunchFlag = 1;
    f.guardEffectShown = 1;
    f.shadowHeight = 0.0f;
    f.Reset();
    EXPECT_EQ(f.ownTimeStopTimer, 0);
    EXPECT_EQ(f.slowTimeTimer, 0);
    EXPECT_EQ(f.opponentHoldTimer, 0);
    EXPECT_EQ(f.comboFactorTimer, 0);
    EXPECT_EQ(f.orbitKnifeCount, 0);
    EXPECT_EQ(f.knifeLaunchFlag, 0);
    EXPECT_EQ(f.guardEffectShown, 0);
    EXPECT_EQ(f.shadowHeight, -6.0f);
}

// Each of her own fields is in the battle's state hash (through her hook), so a replay or a second
// run that differs in one shows it in that frame.
TEST_F(LirrowLife, EachOwnFieldChangesTheStateHash) {
    Lirrow& f = StartVersusDummy();
    // Each lambda changes one field through f, so f has to stay valid for the whole call; the
    // fixture's harness keeps the fighter alive.
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"ownTimeStopTimer", [&] { f.ownTimeStopTimer = 100; }},
                                                          {"slowTimeTimer", [&] { f.slowTimeTimer = 90; }},
                                                          {"opponentHoldTimer", [&] { f.opponentHoldTimer = 80; }},
                                                          {"comboFactorTimer", [&] { f.comboFactorTimer = 70; }},
                                                          {"orbitKnifeCount", [&] { f.orbitKnifeCount = 3; }},
                                                          {"knifeLaunchFlag", [&] { f.knifeLaunchFlag = 1; }},
                                                      });
}

TEST_F(LirrowLife, HerObjectsAreLirrowObjectsAndAnActionWithoutCodeEndsItself) {
    Lirrow& f = StartVersusDummy();
    CharacterObjectExBase* knife = f.SpawnObject(800, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 5.0f, 0.0f);
    ASSERT_NE(dynamic_cast<LirrowObject*>(knife), nullptr);
    // 870 is in her range without a behaviour: it disarms, plays through and ends.
    CharacterObjectExBase* uncoded = f.SpawnObject(870, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
    ASSERT_NE(uncoded, nullptr);
    harness.Step(30);
    // Objects skips entries whose alive is 0, so this holds once 870 has ended, even if the
    // manager still lists it.
    EXPECT_TRUE(Objects(f, 870).empty());
}

TEST_F(LirrowLife, AMoveWithoutCodeInHerRangeFallsBackToStanding) {
    Lirrow& f = StartVersusDummy();
    f.SetAction(500);  // a skill still to come
    harness.Step(120);
    EXPECT_EQ(f.action, kActionStand);
}

}  // namespace
}  // namespace lirrow_test
