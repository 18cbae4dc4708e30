// Whole computer-vs-computer matches on the stand-in data, counting the battle effects alive after
// every tick: every spark, fragment and mark a hit or a move starts ends by itself, so the count
// falls back to a handful between exchanges however long the match runs. An effect that never ends
// (a hit naming an effect without behaviour) shows as a floor that climbs with every hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/effect/effect_object.h"
#include "game/match_settings.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace {

using test_support::MatchPlayerKind;
using test_support::MatchSetup;

constexpr uint32_t kLifetimeMatchMaxTicks = 40000;
// The count is read at its lowest in each window of this many ticks (five seconds): an exchange
// and the quiet after it.
constexpr size_t kWindow = 300;
// The marks that stay on purpose (regeneration marks, combo-limit marks, a weather orb or two)
// are far fewer than this; a match's worth of hits left on the screen is far more.
constexpr size_t kQuietBound = 24;
// No moment of a match has more effects alive than a handful of heavy bursts at once (a heavy
// spark throws some thirty pieces, a card burst and the weather orbs more).
constexpr size_t kPeakBound = 1000;

struct EffectCounts {
    std::vector<size_t> perTick;
    bool ended = false;
};

EffectCounts CountEffects(const MatchSetup& setup) {
    test_support::MatchRun run(setup, kLifetimeMatchMaxTicks);
    EffectCounts counts;
    for (uint32_t tick = 0; tick < kLifetimeMatchMaxTicks && !run.Ended(); ++tick) {
        run.Tick();
        counts.perTick.push_back(BattleEffectManager != nullptr ? BattleEffectManager->LiveObjects().size() : 0);
    }
    counts.ended = run.Ended();
    return counts;
}

}  // namespace

TEST(EffectLifetimeMatch, LiveEffectsFallBackAfterEveryExchange) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    // The test fighters (the stand-in pattern of every attack kind), and two built fighters
    // whose stand-in attacks and objects come from the data kit's fighter content.
    const MatchSetup setups[] = {
        {kModeVersusComputer, 2, 3, {MatchPlayerKind::kComputerA, MatchPlayerKind::kComputerB}},
        {kModeVersusComputer, 7, 3, {MatchPlayerKind::kOwnComputer, MatchPlayerKind::kOwnComputer}, nullptr, {0, 3}},
        {kModeVersusComputer, 9, 3, {MatchPlayerKind::kOwnComputer, MatchPlayerKind::kOwnComputer}, nullptr, {7, 8}},
    };
    for (const MatchSetup& setup : setups) {
        SCOPED_TRACE(testing::Message() << "seed " << setup.seed);
        const EffectCounts counts = CountEffects(setup);
        ASSERT_GT(counts.perTick.size(), 4 * kWindow) << "the match is too short to tell";
        const size_t peak = *std::max_element(counts.perTick.begin(), counts.perTick.end());
        EXPECT_LE(peak, kPeakBound);
        for (size_t start = 0; start + kWindow <= counts.perTick.size(); start += kWindow) {
            const size_t quiet = *std::min_element(counts.perTick.begin() + static_cast<std::ptrdiff_t>(start),
                                                   counts.perTick.begin() + static_cast<std::ptrdiff_t>(start + kWindow));
            EXPECT_LE(quiet, kQuietBound) << "effects still alive at their fewest in ticks " << start << " to "
                                          << start + kWindow << " of " << counts.perTick.size();
        }
    }
}
