// Through a whole computer match Gessamy's stored marks and placed pair ends stay within their
// bounds, checked on every frame.
#include <gtest/gtest.h>

#include "fighters/gessamy/gessamy.h"
#include "frontend/system/game_mode.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace {

using test_support::MatchPlayerKind;
using test_support::MatchSetup;

constexpr uint32_t kMaxTicks = 60000;

TEST(GessamyMatch, TheMarksAndThePairStayWithinTheirBoundsThroughAComputerMatch) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    const MatchSetup setup{kModeVersusComputer,
                           43,
                           3,
                           {MatchPlayerKind::kOwnComputer, MatchPlayerKind::kOwnComputer},
                           &MakeCharacter<Gessamy>};
    test_support::MatchRun run(setup, kMaxTicks);
    ASSERT_TRUE(run.Valid());
    uint32_t ticks = 0;
    for (; ticks < kMaxTicks && !run.Ended(); ++ticks) {
        run.Tick();
        for (int side = 0; side < 2; ++side) {
            auto& g = static_cast<Gessamy&>(run.Harness().Fighter(side));
            // Her marks and her pair, with card 111 at its top level so that all three marks can be kept.
            if (g.learnedSkillLevels[11] != 4) {
                g.learnedSkillLevels[11] = 4;
                g.learnedSkillLevels[6] = 1;
                g.UpdateSkillLevels();
            }
            ASSERT_GE(g.markCount, 0) << "tick " << ticks;
            ASSERT_LE(g.markCount, Gessamy::kMaxMarks) << "tick " << ticks;
            ASSERT_GE(g.pairCount, 0) << "tick " << ticks;
            ASSERT_LE(g.pairCount, 2) << "tick " << ticks;
            ASSERT_GE(g.absorbedCount, 0) << "tick " << ticks;
            ASSERT_LE(g.absorbedCount, 13) << "tick " << ticks;
        }
    }
    EXPECT_TRUE(run.Ended()) << "no result in " << kMaxTicks << " ticks";
}

}  // namespace
