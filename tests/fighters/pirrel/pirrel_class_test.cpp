// Pirrel's class and the frame of her update: the pool, the reset, the state hash, the haste and
// the storm's link time, the guard flash, the hit-stop gate and moves whose pattern lacks their
// frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"

#include <memory>

#include "fighter/character_factory.h"
#include "pirrel_fixture.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"

namespace pirrel_test {
namespace {

TEST(PirrelClass, TheFactoryBuildsPirrelWithHerPoolForCharacterIdEleven) {
    MatchPlayer block;
    block.characterId = 11;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Pirrel*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "pirrel");
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using PirrelFrame = PirrelFixture;

TEST_F(PirrelFrame, LoadsHerPatternAndStandsThroughAQuietBattle) {
    Pirrel& p = Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    EXPECT_EQ(p.FolderName(), "pirrel");
    harness.Step(120);
    EXPECT_EQ(p.action, kActionStand);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(PirrelFrame, HerOwnFieldsChangeTheStateHash) {
    Pirrel& p = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"gatherCount", [&] { p.gatherCount = 4; }},
                                                          {"hasteFrames", [&] { p.hasteFrames = 30; }},
                                                          {"linkFrames", [&] { p.linkFrames = 90; }},
                                                      });
}

TEST_F(PirrelFrame, ResetClearsHerFieldsHerShadowAndHerObjects) {
    Pirrel& p = Start();
    p.gatherCount = 7;
    p.hasteFrames = 100;
    p.linkFrames = 200;
    p.shadowHeight = 0.0f;
    p.SpawnObject(990, p.x, p.y, p.direction, 1, nullptr, 0);
    ASSERT_EQ(Objects(990).size(), 1u);
    p.Reset();
    EXPECT_EQ(p.gatherCount, 0);
    EXPECT_EQ(p.hasteFrames, 0);
    EXPECT_EQ(p.linkFrames, 0);
    EXPECT_EQ(p.shadowHeight, -6.0f);
    EXPECT_TRUE(Objects().empty());
}

// The haste holds her speed factor at 2 and her card gain at 0 while it runs, counting down in
// hit-stop too; the speed factor goes back to the framework's once it is over.
TEST_F(PirrelFrame, TheHasteDoublesHerSpeedAndStopsHerCardGainUntilItRunsOut) {
    Pirrel& p = Start();
    p.hasteFrames = 3;
    harness.Step();
    EXPECT_EQ(p.hasteFrames, 2);
    EXPECT_FLOAT_EQ(p.moveSpeedFactor, 2.0f);
    EXPECT_FLOAT_EQ(p.cardGainFactor, 0.0f);
    p.hitStop = 5;
    harness.Step();
    EXPECT_EQ(p.hasteFrames, 1);
    p.hitStop = 0;
    harness.Step(2);
    EXPECT_EQ(p.hasteFrames, 0);
    EXPECT_FLOAT_EQ(p.moveSpeedFactor, 1.0f);
    EXPECT_FLOAT_EQ(p.cardGainFactor, 1.0f);
    // A walk under the haste covers twice the ground.
    p.hasteFrames = 10;
    Play(std::vector<InputWord>(20, input_bits::Right));
    harness.Step(3);
    ASSERT_EQ(p.action, kActionWalkForward);
    const float from = p.x;
    harness.Step();
    EXPECT_FLOAT_EQ(p.x - from, 11.0f);
}

// The storm's link time runs down with the card gain held at 0, and ends at once when either
// fighter's life is gone.
TEST_F(PirrelFrame, TheLinkTimeRunsDownAndEndsWithEitherFightersLife) {
    struct Case {
        const char* what;
        int32_t ownLife;
        int32_t opponentLife;
        int16_t after;
    };
    for (const Case& c : {Case{"both alive", 1000, 1000, 299}, Case{"she is down", 0, 1000, 0},
                          Case{"the opponent is down", 1000, 0, 0}}) {
        SCOPED_TRACE(c.what);
        Pirrel& p = Start();
        p.linkFrames = 300;
        p.life = c.ownLife;
        dummy->life = c.opponentLife;
        p.Update();
        EXPECT_EQ(p.linkFrames, c.after);
        EXPECT_FLOAT_EQ(p.cardGainFactor, 0.0f);
    }
}

TEST_F(PirrelFrame, HitStopHoldsTheActionButNotTheFramePart) {
    Pirrel& p = Start();
    p.SetAction(kActionWalkForward);
    p.hitStop = 5;
    p.downOffset[1] = 0;
    p.hasteFrames = 4;
    harness.Step(2);
    EXPECT_EQ(p.action, kActionWalkForward);
    EXPECT_EQ(p.frameIndex, 0);
    EXPECT_EQ(p.sequenceElapsed, 0);
    EXPECT_EQ(p.downOffset[1], 101);
    EXPECT_EQ(p.hasteFrames, 2);
}

// One guard flash per run of guard actions, 57 ahead at 94 standing, 60 crouching, 100 in the air,
// turning 15 degrees a frame; when the guard ends the flash fades and the next guard shows a new
// one.
TEST_F(PirrelFrame, AGuardRunSpawnsOneGuardFlashAtItsPoint) {
    struct Case {
        int16_t guard;
        float above;
    };
    for (const Case c : {Case{150, 94.0f}, Case{155, 60.0f}, Case{158, 100.0f}}) {
        SCOPED_TRACE(c.guard);
        Pirrel& p = Start();
        dummy->x = 900.0f;
        p.SetAction(c.guard);
        p.Update();
        ASSERT_EQ(Objects(998).size(), 1u);
        PirrelObject& flash = *Objects(998)[0];
        EXPECT_FLOAT_EQ(flash.x - p.x, 57.0f);
        EXPECT_FLOAT_EQ(flash.y - p.y, c.above);
        EXPECT_FLOAT_EQ(flash.rotationY, 60.0f);
        flash.Update();
        EXPECT_FLOAT_EQ(flash.rotationZ, 15.0f);
        p.Update();
        EXPECT_EQ(Objects(998).size(), 1u);
    }
    Pirrel& p = *pirrel;
    p.SetAction(kActionStand);
    harness.Step(60);
    EXPECT_EQ(p.guardEffectShown, 0);
    EXPECT_TRUE(Objects(998).empty());
}

// Her own object ids without behaviour (803 armed with three hits, 999) are disarmed, play through
// and end instead of staying as a lasting hazard.
TEST_F(PirrelFrame, HerObjectsWithoutBehaviourAreDisarmedAndEnd) {
    for (const int16_t id : {int16_t{803}, int16_t{999}}) {
        SCOPED_TRACE(id);
        Pirrel& p = Start();
        FrameBook book;
        book.Put(p.actions, id, FrameBuilder());
        p.actions[id]->loop = 0;
        p.SpawnObject(id, p.x, p.y + 50.0f, p.direction, 1, nullptr, 0);
        ASSERT_EQ(Objects(id).size(), 1u);
        Objects(id)[0]->hitCounter = 3;
        harness.Step(30);
        EXPECT_TRUE(Objects(id).empty());
    }
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler plays through and she comes back to standing, crouching or falling, never stuck.
// (The high jumps leave the floor only as their sequence 1 begins.)
TEST_F(PirrelFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {197, 198, 199, 200, 201, 202, 203, 204, 214, 215, 217, 223, 224, 225, 226};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Pirrel& p = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(p.actions, id, FrameBuilder());
            p.actions[id]->loop = 0;  // one frame, played once
        }
        p.spirit = 1000;
        const bool air = move == 202 || move == 203 || move == 214 || move == 217 || move == 225 || move == 226;
        p.y = air ? 200.0f : 0.0f;
        p.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(p.action == kActionStand || p.action == kActionCrouching || p.action == kActionFall ||
                    p.action == kActionStandAlt)
            << "stuck in " << p.action;
    }
}

}  // namespace
}  // namespace pirrel_test
