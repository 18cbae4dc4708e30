// Ombrel's class and the frame of her update: the factory, the pool, the reset, the state hash,
// the count-down of the summons' time, the guard flash, the hit-stop gate and moves whose pattern
// lacks their frames.
#include <gtest/gtest.h>

#include <memory>

#include "fighter/character_factory.h"
#include "ombrel_fixture.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"

namespace ombrel_test {
namespace {

TEST(OmbrelClass, TheFactoryBuildsOmbrelWithHerPoolForCharacterIdSeven) {
    MatchPlayer block;
    block.characterId = 7;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Ombrel*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "ombrel");
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using OmbrelFrame = OmbrelFixture;

TEST_F(OmbrelFrame, LoadsHerPatternAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(ombrel->action, kActionStand);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(OmbrelFrame, HerOwnFieldsChangeTheStateHash) {
    Ombrel& o = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"storyWaveTimer", [&] { o.storyWaveTimer = 30; }},
                                                          {"storyWaveCount", [&] { o.storyWaveCount = 2; }},
                                                          {"spellUseLevel", [&] { o.spellUseLevel = 3; }},
                                                          {"summonCount", [&] { o.summonCount = 4; }},
                                                          {"summonTimer", [&] { o.summonTimer = 90; }},
                                                      });
}

TEST_F(OmbrelFrame, ResetClearsHerFieldsHerShadowAndHerObjects) {
    Ombrel& o = Start();
    o.storyWaveTimer = 5;
    o.storyWaveCount = 2;
    o.spellUseLevel = 4;
    o.summonCount = 8;
    o.summonTimer = 100;
    o.shadowHeight = 0.0f;
    o.SpawnObject(801, o.x, o.y + 50.0f, o.direction, 1, 0.0f, 8.0f, 1.0f);
    ASSERT_EQ(Objects(801).size(), 1u);
    o.Reset();
    EXPECT_EQ(o.storyWaveTimer, 0);
    EXPECT_EQ(o.storyWaveCount, 0);
    EXPECT_EQ(o.spellUseLevel, 0);
    EXPECT_EQ(o.summonCount, 0);
    EXPECT_EQ(o.summonTimer, 0);
    EXPECT_EQ(o.shadowHeight, -6.0f);
    EXPECT_TRUE(Objects().empty());
}

// The summons' time runs down every frame, in hit-stop too, never below 0, and a hurt Ombrel
// stops it at once.
TEST_F(OmbrelFrame, TheSummonTimeRunsDownAndEndsWhenSheIsHurt) {
    Ombrel& o = Start();
    o.summonTimer = 10;
    harness.Step(3);
    EXPECT_EQ(o.summonTimer, 7);
    o.hitStop = 5;
    harness.Step();
    EXPECT_EQ(o.summonTimer, 6);
    o.hitStop = 0;
    o.summonTimer = 1;
    harness.Step(3);
    EXPECT_EQ(o.summonTimer, 0);
    o.summonTimer = 50;
    o.SetAction(60);
    o.Update();
    EXPECT_EQ(o.summonTimer, 0);
}

TEST_F(OmbrelFrame, HitStopHoldsTheActionButNotTheFramePart) {
    Ombrel& o = Start();
    o.SetAction(300);
    o.hitStop = 5;
    o.downOffset[1] = 0;
    harness.Step(2);
    EXPECT_EQ(o.action, 300);
    EXPECT_EQ(o.frameIndex, 0);
    EXPECT_EQ(o.sequenceElapsed, 0);
    EXPECT_EQ(o.downOffset[1], 90);
}

// One guard flash per run of guard actions, 57 ahead at 94 standing, 60 crouching, 100 in the air;
// when the guard ends the flash fades and the next guard shows a new one.
TEST_F(OmbrelFrame, AGuardRunSpawnsOneGuardFlashAtItsPoint) {
    struct Case {
        int16_t guard;
        float above;
    };
    for (const Case c : {Case{150, 94.0f}, Case{155, 60.0f}, Case{158, 100.0f}}) {
        SCOPED_TRACE(c.guard);
        Ombrel& o = Start();
        dummy->x = 900.0f;
        o.SetAction(c.guard);
        o.Update();
        ASSERT_EQ(Objects(998).size(), 1u);
        EXPECT_FLOAT_EQ(Objects(998)[0]->x - o.x, 57.0f);
        EXPECT_FLOAT_EQ(Objects(998)[0]->y - o.y, c.above);
        o.Update();
        EXPECT_EQ(Objects(998).size(), 1u);
    }
    Ombrel& o = *ombrel;
    o.SetAction(kActionStand);
    harness.Step(60);
    EXPECT_EQ(o.guardEffectShown, 0);
    EXPECT_TRUE(Objects(998).empty());
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler plays through and she comes back to standing, crouching or falling, never stuck.
TEST_F(OmbrelFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {197, 199, 200, 201, 202, 203, 214, 223, 224, 225, 300, 302, 304, 305, 306,
                             307, 308, 400, 402, 404, 410, 411, 412, 414, 415, 416, 408, 418, 600, 601,
                             602, 603, 604, 605, 606, 607, 608, 609, 619, 651, 656, 657, 695, 696};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Ombrel& o = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(o.actions, id, FrameBuilder());
            o.actions[id]->loop = 0;  // one frame, played once
        }
        o.spirit = 1000;
        const bool air = move == 202 || move == 203 || move == 214 || move == 225 || (move >= 306 && move <= 308) ||
                         move == 404 || move == 414 || move == 415 || move == 416 || move == 651 || move == 656 ||
                         move == 657;
        o.y = air ? 200.0f : 0.0f;
        o.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(o.action == kActionStand || o.action == kActionCrouching || o.action == kActionFall ||
                    o.action == kActionStandAlt)
            << "stuck in " << o.action;
    }
}

}  // namespace
}  // namespace ombrel_test
