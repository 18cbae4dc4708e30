// Whole matches of Hestra, run by the game's battle manager from the round call to the result,
// recorded into the replay store and played back from the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/battle_manager_base.h"
#include "fighters/hestra/hestra.h"
#include "frontend/system/game_mode.h"
#include "hestra_fixture.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace hestra_test {
namespace {

using test_support::MatchPlayerKind;
using test_support::MatchRun;
using test_support::MatchSetup;
using test_support::RecordedMatch;

constexpr MatchPlayerKind kComputer = MatchPlayerKind::kOwnComputer;
constexpr MatchPlayerKind kMasher = MatchPlayerKind::kMasher;
constexpr uint32_t kMaxTicks = 60000;

struct SideRecord {
    std::set<int16_t> actions;
    std::set<int16_t> objectActions;  // her objects that hurt the opponent
    bool dealtDamage = false;
};

struct Observed {
    std::vector<uint64_t> hashes;
    SideRecord sides[2];
    bool ended = false;
    size_t matchEndOverAt = 0;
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
        if (seen.matchEndOverAt == 0 && harness.Manager()->state > kBattleMatchEnd)
            seen.matchEndOverAt = seen.hashes.size() - 1;
        for (int side = 0; side < 2; ++side) {
            Character& self = harness.Fighter(side);
            seen.sides[side].actions.insert(self.action);
            if (harness.Fighter(1 - side).life >= lifeBefore[1 - side])
                continue;
            seen.sides[side].dealtDamage = true;
            std::vector<CharacterObjectExBase*> objects;
            if (self.objects)
                self.objects->GetObjects(objects);
            for (CharacterObjectExBase* object : objects)
                if (object->alive != 0 && object->hitResult != 0)
                    seen.sides[side].objectActions.insert(object->action);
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

struct HestraMatch : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }
};

TEST_F(HestraMatch, TwoComputerHestrasFightToAResultAlikeEveryRunAndThroughTheReplay) {
    const MatchSetup setup{kModeVersusComputer, 21, 3, {kComputer, kComputer}, &MakeCharacter<Hestra>};
    const Observed first = Observe(setup);
    ASSERT_TRUE(first.ended) << "no result in " << kMaxTicks << " ticks";
    EXPECT_EQ(std::max(first.roundWins[0], first.roundWins[1]), 2) << "a winner of two rounds";
    bool objectsHurt = false;
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(RanAnyOf(first.sides[side], 300, 330)) << "melee normals";
        EXPECT_TRUE(RanAnyOf(first.sides[side], 400, 418)) << "shots and orders";
        EXPECT_TRUE(first.sides[side].dealtDamage);
        objectsHurt = objectsHurt || !first.sides[side].objectActions.empty();
    }
    EXPECT_TRUE(objectsHurt) << "her shots or her companion hurt the opponent";

    const Observed second = Observe(setup);
    ASSERT_EQ(second.hashes.size(), first.hashes.size());
    for (size_t tick = 0; tick < first.hashes.size(); ++tick)
        ASSERT_EQ(second.hashes[tick], first.hashes[tick]) << "first difference at tick " << tick;

    const std::vector<uint64_t> played =
        test_support::PlayBackMatch(first.replay, first.hashes.size(), &MakeCharacter<Hestra>);
    ASSERT_EQ(played.size(), first.matchEndOverAt) << "the playback runs to the end of the match end";
    for (size_t tick = 0; tick < played.size(); ++tick)
        ASSERT_EQ(played[tick], first.hashes[tick]) << "first difference at tick " << tick;
}

TEST_F(HestraMatch, AHumanHestraAgainstTheComputerReachesAResultAndItsReplayPlaysBackAlike) {
    const MatchSetup setup{kModeVersusPlayers, 8, 3, {kMasher, kComputer}, &MakeCharacter<Hestra>};
    const RecordedMatch recorded = test_support::RecordMatch(setup, kMaxTicks);
    ASSERT_TRUE(recorded.ended) << "no result in " << kMaxTicks << " ticks";
    const std::vector<uint64_t> played =
        test_support::PlayBackMatch(recorded.replay, recorded.hashes.size(), &MakeCharacter<Hestra>);
    ASSERT_GE(played.size(), recorded.fightOverAt) << "the replay ended early (or was refused)";
    ASSERT_LE(played.size(), recorded.hashes.size());
    for (size_t tick = 0; tick < played.size(); ++tick)
        ASSERT_EQ(played[tick], recorded.hashes[tick]) << "first difference at tick " << tick;
}

}  // namespace
}  // namespace hestra_test
