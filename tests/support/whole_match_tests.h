#pragma once

// Whole matches with fighter class F, run by the game's battle manager from the round call to the
// result: a scripted F against the computer Vantor, two computer Fs, and the computer F against the
// computer Vantor, each alike on a second run and through its replay. A fighter's tests take them
// with
//   namespace test_support {
//   INSTANTIATE_TYPED_TEST_SUITE_P(Zaphine, WholeMatches, ::testing::Types<Zaphine>);
//   }

#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "fighters/vantor/vantor.h"
#include "game/game_mode.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace test_support {

template <typename F>
struct WholeMatches : ::testing::Test {
    static constexpr uint32_t kMaxTicks = 60000;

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

    // Two computer players from the seed, 2P the computer Vantor when `againstVantor`: a result,
    // the same frames on a second run, and the same frames again from the replay.
    static void ExpectComputersFightAlike(uint32_t seed, bool againstVantor) {
        MatchSetup setup{kModeVersusComputer,
                         seed,
                         3,
                         {MatchPlayerKind::kOwnComputer, MatchPlayerKind::kOwnComputer},
                         &MakeCharacter<F>};
        if (againstVantor)
            setup.characterIds[1] = Vantor::kCharacterId;
        const RecordedMatch first = RecordMatch(setup, kMaxTicks);
        ASSERT_TRUE(first.ended) << "no result in " << kMaxTicks << " ticks";
        const RecordedMatch second = RecordMatch(setup, kMaxTicks);
        ASSERT_EQ(second.hashes, first.hashes);
        ExpectSameReplay(first, PlayBackMatch(first.replay, first.hashes.size(), &MakeCharacter<F>));
    }
};

TYPED_TEST_SUITE_P(WholeMatches);

TYPED_TEST_P(WholeMatches, AScriptedFighterAgainstTheComputerVantorReachesAResultAndReplaysAlike) {
    MatchSetup setup{
        kModeVersusPlayers, 5, 3, {MatchPlayerKind::kMasher, MatchPlayerKind::kOwnComputer}, &MakeCharacter<TypeParam>};
    setup.characterIds[1] = Vantor::kCharacterId;
    const RecordedMatch recorded = RecordMatch(setup, this->kMaxTicks);
    ASSERT_TRUE(recorded.ended) << "no result in " << this->kMaxTicks << " ticks";
    this->ExpectSameReplay(recorded, PlayBackMatch(recorded.replay, recorded.hashes.size(), &MakeCharacter<TypeParam>));
}

TYPED_TEST_P(WholeMatches, TwoComputerPlayersOfTheClassFightToAResultAlikeEveryRun) {
    this->ExpectComputersFightAlike(17, false);
}

TYPED_TEST_P(WholeMatches, TheClassAndVantorAsComputerPlayersFightToAResultAlikeEveryRun) {
    this->ExpectComputersFightAlike(29, true);
}

REGISTER_TYPED_TEST_SUITE_P(WholeMatches,
                            AScriptedFighterAgainstTheComputerVantorReachesAResultAndReplaysAlike,
                            TwoComputerPlayersOfTheClassFightToAResultAlikeEveryRun,
                            TheClassAndVantorAsComputerPlayersFightToAResultAlikeEveryRun);

}  // namespace test_support
