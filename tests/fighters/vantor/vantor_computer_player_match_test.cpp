// Whole matches of Vantor under his own computer player, run by the game's battle manager from the
// round call to the result, recorded into the replay store and played back from the replay.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/battle_manager_base.h"
#include "fighters/vantor/vantor.h"
#include "game/game_mode.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"
#include "vantor_fixture.h"

namespace vantor_test {
namespace {

using test_support::MatchPlayerKind;
using test_support::MatchRun;
using test_support::MatchSetup;
using test_support::RecordedMatch;

constexpr MatchPlayerKind kComputer = MatchPlayerKind::kOwnComputer;
constexpr MatchPlayerKind kMasher = MatchPlayerKind::kMasher;
constexpr uint32_t kMaxTicks = 60000;

// What a side did in a match: the actions it ran and whether it hurt its opponent.
struct SideRecord {
    std::set<int16_t> actions;
    bool dealtDamage = false;
};

struct Observed {
    std::vector<uint64_t> hashes;
    SideRecord sides[2];
    bool sawRoundCall = false;
    bool ended = false;
    size_t matchEndOverAt = 0;  // the tick that left the match end
    int8_t roundWins[2] = {};
    std::vector<uint8_t> replay;
};

Observed Observe(const MatchSetup& setup) {
    MatchRun run(setup, kMaxTicks);
    Observed seen;
    BattleHarness& harness = run.Harness();
    for (uint32_t tick = 0; tick < kMaxTicks && !run.Ended(); ++tick) {
        int16_t lifeBefore[2];
        for (int side = 0; side < 2; ++side)
            lifeBefore[side] = harness.Fighter(side).life;
        run.Tick();
        seen.hashes.push_back(run.StateHash());
        seen.sawRoundCall = seen.sawRoundCall || harness.Manager()->state == kBattleRoundCall;
        if (seen.matchEndOverAt == 0 && harness.Manager()->state > kBattleMatchEnd)
            seen.matchEndOverAt = seen.hashes.size() - 1;
        for (int side = 0; side < 2; ++side) {
            seen.sides[side].actions.insert(harness.Fighter(side).action);
            if (harness.Fighter(1 - side).life < lifeBefore[1 - side])
                seen.sides[side].dealtDamage = true;
        }
    }
    seen.ended = run.Ended();
    for (int side = 0; side < 2; ++side)
        seen.roundWins[side] = harness.Fighter(side).roundWins;
    seen.replay = run.Replay();
    return seen;
}

bool RanAnyOf(const SideRecord& side, int16_t first, int16_t last) {
    const auto it = side.actions.lower_bound(first);
    return it != side.actions.end() && *it <= last;
}

struct VantorComputerMatch : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }
};

TEST_F(VantorComputerMatch, TwoComputerVantorsFightToAResultAlikeEveryRunAndThroughTheReplay) {
    const MatchSetup setup{kModeVersusComputer, 21, 3, {kComputer, kComputer}, &MakeCharacter<Vantor>};
    const Observed first = Observe(setup);
    ASSERT_TRUE(first.ended) << "no result in " << kMaxTicks << " ticks";
    EXPECT_TRUE(first.sawRoundCall);
    EXPECT_EQ(std::max(first.roundWins[0], first.roundWins[1]), 2) << "a winner of two rounds";
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const SideRecord& record = first.sides[side];
        // The computer player moved, attacked and hit through the move starter alone.
        EXPECT_TRUE(RanAnyOf(record, 200, 226)) << "dashes, high jumps or flight";
        EXPECT_TRUE(RanAnyOf(record, 300, 330)) << "melee normals";
        EXPECT_TRUE(RanAnyOf(record, 400, 418)) << "shots";
        EXPECT_TRUE(record.dealtDamage);
    }

    const Observed second = Observe(setup);
    ASSERT_EQ(second.hashes.size(), first.hashes.size());
    for (size_t tick = 0; tick < first.hashes.size(); ++tick)
        ASSERT_EQ(second.hashes[tick], first.hashes[tick]) << "first difference at tick " << tick;

    // A replay of two computer players holds no input: it plays back from the set-up alone.
    const std::vector<uint64_t> played =
        test_support::PlayBackMatch(first.replay, first.hashes.size(), &MakeCharacter<Vantor>);
    ASSERT_EQ(played.size(), first.matchEndOverAt) << "the playback runs to the end of the match end";
    for (size_t tick = 0; tick < played.size(); ++tick)
        ASSERT_EQ(played[tick], first.hashes[tick]) << "first difference at tick " << tick;
}

TEST_F(VantorComputerMatch, AHumanVantorAgainstTheComputerReachesAResultAndItsReplayPlaysBackAlike) {
    const MatchSetup setup{kModeVersusPlayers, 8, 3, {kMasher, kComputer}, &MakeCharacter<Vantor>};
    const RecordedMatch recorded = test_support::RecordMatch(setup, kMaxTicks);
    ASSERT_TRUE(recorded.ended) << "no result in " << kMaxTicks << " ticks";
    const std::vector<uint64_t> played =
        test_support::PlayBackMatch(recorded.replay, recorded.hashes.size(), &MakeCharacter<Vantor>);
    // The player's input runs out in the match end, where the playback ends.
    ASSERT_GE(played.size(), recorded.fightOverAt) << "the replay ended early (or was refused)";
    ASSERT_LE(played.size(), recorded.hashes.size());
    for (size_t tick = 0; tick < played.size(); ++tick)
        ASSERT_EQ(played[tick], recorded.hashes[tick]) << "first difference at tick " << tick;
}

}  // namespace
}  // namespace vantor_test

namespace vantor_test {
namespace {

// A high-jump plan writes its command on every frame until the fighter is airborne: the jump is
// not started over on its launch frame, so it leaves the floor and the plan ends.
TEST_F(VantorFixture, TheComputersHighJumpsLeaveTheFloor) {
    for (const int16_t plan : {6, 7, 8}) {
        SCOPED_TRACE(plan);
        Vantor& vantor = StartVersusDummy(1, kControlComputer);
        dummy->x = vantor.x + 400.0f;
        vantor.fighterCounters[Vantor::kAiPlan] = plan;
        int frames = 0;
        while (frames < 40 && vantor.fighterCounters[Vantor::kAiPlan] == plan) {
            harness.Step();
            ++frames;
        }
        EXPECT_GT(vantor.y, 0.0f);
        EXPECT_GE(vantor.action, 208);
        EXPECT_LE(vantor.action, 210);
        EXPECT_LT(frames, 40) << "the plan ended";
    }
}

// The dash-in through the fighter's own move starter: the dash command written on every frame of
// the plan gives one dash that reaches its run, and the A pressed within reach attacks out of it,
// all before the plan's time is up.
TEST_F(VantorFixture, TheComputersDashInRunsOneDashAndAttacksOutOfIt) {
    Vantor& vantor = StartVersusDummy(1, kControlComputer);
    dummy->x = vantor.x + 400.0f;
    vantor.fighterCounters[Vantor::kAiPlan] = 100;
    vantor.fighterCounters[Vantor::kAiTimer] = 29;
    bool ran = false;
    int16_t attack = 0;
    for (int frame = 0; frame < 40 && attack == 0 && vantor.fighterCounters[Vantor::kAiPlan] == 100; ++frame) {
        harness.Step();
        ran = ran || (vantor.action == 200 && vantor.sequenceIndex == 1);
        if (vantor.action >= 300 && vantor.action < 500)
            attack = vantor.action;
    }
    EXPECT_TRUE(ran) << "the dash reached its run";
    EXPECT_NE(attack, 0) << "an attack out of the dash";
}

}  // namespace
}  // namespace vantor_test
