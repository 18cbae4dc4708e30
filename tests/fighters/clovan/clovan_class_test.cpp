// Clovan's class and the frame of her update: the factory, the pool, the reset, the state hash,
// the evasion and guard-card timers with the guard card's pulse, the guard flash, the hit-stop gate
// and moves whose pattern lacks their frames.
#include <gtest/gtest.h>

#include <memory>

#include "clovan_fixture.h"
#include "engine/util/math.h"
#include "fighter/character_factory.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"

namespace clovan_test {
namespace {

TEST(ClovanClass, TheFactoryBuildsClovanWithHerPoolForCharacterIdThirteen) {
    MatchPlayer block;
    block.characterId = 13;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Clovan*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "clovan");
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using ClovanFrame = ClovanFixture;

TEST_F(ClovanFrame, LoadsHerPatternAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(clovan->action, kActionStand);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(ClovanFrame, HerOwnFieldsChangeTheStateHash) {
    Clovan& c = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"storyFrameCount", [&] { c.storyFrameCount = 7; }},
                                                          {"storyBurstCount", [&] { c.storyBurstCount = 2; }},
                                                          {"storyBurstFrames", [&] { c.storyBurstFrames = 5; }},
                                                          {"evasionFrames", [&] { c.evasionFrames = 900; }},
                                                          {"guardCardTimer", [&] { c.guardCardTimer = 600; }},
                                                          {"storyFade", [&] { c.storyFade = 32; }},
                                                          {"storyBackgroundLift", [&] { c.storyBackgroundLift = 300.0f; }},
                                                      });
}

TEST_F(ClovanFrame, ResetClearsHerFieldsHerShadowAndHerObjects) {
    Clovan& c = Start();
    c.storyFrameCount = c.storyBurstCount = c.storyBurstFrames = 4;
    c.evasionFrames = 900;
    c.guardCardTimer = 600;
    c.storyFade = 32;
    c.storyBackgroundLift = 300.0f;
    c.shadowHeight = 0.0f;
    c.SpawnObject(998, c.x, c.y, c.direction, 1, nullptr, 0);
    ASSERT_EQ(Objects(998).size(), 1u);
    c.Reset();
    EXPECT_EQ(c.storyFrameCount + c.storyBurstCount + c.storyBurstFrames, 0);
    EXPECT_EQ(c.evasionFrames, 0);
    EXPECT_EQ(c.guardCardTimer, 0);
    EXPECT_EQ(c.storyFade, 0);
    EXPECT_EQ(c.storyBackgroundLift, 0.0f);
    EXPECT_EQ(c.shadowHeight, -6.0f);
    EXPECT_TRUE(Objects().empty());
}

// Both timers run down in hit-stop as well, while the action stands still; a knock-out on either
// side ends them (the evasion at her 0 or the opponent's below 0, the guard card the other way
// round).
TEST_F(ClovanFrame, TheStateTimersRunThroughHitStopAndEndWithAKnockOut) {
    Clovan& c = Start();
    c.SetAction(kActionWalkForward);
    c.evasionFrames = 10;
    c.guardCardTimer = 10;
    c.hitStop = 5;
    c.Update();
    c.Update();
    EXPECT_EQ(c.evasionFrames, 8);
    EXPECT_EQ(c.guardCardTimer, 8);
    EXPECT_EQ(c.sequenceElapsed, 0);

    struct Case {
        const char* what;
        int16_t own;
        int16_t opponent;
        int16_t evasionAfter;
        int16_t guardCardAfter;
    };
    const Case cases[] = {
        {"she is down to 0", 0, 5000, 0, 7},
        {"she is below 0", -1, 5000, 0, 0},
        {"the opponent is down to 0", 5000, 0, 7, 0},
        {"the opponent is below 0", 5000, -1, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c.evasionFrames = 8;
        c.guardCardTimer = 8;
        c.life = k.own;
        dummy->life = k.opponent;
        c.Update();
        EXPECT_EQ(c.evasionFrames, k.evasionAfter);
        EXPECT_EQ(c.guardCardTimer, k.guardCardAfter);
    }
}

// While the guard card runs she pulses yellow: red and green 64 - 64 cos(phase) with the phase 8
// degrees further each frame, blue kept; the framework's tints and a greyscale win; the pulse ends
// with the state.
TEST_F(ClovanFrame, TheGuardCardPulsesYellowUntilItEnds) {
    Clovan& c = Start();
    c.hitStop = 1;  // the frame part only
    c.guardCardTimer = 3;
    c.filterColour = 0xFF000077u;
    c.Update();
    const auto level = static_cast<uint32_t>(TruncToInt(64.0f - 64.0f * CosDeg(8.0f)));
    EXPECT_EQ(c.filterMode, 3);
    EXPECT_EQ(c.filterColour, 0xFF000077u | level << 16 | level << 8);
    c.Update();
    EXPECT_FLOAT_EQ(c.tintPhase, 16.0f);
    c.filterMode = 1;
    c.Update();
    EXPECT_EQ(c.filterMode, 1) << "a greyscale wins";
    EXPECT_FLOAT_EQ(c.tintPhase, 16.0f);
    c.filterMode = 3;
    c.Update();
    EXPECT_EQ(c.guardCardTimer, 0);
    EXPECT_EQ(c.filterMode, 0);
    c.guardCardTimer = 5;
    c.redTintTimer = 10;
    c.filterMode = 2;
    c.Update();
    EXPECT_EQ(c.filterMode, 2) << "the framework's tint wins";
}

// One guard flash per run of guard actions, at 71 ahead and 137 up standing, 58 and 87 crouching,
// 43 and 136 in the air; it turns 20 degrees a frame and grows, and as its animation enters its
// fade the next guard may show a new one.
TEST_F(ClovanFrame, AGuardRunSpawnsOneGuardFlashAtItsPoint) {
    struct Case {
        int16_t guard;
        float ahead;
        float above;
    };
    for (const Case k : {Case{150, 71.0f, 137.0f}, Case{155, 58.0f, 87.0f}, Case{158, 43.0f, 136.0f}}) {
        SCOPED_TRACE(k.guard);
        Clovan& c = Start();
        dummy->x = 900.0f;
        c.SetAction(k.guard);
        c.hitStop = 1;
        c.Update();
        const std::vector<ClovanObject*> flashes = Objects(998);
        ASSERT_EQ(flashes.size(), 1u);
        EXPECT_FLOAT_EQ(flashes[0]->x - c.x, k.ahead);
        EXPECT_FLOAT_EQ(flashes[0]->y - c.y, k.above);
        EXPECT_FLOAT_EQ(flashes[0]->rotationY, 60.0f);
        c.Update();
        EXPECT_EQ(Objects(998).size(), 1u);
        const float turned = flashes[0]->rotationZ;
        flashes[0]->Update();
        EXPECT_FLOAT_EQ(flashes[0]->rotationZ, turned + 20.0f);
    }
    Clovan& c = *clovan;
    c.hitStop = 0;
    c.SetAction(kActionStand);
    harness.Step(80);
    EXPECT_EQ(c.guardEffectShown, 0);
    EXPECT_TRUE(Objects(998).empty());
}

// The dash leap 418 starts at 10.5 and loses 0.5 a frame while it is still on the floor, until its
// leap at frame 2 sets 7.5.
TEST_F(ClovanFrame, TheDashLeapSlowsOnTheFloorBeforeItLeaps) {
    Clovan& c = Start();
    c.SetAction(418);
    ASSERT_FLOAT_EQ(c.vx, 10.5f);
    float expected = 10.5f;
    for (int frame = 0; frame < 40 && !c.FrameBegins(0, 2); ++frame) {
        c.Update();
        if (c.FrameBegins(0, 2))
            break;
        expected -= 0.5f;
        EXPECT_FLOAT_EQ(c.vx, expected) << "frame " << frame;
    }
    ASSERT_TRUE(c.FrameBegins(0, 2));
    EXPECT_FLOAT_EQ(c.vx, 7.5f);
    EXPECT_LT(expected, 10.5f) << "it slid on the floor first";
}

// The card actions without frames of their own start with their values all the same: 605 armed
// for six hits, 612 and 615 counted as connected, 613 armed; the button counted as held in all
// but 605, the counters they use cleared.
TEST_F(ClovanFrame, TheCardActionsWithoutFramesStartWithTheirValues) {
    struct Case {
        int16_t action;
        int32_t hitResult;
        int8_t hits;  // -1: kept
        uint8_t held;
        bool clears;  // motion and counters
    };
    for (const Case c : {Case{605, 0, 6, 0, true}, Case{612, 1, -1, 1, true}, Case{613, 0, -1, 1, false},
                         Case{615, 1, -1, 1, true}}) {
        SCOPED_TRACE(c.action);
        Clovan& clovan = Start();
        clovan.vx = 3.0f;
        clovan.hitResult = 5;
        clovan.hitCounter = 2;
        clovan.actionFlags[0] = 0;
        for (int16_t& counter : clovan.actionCounters)
            counter = 7;
        clovan.SetAction(c.action);
        EXPECT_EQ(clovan.hitResult, c.hitResult);
        EXPECT_EQ(clovan.hitCounter, c.hits < 0 ? 2 : c.hits);
        EXPECT_EQ(clovan.actionFlags[0], c.held);
        EXPECT_FLOAT_EQ(clovan.vx, c.clears ? 0.0f : 3.0f);
        EXPECT_EQ(clovan.actionCounters[0], c.clears ? 0 : 7);
        EXPECT_EQ(clovan.actionCounters[1], c.clears ? 0 : 7);
    }
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler of hers plays through and she comes back to standing, crouching or falling, never
// stuck; so do her own actions without code (a spell card with no move, a skill not yet built).
TEST_F(ClovanFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {197, 198, 199, 200, 201, 202, 203, 204, 214, 215, 217, 223, 224, 225, 226,
                             300, 302, 304, 307, 309, 310, 400, 404, 410, 412, 416, 418, 605, 608, 540};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Clovan& c = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(c.actions, id, FrameBuilder());
            c.actions[id]->loop = 0;  // one frame, played once
        }
        c.spirit = 1000;
        const bool air = move == 202 || move == 203 || move == 214 || move == 217 || move == 225 || move == 226 ||
                         move == 307 || move == 309 || move == 310 || move == 404 || move == 416;
        c.y = air ? 200.0f : 0.0f;
        c.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(c.action == kActionStand || c.action == kActionCrouching || c.action == kActionFall ||
                    c.action == kActionStandAlt)
            << "stuck in " << c.action;
    }
}

}  // namespace
}  // namespace clovan_test
