// Gessamy's class and the frame of her update: the factory, the pool, the reset, the state hash,
// the marks, the guard flashes, the hit-stop gate and moves whose pattern lacks their frames.
#include <gtest/gtest.h>

#include <memory>

#include "fighter/character_factory.h"
#include "gessamy_fixture.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"

namespace gessamy_test {
namespace {

TEST(GessamyClass, TheFactoryBuildsGessamyWithHerPoolForCharacterIdEight) {
    MatchPlayer block;
    block.characterId = 8;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Gessamy*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "gessamy");
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using GessamyFrame = GessamyFixture;

TEST_F(GessamyFrame, LoadsHerPatternAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(gessamy->action, kActionStand);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(GessamyFrame, HerFolderIsHersWhateverTheMatchRecordSays) {
    MatchPlayer block;
    block.characterId = 3;
    Gessamy g(block);
    EXPECT_EQ(g.FolderName(), "gessamy");
    ASSERT_NE(g.objects, nullptr);
    EXPECT_EQ(g.objects->ObjectCount(), 0u);
}

TEST_F(GessamyFrame, HerOwnFieldsChangeTheStateHash) {
    Gessamy& g = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"followerAlive", [&] { g.followerAlive = 1; }},
                                                          {"absorbedCount", [&] { g.absorbedCount = 4; }},
                                                          {"pairFirstX", [&] { g.pairFirstX = 300.0f; }},
                                                          {"pairSecondX", [&] { g.pairSecondX = 500.0f; }},
                                                          {"pairFirstY", [&] { g.pairFirstY = 80.0f; }},
                                                          {"pairSecondY", [&] { g.pairSecondY = 90.0f; }},
                                                          {"pairCount", [&] { g.pairCount = 2; }},
                                                          {"storyTimerA", [&] { g.storyTimerA = 10; }},
                                                          {"storyTimerB", [&] { g.storyTimerB = 11; }},
                                                          {"storyTimerC", [&] { g.storyTimerC = 12; }},
                                                          {"storyTimerD", [&] { g.storyTimerD = 13; }},
                                                          {"storyCount", [&] { g.storyCount = 3; }},
                                                          {"markCount", [&] { g.markCount = 1; }},
                                                          {"markX", [&] { g.markX[2] = 640.0f; }},
                                                          {"markY", [&] { g.markY[1] = 200.0f; }},
                                                          {"storyStep", [&] { g.storyStep = 5; }},
                                                      });
}

TEST_F(GessamyFrame, ResetClearsHerFieldsHerShadowAndHerObjects) {
    Gessamy& g = Start();
    g.followerAlive = 1;
    g.absorbedCount = 13;
    g.pairFirstX = g.pairSecondX = g.pairFirstY = g.pairSecondY = 5.0f;
    g.pairCount = 2;
    g.storyTimerA = g.storyTimerB = g.storyTimerC = g.storyTimerD = 9;
    g.storyCount = g.storyStep = 4;
    ASSERT_TRUE(g.StoreMark(100.0f, 50.0f));
    g.shadowHeight = 0.0f;
    g.SpawnObject(998, g.x, g.y, g.direction, 1, 10.0f);
    ASSERT_EQ(Objects(998).size(), 1u);
    g.Reset();
    EXPECT_EQ(g.followerAlive, 0);
    EXPECT_EQ(g.absorbedCount, 0);
    EXPECT_EQ(g.pairFirstX + g.pairSecondX + g.pairFirstY + g.pairSecondY, 0.0f);
    EXPECT_EQ(g.pairCount, 0);
    EXPECT_EQ(g.storyTimerA + g.storyTimerB + g.storyTimerC + g.storyTimerD, 0);
    EXPECT_EQ(g.storyCount + g.storyStep, 0);
    EXPECT_EQ(g.markCount, 0);
    EXPECT_EQ(g.markX[0], 0.0f);
    EXPECT_EQ(g.markY[0], 0.0f);
    EXPECT_EQ(g.shadowHeight, -6.0f);
    EXPECT_TRUE(Objects().empty());
}

// Three marks at most: a fourth is refused and writes nothing past the array.
TEST_F(GessamyFrame, MarksStopAtThree) {
    Gessamy& g = Start();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(g.StoreMark(100.0f * static_cast<float>(i + 1), 10.0f * static_cast<float>(i)));
    EXPECT_FALSE(g.StoreMark(999.0f, 999.0f));
    EXPECT_EQ(g.markCount, 3);
    EXPECT_EQ(g.markX[2], 300.0f);
    EXPECT_EQ(g.markY[2], 20.0f);
}

// A K.O. on either side takes her marks, in hit-stop too.
TEST_F(GessamyFrame, AKnockOutOnEitherSideDropsHerMarks) {
    for (const bool herself : {true, false}) {
        SCOPED_TRACE(herself);
        Gessamy& g = Start();
        g.StoreMark(300.0f, 0.0f);
        g.StoreMark(500.0f, 0.0f);
        g.Update();
        EXPECT_EQ(g.markCount, 2);
        (herself ? static_cast<Character&>(g) : *dummy).life = 0;
        g.hitStop = 3;
        g.Update();
        EXPECT_EQ(g.markCount, 0);
    }
}

TEST_F(GessamyFrame, HitStopHoldsTheActionButNotTheFramePart) {
    Gessamy& g = Start();
    g.SetAction(208);
    g.hitStop = 5;
    g.downOffset[1] = 0;
    harness.Step(2);
    EXPECT_EQ(g.action, 208);
    EXPECT_EQ(g.frameIndex, 0);
    EXPECT_EQ(g.sequenceElapsed, 0);
    EXPECT_EQ(g.downOffset[1], 100);
}

// A pair of guard flashes per run of guard actions, turning apart (+10 and -10 a frame), at 80
// ahead and 130 up standing, 60 and 80 crouching, 75 and 140 in the air; when the guard ends they
// fade and the next guard shows a new pair.
TEST_F(GessamyFrame, AGuardRunSpawnsOnePairOfGuardFlashesAtItsPoint) {
    struct Case {
        int16_t guard;
        float ahead;
        float above;
    };
    for (const Case c : {Case{150, 80.0f, 130.0f}, Case{155, 60.0f, 80.0f}, Case{158, 75.0f, 140.0f}}) {
        SCOPED_TRACE(c.guard);
        Gessamy& g = Start();
        dummy->x = 900.0f;
        g.SetAction(c.guard);
        g.Update();
        const std::vector<GessamyObject*> flashes = Objects(998);
        ASSERT_EQ(flashes.size(), 2u);
        for (GessamyObject* flash : flashes) {
            EXPECT_FLOAT_EQ(flash->x - g.x, c.ahead);
            EXPECT_FLOAT_EQ(flash->y - g.y, c.above);
            EXPECT_FLOAT_EQ(flash->rotationX, -30.0f);
            EXPECT_FLOAT_EQ(flash->rotationY, 65.0f);
        }
        EXPECT_FLOAT_EQ(flashes[0]->P(0), 10.0f);
        EXPECT_FLOAT_EQ(flashes[1]->P(0), -10.0f);
        g.Update();
        EXPECT_EQ(Objects(998).size(), 2u);
    }
    Gessamy& g = *gessamy;
    g.SetAction(kActionStand);
    harness.Step(60);
    EXPECT_EQ(g.guardEffectShown, 0);
    EXPECT_TRUE(Objects(998).empty());
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler of her own plays through and she comes back to standing, crouching or falling,
// never stuck. (The high jumps are the framework's rows.)
TEST_F(GessamyFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {197, 198, 199, 200, 201, 202, 203, 204, 214, 215, 223, 224, 225, 226};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Gessamy& g = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(g.actions, id, FrameBuilder());
            g.actions[id]->loop = 0;  // one frame, played once
        }
        g.spirit = 1000;
        const bool air = move == 202 || move == 203 || move == 214 || move == 225 || move == 226;
        g.y = air ? 200.0f : 0.0f;
        g.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(g.action == kActionStand || g.action == kActionCrouching || g.action == kActionFall ||
                    g.action == kActionStandAlt)
            << "stuck in " << g.action;
    }
}

}  // namespace
}  // namespace gessamy_test
