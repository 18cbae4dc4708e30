// Drummel's story attacks by the battle's difficulty: the rush's passes across the screen with the
// warning strips before each return, the boss orbit attack declaring the card only on its first
// start and drifting to the middle of the stage.
#include <array>

#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "drummel_fixture.h"

namespace drummel_test {
namespace {

struct DrummelStoryAttacks : DrummelFixture {
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        DrummelFixture::TearDown();
    }
};

// 720 crosses the screen once more than the passes its difficulty leaves (4, 3, 4, 5), comes back
// in from the stage's edge and bounces inside the stage.
TEST_F(DrummelStoryAttacks, TheRushCrossesTheScreenByTheDifficulty) {
    for (const int32_t difficulty : {0, 1, 2, 3}) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Drummel& d = Start();
        d.SetAction(720);
        int turns = 0;
        int8_t facing = d.direction;
        for (int i = 0; i < 4000 && !(d.action == 720 && d.sequenceIndex == 5); ++i) {
            harness.Step();
            if (d.action == 720 && d.sequenceIndex == 3 && d.direction != facing)
                ++turns;
            facing = d.direction;
        }
        ASSERT_EQ(d.action, 720);
        constexpr int kPasses[4] = {4, 3, 4, 5};
        EXPECT_EQ(turns + 1, kPasses[difficulty]) << "passes";
        EXPECT_EQ(d.clampToStage, 1);
        EXPECT_GE(d.x, 0.0f);
        EXPECT_LE(d.x, 1280.0f);
    }
}

// 740's first start declares the card (its frame of thirteen pieces); started again while he is
// engaged it only stops him. The attack drifts him toward (640, 240) facing left.
TEST_F(DrummelStoryAttacks, TheBossOrbitDeclaresOnceAndDriftsToTheMiddle) {
    Drummel& d = Start();
    d.x = 200.0f;
    d.SetAction(740);
    EXPECT_EQ(d.storyEngaged, 1);
    EXPECT_EQ(d.storyCardDeclared, 1);
    EXPECT_EQ(Objects(970).size(), 13u);
    for (int i = 0; i < 200; ++i)
        harness.Step();
    EXPECT_EQ(d.direction, -1);
    EXPECT_NEAR(d.x, 640.0f, 40.0f);
    EXPECT_NEAR(d.y, 240.0f, 40.0f);
    const size_t pieces = Objects(970).size();
    d.vx = 5.0f;
    d.SetAction(740);
    EXPECT_FLOAT_EQ(d.vx, 0.0f);
    EXPECT_LE(Objects(970).size(), pieces);
}

// The story actions without frames of their own still take their start values: 721 and 733 clear
// their registers, and all three stop him; counters they do not list stay.
TEST_F(DrummelStoryAttacks, TheSpareStoryActionsStopHimAndClearTheirRegisters) {
    struct Row {
        int16_t action;
        std::array<bool, 5> cleared;
        bool clearsValue0;
    };
    const Row rows[] = {
        {721, {false, true, false, true, true}, false},
        {722, {false, false, false, false, false}, false},
        {733, {true, true, false, false, false}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        Drummel& d = Start();
        d.vx = 7.0f;
        d.vy = 3.0f;
        d.ay = 0.4f;
        for (int16_t& counter : d.actionCounters)
            counter = 9;
        d.actionValues[0] = 2.5f;
        d.SetAction(row.action);
        EXPECT_EQ(d.vx, 0.0f);
        EXPECT_EQ(d.vy, 0.0f);
        EXPECT_EQ(d.ay, 0.0f);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(d.actionCounters[i], row.cleared[i] ? 0 : 9) << "counter " << i;
        EXPECT_EQ(d.actionValues[0], row.clearsValue0 ? 0.0f : 2.5f);
    }
}

}  // namespace
}  // namespace drummel_test
