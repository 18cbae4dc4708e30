// The story dash 707 of the fighters that run the shared one (Drummel, Elbrin, Gorbul, Tundrel): the
// step of the animation comes first, sequence 1 runs 31 frames at the dash's top speed of 12, and
// the frame it moves on into sequence 2 brakes by 0.5 at once where the fighter's rule lets that
// frame run on, or keeps its speed where the rule says nothing more happens in it (Tundrel).
#include <gtest/gtest.h>

#include <memory>

#include "fighters/drummel/drummel.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/tundrel/tundrel.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

template <typename F>
CharacterEx& Add(BattleHarness& harness, const char* folder) {
    return harness.AddFighter<F>(0, folder);
}

struct DashRow {
    const char* fighter;
    CharacterEx& (*add)(BattleHarness&, const char*);
    bool switchRunsOn;  // sequence 2 brakes in the frame the dash moves on to it
};

constexpr DashRow kDashes[] = {
    {"drummel", &Add<Drummel>, true},
    {"elbrin", &Add<Elbrin>, true},
    {"gorbul", &Add<Gorbul>, true},
    {"tundrel", &Add<Tundrel>, false},
};

TEST(RosterStoryDash, SequenceOneRunsThirtyOneFramesAndTheSwitchBrakesWhereTheRuleRunsOn) {
    ASSERT_TRUE(BattleHarness::DataAvailable())
        << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    for (const DashRow& row : kDashes) {
        SCOPED_TRACE(row.fighter);
        BattleHarness harness;
        CharacterEx& f = row.add(harness, row.fighter);
        TestFighter& dummy = harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(1);
        f.x = 300.0f;
        dummy.x = 1200.0f;
        f.SetAction(707);
        for (int i = 0; i < 60 && f.action == 707 && f.sequenceIndex != 1; ++i)
            harness.Step();
        ASSERT_EQ(f.action, 707);
        ASSERT_EQ(f.sequenceIndex, 1);
        int framesInSequence1 = 0;
        float speedBefore = 0.0f;
        while (framesInSequence1 < 200 && f.action == 707 && f.sequenceIndex == 1) {
            speedBefore = f.vx;
            harness.Step();
            ++framesInSequence1;
        }
        ASSERT_EQ(f.action, 707);
        ASSERT_EQ(f.sequenceIndex, 2);
        EXPECT_EQ(framesInSequence1, 31);
        EXPECT_FLOAT_EQ(speedBefore, 12.0f);
        EXPECT_FLOAT_EQ(f.vx, row.switchRunsOn ? 11.5f : 12.0f);
    }
}

}  // namespace
