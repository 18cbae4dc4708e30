// Whole matches of Lirrow under the shared computer player A, run by the game's battle manager
// from the round call to the result, recorded and played back from the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/game_mode.h"
#include "lirrow_fixture.h"
#include "support/recorded_match.h"

namespace lirrow_test {
namespace {

using test_support::MatchPlayerKind;
using test_support::MatchSetup;
using test_support::RecordedMatch;

constexpr MatchPlayerKind kComputer = MatchPlayerKind::kOwnComputer;
constexpr MatchPlayerKind kMasher = MatchPlayerKind::kMasher;
constexpr uint32_t kMaxTicks = 60000;

using LirrowMatch = LirrowFixture;

// Computer against computer: Lirrow against herself and against Vantor in both orders. Each match
// reaches a result, runs alike a second time and through its replay.
TEST_F(LirrowMatch, ComputerMatchesReachAResultAlikeEveryRunAndThroughTheReplay) {
    constexpr int32_t kVantor = 0;
    constexpr int32_t kLirrow = Lirrow::kCharacterId;
    struct Case {
        int32_t left;
        int32_t right;
        uint32_t seed;
    };
    for (const Case c : {Case{kLirrow, kLirrow, 21}, Case{kLirrow, kVantor, 5}, Case{kVantor, kLirrow, 5}}) {
        SCOPED_TRACE(testing::Message() << c.left << " against " << c.right);
        MatchSetup setup{kModeVersusComputer, c.seed, 3, {kComputer, kComputer}};
        setup.characterIds[0] = c.left;
        setup.characterIds[1] = c.right;
        const RecordedMatch first = test_support::RecordMatch(setup, kMaxTicks);
        ASSERT_TRUE(first.ended) << "no result in " << kMaxTicks << " ticks";
        const RecordedMatch second = test_support::RecordMatch(setup, kMaxTicks);
        ASSERT_EQ(second.hashes, first.hashes);
        // A replay of two computer players holds no input: it plays back from the set-up alone.
        const std::vector<uint64_t> played = test_support::PlayBackMatch(first.replay, first.hashes.size());
        ASSERT_EQ(played.size(), first.matchEndOverAt) << "the playback runs to the end of the match end";
        for (size_t tick = 0; tick < played.size(); ++tick)
            ASSERT_EQ(played[tick], first.hashes[tick]) << "first difference at tick " << tick;
    }
}

TEST_F(LirrowMatch, AHumanLirrowAgainstTheComputerReachesAResultAndItsReplayPlaysBackAlike) {
    const MatchSetup setup{kModeVersusPlayers, 8, 3, {kMasher, kComputer}, &MakeCharacter<Lirrow>};
    const RecordedMatch recorded = test_support::RecordMatch(setup, kMaxTicks);
    ASSERT_TRUE(recorded.ended) << "no result in " << kMaxTicks << " ticks";
    const std::vector<uint64_t> played =
        test_support::PlayBackMatch(recorded.replay, recorded.hashes.size(), &MakeCharacter<Lirrow>);
    ASSERT_GE(played.size(), recorded.fightOverAt) << "the replay ended early (or was refused)";
    ASSERT_LE(played.size(), recorded.hashes.size());
    for (size_t tick = 0; tick < played.size(); ++tick)
        ASSERT_EQ(played[tick], recorded.hashes[tick]) << "first difference at tick " << tick;
}

}  // namespace
}  // namespace lirrow_test
