// Whole matches with Ombrel, run by the game's battle manager from the round call to the result:
// a scripted Ombrel against the computer Vantor, two computer Ombrels (the shared computer player
// A) and the computer Ombrel against the computer Vantor, each alike on a second run and through
// its replay.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/vantor/vantor.h"
#include "frontend/system/game_mode.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace {

using test_support::MatchPlayerKind;
using test_support::MatchSetup;
using test_support::RecordedMatch;

constexpr uint32_t kMaxTicks = 60000;

struct OmbrelMatch : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }

    static void ExpectSameReplay(const RecordedMatch& recorded, const std::vector<uint64_t>& played) {
        // The playback runs to the end of the match end, where the recording goes on to the result.
        ASSERT_GE(played.size(), recorded.fightOverAt) << "the replay ended early (or was refused)";
        ASSERT_LE(played.size(), recorded.hashes.size());
        for (size_t tick = 0; tick < played.size(); ++tick)
            ASSERT_EQ(played[tick], recorded.hashes[tick]) << "first difference at tick " << tick;
    }
};

TEST_F(OmbrelMatch, AScriptedOmbrelAgainstTheComputerVantorReachesAResultAndReplaysAlike) {
    MatchSetup setup{
        kModeVersusPlayers, 5, 3, {MatchPlayerKind::kMasher, MatchPlayerKind::kOwnComputer}, &MakeCharacter<Ombrel>};
    setup.characterIds[1] = Vantor::kCharacterId;
    const RecordedMatch recorded = test_support::RecordMatch(setup, kMaxTicks);
    ASSERT_TRUE(recorded.ended) << "no result in " << kMaxTicks << " ticks";
    ExpectSameReplay(recorded,
                     test_support::PlayBackMatch(recorded.replay, recorded.hashes.size(), &MakeCharacter<Ombrel>));
}

TEST_F(OmbrelMatch, TwoComputerOmbrelsFightToAResultAlikeEveryRun) {
    const MatchSetup setup{kModeVersusComputer,
                           17,
                           3,
                           {MatchPlayerKind::kOwnComputer, MatchPlayerKind::kOwnComputer},
                           &MakeCharacter<Ombrel>};
    const RecordedMatch first = test_support::RecordMatch(setup, kMaxTicks);
    ASSERT_TRUE(first.ended) << "no result in " << kMaxTicks << " ticks";
    const RecordedMatch second = test_support::RecordMatch(setup, kMaxTicks);
    ASSERT_EQ(second.hashes, first.hashes);
    ExpectSameReplay(first, test_support::PlayBackMatch(first.replay, first.hashes.size(), &MakeCharacter<Ombrel>));
}

TEST_F(OmbrelMatch, TheComputerOmbrelAndTheComputerVantorFightToAResultAlikeEveryRun) {
    MatchSetup setup{kModeVersusComputer,
                     29,
                     3,
                     {MatchPlayerKind::kOwnComputer, MatchPlayerKind::kOwnComputer},
                     &MakeCharacter<Ombrel>};
    setup.characterIds[1] = Vantor::kCharacterId;
    const RecordedMatch first = test_support::RecordMatch(setup, kMaxTicks);
    ASSERT_TRUE(first.ended) << "no result in " << kMaxTicks << " ticks";
    const RecordedMatch second = test_support::RecordMatch(setup, kMaxTicks);
    ASSERT_EQ(second.hashes, first.hashes);
    ExpectSameReplay(first, test_support::PlayBackMatch(first.replay, first.hashes.size(), &MakeCharacter<Ombrel>));
}

}  // namespace
