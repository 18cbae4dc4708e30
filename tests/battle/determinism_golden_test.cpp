#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "battle/battle_manager_base.h"
#include "game/match_settings.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"
#include "battle/state_hash.h"

// One whole match between computer players A and B, recorded: its length and the digest of its
// state hash after every tick are fixed here. The release build (gcc -O2) and the sanitizer build (clang -O1) must both reach
// them, so a compiler or an optimisation that changes a floating-point result fails here even
// when each build agrees with itself, and even when the difference shows for a few frames only
// (a camera zoom a few ulp off that the next frames clamp away).
//
// The values change, legitimately, with a deliberate change to game logic that this match runs
// through (fighter framework, common actions, computer players, the battle manager, the test
// fighter) or to the state the hash covers (tests/support/state_hash.cpp). Regenerate them then,
// and say why in the commit:
//   SKYVAULT_PRINT_GOLDEN=1 build/tests/tests_battle --gtest_filter='DeterminismGolden.*'
// and check that build-asan/tests/tests_battle prints the same.
TEST(DeterminismGolden, ARecordedMatchRunsThroughItsKnownStates) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    constexpr size_t kExpectedTicks = 5757;
    constexpr uint64_t kExpectedDigest = 0x67f4b899cf8d9f76ull;

    const test_support::MatchSetup setup = {
        kModeVersusComputer,
        2,
        3,
        {test_support::MatchPlayerKind::kComputerA, test_support::MatchPlayerKind::kComputerB}};
    const test_support::RecordedMatch match = test_support::RecordMatch(setup, 40000);
    ASSERT_FALSE(match.hashes.empty());
    const uint64_t digest = DigestOfTicks(match.hashes);
    if (std::getenv("SKYVAULT_PRINT_GOLDEN") != nullptr) {
        std::printf("    constexpr size_t kExpectedTicks = %zu;\n", match.hashes.size());
        std::printf("    constexpr uint64_t kExpectedDigest = 0x%016" PRIx64 "ull;\n", digest);
        return;
    }
    EXPECT_TRUE(match.ended) << "the match has not ended";
    EXPECT_EQ(match.hashes.size(), kExpectedTicks);
    EXPECT_EQ(digest, kExpectedDigest) << std::hex << "digest of the ticks' state hashes 0x" << digest;
}
