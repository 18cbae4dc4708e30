// The roster matrix: every fighter class registered in fighters/character_classes.cpp against
// every other, computer player against computer player, a whole match each as the game runs it
// (the battle manager of the versus mode, the fighters built by the character factory from their
// ids). Each match reaches its result within a bound of frames and runs to the same state, tick by
// tick, a second time. A new fighter joins by being registered; with one class the mirror match
// alone runs. A match without a result fails, naming the pair, the stage and the difficulty.
//
// One match per unordered pair (the lower id on the left, mirrors included, but for the mirror of a
// story boss): 230 matches for 21 classes, each a test of its own, so CTest spreads them over the
// cores. Which side a class plays changes only its facing and palette; the reversed pairs are run
// too with
//   SKYVAULT_ROSTER_BOTH_SIDES=1 build/tests/tests_fighters --gtest_filter='Roster*'
// and a single pairing with --gtest_filter='*/vantor_vs_vantor'.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "fighter/character_factory.h"
#include "game/game_mode.h"
#include "game/id_maps.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"
#include "support/roster.h"
#include "battle/state_hash.h"

namespace {

using test_support::MatchPlayerKind;
using test_support::MatchRun;
using test_support::MatchSetup;

// Far beyond a match between computer players (Vantor's mirror match lasts about 10000 ticks): a
// match that has not ended by then is stuck.
constexpr uint32_t kMaxTicks = 60000;
// Every pairing fights on the same stage at the same difficulty.
constexpr uint8_t kStage = 0;
constexpr int32_t kDifficulty = 3;

struct Pairing {
    int32_t left;
    int32_t right;
};

std::vector<Pairing> Pairings() {
    std::vector<int32_t> ids;
    for (const CharacterClass& entry : BuiltCharacterClasses())
        if (entry.make != nullptr)
            ids.push_back(entry.id);
    std::sort(ids.begin(), ids.end());
    const bool bothSides = std::getenv("SKYVAULT_ROSTER_BOTH_SIDES") != nullptr;
    // A story boss the select screens never offer (Gorbul) fights only under story control; his
    // computer player never attacks unless it is hit, so two of them would stand for ever: such a
    // pair is no pairing. He meets every other fighter.
    const std::vector<int32_t> selectable = test_support::SelectableFighterIds();
    const auto offered = [&selectable](int32_t id) {
        return std::find(selectable.begin(), selectable.end(), id) != selectable.end();
    };
    std::vector<Pairing> pairings;
    for (int32_t left : ids)
        for (int32_t right : ids)
            if ((bothSides || left <= right) && (offered(left) || offered(right)))
                pairings.push_back({left, right});
    return pairings;
}

std::string ClassName(int32_t id) {
    BuildIdMaps();
    const std::string name = GetCharacterName(id);
    return name.empty() ? "class" + std::to_string(id) : name;
}

void PrintTo(const Pairing& pairing, std::ostream* out) {
    *out << ClassName(pairing.left) << " (id " << pairing.left << ") against " << ClassName(pairing.right) << " (id "
         << pairing.right << ")";
}

std::string PairingName(const testing::TestParamInfo<Pairing>& info) {
    return ClassName(info.param.left) + "_vs_" + ClassName(info.param.right);
}

struct Outcome {
    std::vector<uint64_t> hashes;  // the state hash after every tick
    bool ended = false;
    uint32_t lastBlowAt = 0;  // the last tick in which a fighter lost life
    int8_t roundWins[2] = {};
    int32_t builtIds[2] = {-1, -1};
};

Outcome Play(const Pairing& pairing) {
    // Each pairing plays a seed of its own.
    const auto seed = static_cast<uint32_t>(1 + pairing.left * 32 + pairing.right);
    MatchSetup setup{
        kModeVersusComputer, seed, kDifficulty, {MatchPlayerKind::kOwnComputer, MatchPlayerKind::kOwnComputer}};
    setup.stage = kStage;
    setup.characterIds[0] = pairing.left;
    setup.characterIds[1] = pairing.right;
    MatchRun run(setup, kMaxTicks);
    Outcome outcome;
    BattleHarness& harness = run.Harness();
    for (int side = 0; side < 2; ++side)
        outcome.builtIds[side] = harness.Fighter(side).characterId;
    outcome.hashes.reserve(kMaxTicks / 4);
    for (uint32_t tick = 0; tick < kMaxTicks && !run.Ended(); ++tick) {
        const int16_t lives[2] = {harness.Fighter(0).life, harness.Fighter(1).life};
        run.Tick();
        outcome.hashes.push_back(run.StateHash());
        if (harness.Fighter(0).life < lives[0] || harness.Fighter(1).life < lives[1])
            outcome.lastBlowAt = tick;
    }
    outcome.ended = run.Ended();
    for (int side = 0; side < 2; ++side)
        outcome.roundWins[side] = harness.Fighter(side).roundWins;
    return outcome;
}

struct RosterMatrix : testing::TestWithParam<Pairing> {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }
};

}  // namespace

TEST_P(RosterMatrix, AComputerMatchReachesItsResultAndRunsAlikeASecondTime) {
    const Pairing pairing = GetParam();
    const Outcome first = Play(pairing);
    EXPECT_EQ(first.builtIds[0], pairing.left) << "the factory built another class";
    EXPECT_EQ(first.builtIds[1], pairing.right) << "the factory built another class";

    const Outcome second = Play(pairing);
    EXPECT_EQ(second.hashes.size(), first.hashes.size()) << "the second run lasted another number of ticks";
    if (DigestOfTicks(second.hashes) != DigestOfTicks(first.hashes)) {
        const size_t common = std::min(first.hashes.size(), second.hashes.size());
        size_t tick = 0;
        while (tick < common && first.hashes[tick] == second.hashes[tick])
            ++tick;
        ADD_FAILURE() << "the second run parts from the first at tick " << tick;
    }

    ASSERT_TRUE(first.ended) << ClassName(pairing.left) << " against " << ClassName(pairing.right) << " on stage "
                             << int{kStage} << " at difficulty " << kDifficulty << ": no result in " << kMaxTicks
                             << " ticks (the last blow landed at tick " << first.lastBlowAt << ")";
    EXPECT_EQ(std::max(first.roundWins[0], first.roundWins[1]), 2) << "a winner of two rounds";
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterMatrix, testing::ValuesIn(Pairings()), PairingName);
