// Whole matches with Nimbel, run by the game's battle manager from the round call to the result:
// a scripted Nimbel against the computer Vantor, two computer Nimbels and the computer Nimbel
// against the computer Vantor, Quessa and Lirrow, each alike on a second run and through its replay.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "fighter/character_object_manager.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_object.h"
#include "fighters/quessa/quessa.h"
#include "fighters/vantor/vantor.h"
#include "game/game_mode.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace {

using test_support::MatchPlayerKind;
using test_support::MatchSetup;
using test_support::RecordedMatch;

constexpr uint32_t kMaxTicks = 60000;

struct NimbelMatch : ::testing::Test {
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

    // A computer match of Nimbel against the fighter of `opponent` (-1: Nimbel): a result, alike on
    // a second run and through its replay.
    static void ExpectComputerMatchAlike(uint32_t seed, int32_t opponent) {
        MatchSetup setup{kModeVersusComputer,
                         seed,
                         3,
                         {MatchPlayerKind::kOwnComputer, MatchPlayerKind::kOwnComputer},
                         &MakeCharacter<Nimbel>};
        setup.characterIds[1] = opponent;
        const RecordedMatch first = test_support::RecordMatch(setup, kMaxTicks);
        ASSERT_TRUE(first.ended) << "no result in " << kMaxTicks << " ticks";
        const RecordedMatch second = test_support::RecordMatch(setup, kMaxTicks);
        ASSERT_EQ(second.hashes, first.hashes);
        ExpectSameReplay(first, test_support::PlayBackMatch(first.replay, first.hashes.size(), &MakeCharacter<Nimbel>));
    }
};

TEST_F(NimbelMatch, AScriptedNimbelAgainstTheComputerVantorReachesAResultAndReplaysAlike) {
    MatchSetup setup{
        kModeVersusPlayers, 5, 3, {MatchPlayerKind::kMasher, MatchPlayerKind::kOwnComputer}, &MakeCharacter<Nimbel>};
    setup.characterIds[1] = Vantor::kCharacterId;
    const RecordedMatch recorded = test_support::RecordMatch(setup, kMaxTicks);
    ASSERT_TRUE(recorded.ended) << "no result in " << kMaxTicks << " ticks";
    ExpectSameReplay(recorded,
                     test_support::PlayBackMatch(recorded.replay, recorded.hashes.size(), &MakeCharacter<Nimbel>));
}

TEST_F(NimbelMatch, TwoComputerNimbelsFightToAResultAlikeEveryRun) {
    ExpectComputerMatchAlike(17, -1);
}

TEST_F(NimbelMatch, TheComputerNimbelAndTheComputerVantorFightToAResultAlikeEveryRun) {
    ExpectComputerMatchAlike(29, Vantor::kCharacterId);
}

TEST_F(NimbelMatch, TheComputerNimbelAndTheComputerQuessaOrLirrowFightToAResultAlikeEveryRun) {
    for (const int32_t opponent : {Quessa::kCharacterId, Lirrow::kCharacterId}) {
        SCOPED_TRACE(opponent);
        ExpectComputerMatchAlike(31, opponent);
    }
}

// Through a whole computer match the placed table and the orbit count stay within their bounds,
// every placed striker holds an entry of the table and every orbiting striker a slot of the orbit,
// never more than three of them, checked on every frame.
void ExpectStrikersInTheirTables(const Nimbel& n, uint32_t tick) {
    constexpr int16_t kThrownStriker = 805;
    constexpr int16_t kPlaced = 8;
    constexpr int16_t kOrbiting = 830;
    std::vector<CharacterObjectExBase*> live;
    n.objects->GetObjects(live);
    int orbiting = 0;
    for (CharacterObjectExBase* object : live) {
        const auto* o = static_cast<const NimbelObject*>(object);
        if (o->alive == 0)
            continue;
        if (o->action == kThrownStriker && o->sequenceIndex == kPlaced) {
            EXPECT_GE(o->placedIndex, 0) << "tick " << tick;
            EXPECT_LT(o->placedIndex, Nimbel::kPlacedEntries) << "tick " << tick;
        }
        if (o->action == kOrbiting && o->sequenceIndex == 0) {
            ++orbiting;
            EXPECT_GE(o->Param(2), 1.0f) << "tick " << tick;
            EXPECT_LE(o->Param(2), static_cast<float>(Nimbel::kMaxOrbiting)) << "tick " << tick;
        }
    }
    EXPECT_LE(orbiting, Nimbel::kMaxOrbiting) << "tick " << tick;
}

TEST_F(NimbelMatch, TheStrikerCountsStayWithinTheirTablesThroughAComputerMatch) {
    const MatchSetup setup{kModeVersusComputer,
                           41,
                           3,
                           {MatchPlayerKind::kOwnComputer, MatchPlayerKind::kOwnComputer},
                           &MakeCharacter<Nimbel>};
    test_support::MatchRun run(setup, kMaxTicks);
    ASSERT_TRUE(run.Valid());
    uint32_t ticks = 0;
    for (; ticks < kMaxTicks && !run.Ended(); ++ticks) {
        run.Tick();
        for (int side = 0; side < 2; ++side) {
            const auto& n = static_cast<const Nimbel&>(run.Harness().Fighter(side));
            ASSERT_GE(n.placedCount, 0) << "tick " << ticks;
            ASSERT_LE(n.placedCount, Nimbel::kPlacedEntries) << "tick " << ticks;
            ASSERT_GE(n.orbitCount, 0) << "tick " << ticks;
            ASSERT_LE(n.orbitCount, Nimbel::kMaxOrbiting) << "tick " << ticks;
            ExpectStrikersInTheirTables(n, ticks);
        }
    }
    EXPECT_TRUE(run.Ended()) << "no result in " << kMaxTicks << " ticks";
}

}  // namespace
