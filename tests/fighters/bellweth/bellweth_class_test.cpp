// Bellweth's class and the frame of her update: the factory, the pool, the reset, the signal's
// count-down, the hit-stop gate, the start values of her actions and moves whose pattern lacks
// their frames or their code.
#include <gtest/gtest.h>

#include <memory>

#include "bellweth_fixture.h"
#include "fighter/character_factory.h"
#include "support/frame_builder.h"

namespace bellweth_test {
namespace {

TEST(BellwethClass, TheFactoryBuildsBellwethWithHerPoolForCharacterIdTwelve) {
    MatchPlayer block;
    block.characterId = 12;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Bellweth*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "bellweth");
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using BellwethFrame = BellwethFixture;

TEST_F(BellwethFrame, LoadsHerPatternAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(bellweth->action, kActionStand);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(BellwethFrame, ResetClearsTheSignalHerShadowAndHerObjects) {
    Bellweth& b = Start();
    b.objectSignal = 7;
    b.shadowHeight = 0.0f;
    b.SpawnObject(801, b.x, b.y + 50.0f, b.direction, 1, 0.0f, 3.0f, 0.0f);
    ASSERT_EQ(Objects(801).size(), 1u);
    b.Reset();
    EXPECT_EQ(b.objectSignal, 0);
    EXPECT_EQ(b.shadowHeight, -6.0f);
    EXPECT_TRUE(Objects().empty());
}

// The signal runs down by one a frame, in hit-stop too, and never below 0; the pivot of the
// spinning hurt actions is set first thing every frame.
TEST_F(BellwethFrame, TheSignalRunsDownEvenInHitStopWhichHoldsTheAction) {
    Bellweth& b = Start();
    b.SetAction(300);
    b.objectSignal = 3;
    b.hitStop = 2;
    b.downOffset[1] = 0;
    harness.Step(2);
    EXPECT_EQ(b.objectSignal, 1);
    EXPECT_EQ(b.action, 300);
    EXPECT_EQ(b.frameIndex, 0);
    EXPECT_EQ(b.sequenceElapsed, 0);
    EXPECT_EQ(b.downOffset[1], 106);
    harness.Step(3);
    EXPECT_EQ(b.objectSignal, 0);
}

// Start values that decide how a move begins: the walk's first step, the slides' speeds, the dash
// C's speed kept only out of a dash, whether an attack is armed at once (0) or counts as connected
// (1), and the held button of the hold variants.
TEST_F(BellwethFrame, TheStartValuesOfHerActions) {
    struct Case {
        const char* what;
        int16_t action;
        bool sliding;
        float vx;
        int32_t hitResult;
        uint8_t held;
    };
    const Case cases[] = {
        {"walk forward", 4, false, 6.0f, -1, 0},  {"walk back", 5, false, -5.0f, -1, 0},
        {"dash A", 305, false, 17.5f, 0, 0},      {"dash B", 408, false, 17.5f, 0, 0},
        {"dash C still", 418, false, 0.0f, 0, 0}, {"dash C out of a dash", 418, true, 17.5f, 0, 0},
        {"forward A", 302, false, 0.0f, 0, 1},    {"B spray", 400, false, 0.0f, 1, 1},
        {"C orb", 410, false, 0.0f, 1, 1},        {"down C", 412, false, 0.0f, 0, 1},
    };
    for (const Case& c : cases) {
        Bellweth& b = Start();
        b.vx = 3.0f;
        b.dashMomentum = c.sliding ? 1 : 0;
        b.hitResult = -1;
        b.actionFlags[0] = 0;
        b.SetAction(c.action);
        EXPECT_FLOAT_EQ(b.vx, c.vx) << c.what;
        EXPECT_EQ(b.hitResult, c.hitResult) << c.what;
        EXPECT_EQ(b.actionFlags[0], c.held) << c.what;
    }
}

// A skill starts with its skill card's index; the air forms 562 and 567 take the common start
// values alone, and their first frame sets their index (3 and 7).
TEST_F(BellwethFrame, SkillsStartWithTheirCardIndexTheAirFormsOnTheirFirstFrame) {
    struct Case {
        int16_t action;
        int8_t atStart;  // -1: the index it had
        int8_t afterFrame;
    };
    for (const Case c : {Case{500, 0, 0}, Case{526, 5, 5}, Case{551, 10, 10}, Case{562, -1, 3}, Case{567, -1, 7}}) {
        SCOPED_TRACE(c.action);
        Bellweth& b = Start();
        b.y = 300.0f;
        b.skillIndex = 9;
        b.SetAction(c.action);
        EXPECT_EQ(b.skillIndex, c.atStart < 0 ? 9 : c.atStart);
        b.Update();
        EXPECT_EQ(b.skillIndex, c.afterFrame);
    }
}

// The air sprays keep a fifth of the speed they start with; a walk's start value lasts only until
// its first frame, which walks at 4.5.
TEST_F(BellwethFrame, AirSpraysKeepAFifthOfTheirSpeedAndWalksSettleAtTheirPace) {
    Bellweth& b = Start();
    b.vx = 10.0f;
    b.vy = -5.0f;
    b.SetAction(404);
    EXPECT_FLOAT_EQ(b.vx, 2.0f);
    EXPECT_FLOAT_EQ(b.vy, -1.0f);
    EXPECT_FLOAT_EQ(b.ay, 0.0f);
    b.SetAction(kActionWalkForward);
    b.Update();
    EXPECT_FLOAT_EQ(b.vx, 4.5f);
}

// Action 599 has start values but no code, and the inert objects 808 and 824 have no behaviour:
// the action plays through and she stands, the objects play once and are gone.
TEST_F(BellwethFrame, MovesAndObjectsWithoutCodePlayThroughAndEnd) {
    Bellweth& b = Start();
    FrameBook book;
    book.Put(b.actions, 599, FrameBuilder());
    b.actions[599]->loop = 0;
    b.SetAction(599);
    EXPECT_EQ(b.hitResult, 1);
    harness.Step(30);
    EXPECT_EQ(b.action, kActionStand);
    b.SpawnObject(808, b.x, b.y, b.direction, 1, 0.0f, 0.0f, 0.0f);
    b.SpawnObject(824, b.x, b.y, b.direction, 1, 0.0f, 0.0f, 0.0f);
    ASSERT_EQ(Objects().size(), 2u);
    EXPECT_EQ(Objects(808)[0]->hitCounter, 0);
    harness.Step(30);
    EXPECT_TRUE(Objects().empty());
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler plays through and she comes back to standing, crouching or falling, never stuck.
TEST_F(BellwethFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {197, 199, 200, 201, 202, 203, 214, 217, 223, 224, 225, 226, 300,
                             301, 302, 304, 305, 306, 307, 308, 309, 310, 320, 322, 400, 402,
                             404, 405, 406, 408, 409, 410, 411, 412, 414, 415, 416, 418};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Bellweth& b = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(b.actions, id, FrameBuilder());
            b.actions[id]->loop = 0;  // one frame, played once
        }
        b.spirit = 1000;
        const bool air = (move >= 202 && move <= 203) || move == 214 || move == 217 || move == 225 || move == 226 ||
                         (move >= 306 && move <= 310) || (move >= 404 && move <= 406) || move == 409 || move >= 414;
        b.y = air && move != 418 ? 200.0f : 0.0f;
        b.SetAction(move);
        harness.Step(300);
        EXPECT_TRUE(b.action == kActionStand || b.action == kActionCrouching || b.action == kActionFall ||
                    b.action == kActionStandAlt)
            << "stuck in " << b.action;
    }
}

}  // namespace
}  // namespace bellweth_test
