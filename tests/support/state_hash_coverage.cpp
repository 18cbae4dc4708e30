/*
 * Hashes the state on both sides of each change, so an uncovered field fails under its own name
 * and the loop still goes on.
 */
#include "support/state_hash_coverage.h"

#include <gtest/gtest.h>

#include "support/battle_harness.h"

namespace test_support {

void ExpectEachChangesStateHash(const BattleHarness& harness, std::initializer_list<FieldChange> changes) {
    for (const FieldChange& change : changes) {
        const uint64_t before = harness.StateHash();
        change.apply();
        EXPECT_NE(harness.StateHash(), before) << change.field << " is not in the state hash";
    }
}

}  // namespace test_support
