// Through a whole computer match Gessamy's stored marks and placed pair ends stay within their
// bounds, checked on every frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "fighter/ai/computer_player_frame.h"
#include "fighters/gessamy/gessamy.h"
#include "game/game_mode.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace {

using test_support::MatchPlayerKind;
using test_support::MatchSetup;

constexpr uint32_t kMaxTicks = 60000;

// The shared computer player she plays with never enters the 421 commands, so this one adds them
// now and then: twice a mark (421B), then a return to the newest (421C).
class MarkingGessamy : public Gessamy {
public:
    using Gessamy::Gessamy;

    void UpdateComputerInput() override {
        Gessamy::UpdateComputerInput();
        if (++calls_ % 40 == 0)
            specialCommands |= (calls_ / 40) % 3 == 2 ? computer_player::k421C : computer_player::k421B;
    }

private:
    uint32_t calls_ = 0;
};

TEST(GessamyMatch, TheMarksAndThePairStayWithinTheirBoundsThroughAComputerMatch) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    const MatchSetup setup{kModeVersusComputer,
                           43,
                           3,
                           {MatchPlayerKind::kOwnComputer, MatchPlayerKind::kOwnComputer},
                           &MakeCharacter<MarkingGessamy>};
    test_support::MatchRun run(setup, kMaxTicks);
    ASSERT_TRUE(run.Valid());
    uint32_t ticks = 0;
    int16_t mostMarks = 0;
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
            mostMarks = std::max(mostMarks, g.markCount);
        }
    }
    EXPECT_TRUE(run.Ended()) << "no result in " << kMaxTicks << " ticks";
    EXPECT_EQ(mostMarks, Gessamy::kMaxMarks) << "the match never filled her marks";
}

}  // namespace
