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
constexpr uint32_t kMaxTicks = 40000;

// A replay of a match with a computer player in it plays the whole match from its file, the final
// knock-out and the whole match end included, and leaves where the recorded run left the match
// end for its result.
TEST(ReplayPlayback, AMatchWithAComputerPlayerPlaysBackToTheEndOfItsMatchEnd) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    const MatchSetup setups[] = {
        {kModeVersusComputer, 2, 3, {kA, kB}},
        {kModeVersusPlayers, 4, 3, {kMasher, kB}},
        {kModeVersusPlayers, 10, 0, {kA, kMasher}},
    };
    for (const MatchSetup& setup : setups) {
        SCOPED_TRACE(testing::Message() << "seed " << setup.seed);
        const RecordedMatch recorded = test_support::RecordMatch(setup, kMaxTicks);
        ASSERT_TRUE(recorded.ended);
        ASSERT_GT(recorded.matchEndOverAt, recorded.fightOverAt);
        const std::vector<uint64_t> played = test_support::PlayBackMatch(recorded.replay, recorded.hashes.size());
        ASSERT_EQ(played.size(), recorded.matchEndOverAt);
        for (size_t tick = 0; tick < played.size(); ++tick)
            ASSERT_EQ(played[tick], recorded.hashes[tick]) << "first difference at tick " << tick;
    }
}

}  // namespace
