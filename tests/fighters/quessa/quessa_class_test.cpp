#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "fighter/character_factory.h"
#include "fighters/quessa/quessa_object.h"
#include "game/match_settings.h"
#include "quessa_fixture.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"

namespace quessa_test {
namespace {

TEST(QuessaClass, TheFactoryBuildsQuessaForCharacterIdOne) {
    MatchPlayer block;
    block.characterId = 1;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Quessa*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "quessa");
}

using QuessaLife = QuessaFixture;

TEST_F(QuessaLife, LoadsItsPatternAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(fighter->action, kActionStand);
}

TEST_F(QuessaLife, ResetClearsTheOrbitAndWhatThePreviousBattleLeft) {
    Quessa& q = Start();
    q.orbitMode = Quessa::kOrbitSecondForm;
    q.orbitTimer = 500;
    q.orbitModeTimer = 40;
    q.orbitAngle = 90.0f;
    q.orbitSpin = 12.0f;
    q.spellAnchorX = 640.0f;
    q.spellAnchorY = 100.0f;
    q.orbitOrbActive = 1;
    q.storyBreakTime = 120;
    q.guardEffectShown = 1;
    q.shadowHeight = 0.0f;
    q.Reset();
    EXPECT_EQ(q.orbitMode, 0);
    EXPECT_EQ(q.orbitTimer, 0);
    EXPECT_EQ(q.orbitModeTimer, 0);
    EXPECT_EQ(q.orbitAngle, 0.0f);
    EXPECT_EQ(q.orbitSpin, 0.0f);
    EXPECT_EQ(q.spellAnchorX, 0.0f);
    EXPECT_EQ(q.spellAnchorY, 0.0f);
    EXPECT_EQ(q.orbitOrbActive, 0);
    EXPECT_EQ(q.storyBreakTime, 0);
    EXPECT_EQ(q.guardEffectShown, 0);
    EXPECT_EQ(q.shadowHeight, -6.0f);
}

// Each of her own fields is in the battle's state hash (through her hook), so a replay or a second
// run that differs in one shows it in that frame.
TEST_F(QuessaLife, EachOwnFieldChangesTheStateHash) {
    Quessa& q = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"orbitMode", [&] { q.orbitMode = Quessa::kOrbitSlowSpin; }},
                                                          {"orbitTimer", [&] { q.orbitTimer = 500; }},
                                                          {"orbitModeTimer", [&] { q.orbitModeTimer = 40; }},
                                                          {"orbitAngle", [&] { q.orbitAngle = 90.0f; }},
                                                          {"orbitSpin", [&] { q.orbitSpin = 12.0f; }},
                                                          {"spellAnchorX", [&] { q.spellAnchorX = 640.0f; }},
                                                          {"spellAnchorY", [&] { q.spellAnchorY = 100.0f; }},
                                                          {"orbitOrbActive", [&] { q.orbitOrbActive = 1; }},
                                                          {"pivotX", [&] { q.pivotX = 4; }},
                                                          {"pivotY", [&] { q.pivotY = -4; }},
                                                          {"storyBreakTime", [&] { q.storyBreakTime = 120; }},
                                                          {"storyBreakLength", [&] { q.storyBreakLength = 300; }},
                                                      });
}

// The reserve of 256 is a start size, not a limit: a 257th object alive at once is made anew.
TEST_F(QuessaLife, ThePoolGrowsPastItsReserve) {
    Quessa& q = Start();
    for (int i = 0; i < 257; ++i) {
        CharacterObjectExBase* object = q.SpawnObject(999, q.x, q.y, q.direction, 1, 0.0f, 0.0f, 0.0f);
        ASSERT_NE(object, nullptr) << i;
        EXPECT_NE(dynamic_cast<QuessaObject*>(object), nullptr);
    }
}

// An own action the pattern lacks plays a placeholder and falls back to standing instead of
// freezing.
TEST_F(QuessaLife, AnOwnActionWithoutPatternOrCodeFallsBackToStanding) {
    for (const int16_t action : {int16_t{600}, int16_t{650}}) {
        SCOPED_TRACE(action);
        Quessa& q = Start();
        q.SetAction(action);
        harness.Step(200);
        EXPECT_EQ(q.action, kActionStand);
    }
}

}  // namespace
}  // namespace quessa_test

namespace quessa_test {
namespace {

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler plays through and the fighter comes back to standing or falling, never stuck.
TEST_F(QuessaLife, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {200, 201, 202, 214, 300, 302, 304, 307, 400, 402, 404, 410, 411,
                             412, 414, 416, 420, 430, 432, 500, 504, 505, 510, 512, 520, 525,
                             530, 540, 542, 545, 547, 550, 552, 560, 562, 565, 567, 570, 572};
    const std::set<int16_t> airSkills = {512, 542, 547, 552, 562, 567, 572};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Quessa& q = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(q.actions, id, FrameBuilder());
            q.actions[id]->loop = 0;  // one frame, played once
        }
        q.spirit = 1000;
        q.y = move == 202 || move == 214 || (move >= 404 && move <= 416 && move % 2 == 0) || airSkills.count(move) != 0
                  ? 200.0f
                  : 0.0f;
        q.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(q.action == kActionStand || q.action == kActionCrouching || q.action == kActionFall ||
                    q.action == kActionStandAlt)
            << "stuck in " << q.action;
    }
}

}  // namespace
}  // namespace quessa_test
