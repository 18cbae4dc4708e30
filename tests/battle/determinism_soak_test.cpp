#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "game/match_settings.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace {

using test_support::MatchPlayerKind;
using test_support::MatchSetup;
using test_support::RecordedMatch;

constexpr MatchPlayerKind kA = MatchPlayerKind::kComputerA;
constexpr MatchPlayerKind kB = MatchPlayerKind::kComputerB;
constexpr MatchPlayerKind kMasher = MatchPlayerKind::kMasher;

// Far beyond the longest of these matches (about 11000 ticks).
constexpr uint32_t kMaxTicks = 40000;

}  // namespace

// Whole matches between the computer players (and a masher whose input the replay carries) are
// recorded by the battle manager, then each is played back from its replay file alone and must
// reach the same state at every tick. They are played back in the reverse order, so state that one
// match leaves behind for the next (outside the match record and the seed) shows as well.
TEST(DeterminismSoak, EveryMatchPlaysBackAlikeFromItsReplay) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    const MatchSetup setups[] = {
        {kModeVersusComputer, 2, 3, {kA, kB}},     {kModeVersusComputer, 11, 3, {kB, kA}},
        {kModeVersusComputer, 12, 2, {kA, kA}},    {kModeVersusComputer, 5, 2, {kB, kB}},
        {kModeVersusPlayers, 4, 3, {kMasher, kB}}, {kModeVersusPlayers, 10, 0, {kA, kMasher}},
    };
    std::vector<RecordedMatch> recorded;
    for (const MatchSetup& setup : setups) {
        recorded.push_back(test_support::RecordMatch(setup, kMaxTicks));
        EXPECT_TRUE(recorded.back().ended)
            << "seed " << setup.seed << ": the match has not ended in " << kMaxTicks << " ticks";
    }
    for (size_t i = std::size(setups); i-- > 0;) {
        SCOPED_TRACE(testing::Message() << "seed " << setups[i].seed);
        const std::vector<uint64_t>& expected = recorded[i].hashes;
        const std::vector<uint64_t> played = test_support::PlayBackMatch(recorded[i].replay, expected.size());
        // A replay with a player's input ends when its input runs out, in the match end.
        ASSERT_GE(played.size(), recorded[i].fightOverAt) << "the replay ended early (or was refused)";
        ASSERT_LE(played.size(), expected.size());
        for (size_t tick = 0; tick < played.size(); ++tick)
            ASSERT_EQ(played[tick], expected[tick]) << "first difference at tick " << tick;
    }
}
