// Whole matches with Quessa, run by the game's battle manager from the round call to the result,
// recorded into the replay store and played back from the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/battle_manager_base.h"
#include "fighters/quessa/quessa.h"
#include "game/game_mode.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace quessa_test {
namespace {

using test_support::MatchPlayerKind;
using test_support::MatchRun;
using test_support::MatchSetup;
using test_support::RecordedMatch;

constexpr MatchPlayerKind kComputer = MatchPlayerKind::kOwnComputer;
constexpr MatchPlayerKind kMasher = MatchPlayerKind::kMasher;
// Bounds every run, so a match that never reaches a result fails on its ended flag instead of
// running on forever.
constexpr uint32_t kMaxTicks = 60000;
constexpr int32_t kQuessa = 1;
constexpr int32_t kVantor = 0;

// What one run leaves behind for comparison. hashes has one entry per tick, so an index into it is
// a tick number.
struct Observed {
    std::vector<uint64_t> hashes;
    bool ended = false;
    size_t matchEndOverAt = 0;  // the tick that left the match end
    bool dealtDamage[2] = {};
    int8_t roundWins[2] = {};
    std::vector<uint8_t> replay;
};

// Plays the match tick by tick until it ends or the limit is reached. Round wins and the replay
// are read after the loop, while the run that owns the fighters still exists.
Observed Observe(const MatchSetup& setup) {
    MatchRun run(setup, kMaxTicks);
    Observed seen;
    BattleHarness& harness = run.Harness();
    for (uint32_t tick = 0; tick < kMaxTicks && !run.Ended(); ++tick) {
        // Life is noted before each tick and compared after it, so only a drop within that tick
        // counts as damage; a refill between rounds does not.
        int16_t lifeBefore[2];
        for (int side = 0; side < 2; ++side)
            lifeBefore[side] = harness.Fighter(side).life;
        run.Tick();
        seen.hashes.push_back(run.StateHash());
        // This tick's hash is already stored, so its index is the size less one: with 501 hashes
        // it is 500. The test for 0 keeps the first such tick and ignores later ones.
        if (seen.matchEndOverAt == 0 && harness.Manager()->state > kBattleMatchEnd)
            seen.matchEndOverAt = seen.hashes.size() - 1;
        // The side credited is the opposite of the one that lost life: side 0 dealt damage when
        // fighter 1's life fell.
        for (int side = 0; side < 2; ++side)
            if (harness.Fighter(1 - side).life < lifeBefore[1 - side])
                seen.dealtDamage[side] = true;
    }
    seen.ended = run.Ended();
    for (int side = 0; side < 2; ++side)
        seen.roundWins[side] = harness.Fighter(side).roundWins;
    seen.replay = run.Replay();
    return seen;
}

struct QuessaMatch : ::testing::Test {
    // A fatal failure in SetUp keeps googletest from running the test body, so no match is started
    // without its data.
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }
};

// Computer against computer: Quessa against herself, and against Vantor in both orders. Each
// match reaches a result, runs alike a second time and through its replay.
TEST_F(QuessaMatch, ComputerMatchesReachAResultAlikeEveryRunAndThroughTheReplay) {
    struct Case {
        int32_t left;
        int32_t right;
        uint32_t seed;
    };
    for (const Case c : {Case{kQuessa, kQuessa, 21}, Case{kQuessa, kVantor, 5}, Case{kVantor, kQuessa, 5}}) {
        SCOPED_TRACE(testing::Message() << c.left << " against " << c.right);
        MatchSetup setup{kModeVersusComputer, c.seed, 3, {kComputer, kComputer}};
        setup.characterIds[0] = c.left;
        setup.characterIds[1] = c.right;
        const Observed first = Observe(setup);
        ASSERT_TRUE(first.ended) << "no result in " << kMaxTicks << " ticks";
        // Either side may win, so only the higher count is checked.
        EXPECT_EQ(std::max(first.roundWins[0], first.roundWins[1]), 2) << "a winner of two rounds";
        EXPECT_TRUE(first.dealtDamage[0] || first.dealtDamage[1]);

        const Observed second = Observe(setup);
        // Equal lengths are required first, which keeps the index below valid for both lists. The
        // loop then stops at the first differing tick, since every later one would probably differ
        // too.
        ASSERT_EQ(second.hashes.size(), first.hashes.size());
        for (size_t tick = 0; tick < first.hashes.size(); ++tick)
            ASSERT_EQ(second.hashes[tick], first.hashes[tick]) << "first difference at tick " << tick;

        // A replay of two computer players holds no input: it plays back from the set-up alone.
        const std::vector<uint64_t> played = test_support::PlayBackMatch(first.replay, first.hashes.size());
        // The playback stops earlier than the live run. matchEndOverAt is an index, and so also
        // the number of ticks before it: at 500, the playback must hold ticks 0 to 499.
        ASSERT_EQ(played.size(), first.matchEndOverAt) << "the playback runs to the end of the match end";
        for (size_t tick = 0; tick < played.size(); ++tick)
            ASSERT_EQ(played[tick], first.hashes[tick]) << "first difference at tick " << tick;
    }
}

TEST_F(QuessaMatch, AScriptedQuessaAgainstAComputerVantorReachesAResultAndPlaysBackAlike) {
    MatchSetup setup{kModeVersusPlayers, 8, 3, {kMasher, kComputer}};
    setup.characterIds[0] = kQuessa;
    setup.characterIds[1] = kVantor;
    const RecordedMatch recorded = test_support::RecordMatch(setup, kMaxTicks);
    ASSERT_TRUE(recorded.ended) << "no result in " << kMaxTicks << " ticks";
    const std::vector<uint64_t> played = test_support::PlayBackMatch(recorded.replay, recorded.hashes.size());
    // The playback may stop before the recording does, but not before the fight is over. The upper
    // bound that follows also keeps the index into the recorded hashes in range.
    ASSERT_GE(played.size(), recorded.fightOverAt) << "the replay ended early (or was refused)";
    ASSERT_LE(played.size(), recorded.hashes.size());
    for (size_t tick = 0; tick < played.size(); ++tick)
        ASSERT_EQ(played[tick], recorded.hashes[tick]) << "first difference at tick " << tick;
}

}  // namespace
}  // namespace quessa_test
