#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "battle/battle_manager_base.h"
#include "frontend/system/match_settings.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

// One whole match between computer players A and B, recorded: its length and final state hash are
// fixed here. The release build (gcc -O2) and the sanitizer build (clang -O1) must both reach
// them, so a compiler or an optimisation that changes a floating-point result fails here even
// when each build agrees with itself.
//
// The values change, legitimately, with a deliberate change to game logic that this match runs
// through (fighter framework, common actions, computer players, the battle manager, the test
// fighter) or to the state the hash covers (tests/support/state_hash.cpp). Regenerate them then,
// and say why in the commit:
//   SKYVAULT_PRINT_GOLDEN=1 build/tests/tests_battle --gtest_filter='DeterminismGolden.*'
// and check that build-asan/tests/tests_battle prints the same.
TEST(DeterminismGolden, ARecordedMatchEndsInItsKnownState) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    constexpr size_t kExpectedTicks = 6028;
    constexpr uint64_t kExpectedHash = 0x975d46e375337a3eull;

    const test_support::MatchSetup setup = {
        kModeVersusComputer,
        2,
        3,
        {test_support::MatchPlayerKind::kComputerA, test_support::MatchPlayerKind::kComputerB}};
    const test_support::RecordedMatch match = test_support::RecordMatch(setup, 40000);
    ASSERT_FALSE(match.hashes.empty());
    if (std::getenv("SKYVAULT_PRINT_GOLDEN") != nullptr) {
        std::printf("    constexpr size_t kExpectedTicks = %zu;\n", match.hashes.size());
        std::printf("    constexpr uint64_t kExpectedHash = 0x%016" PRIx64 "ull;\n", match.hashes.back());
        return;
    }
    EXPECT_TRUE(match.ended) << "the match has not ended";
    EXPECT_EQ(match.hashes.size(), kExpectedTicks);
    EXPECT_EQ(match.hashes.back(), kExpectedHash) << std::hex << "final state hash 0x" << match.hashes.back();
}
