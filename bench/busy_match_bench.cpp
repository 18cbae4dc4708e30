#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "battle/battle_manager_base.h"
#include "battle/effect/effect_object.h"
#include "bench/allocation_counter.h"
#include "fighter/character.h"
#include "fighter/character_object_manager.h"
#include "frontend/system/match_settings.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace {

constexpr double kFramesPerSecondOfPlay = 62.5;

size_t LiveObjectsAndEffects(BattleHarness& harness) {
    size_t count = BattleEffectManager != nullptr ? BattleEffectManager->LiveObjects().size() : 0;
    for (int side = 0; side < 2; ++side) {
        const Character& fighter = harness.Fighter(side);
        if (fighter.objects)
            count += fighter.objects->ObjectCount();
    }
    return count;
}

// Whole matches of two computer Vantors at full life, frame by frame as the game runs them: the
// frames that matter for speed are the crowded ones (shots, spell cards, their effects), which
// the test fighters of the other battle benchmarks seldom make. Reports the frame time, how many
// objects and effects a frame holds on average and at most, and how many allocations a frame
// makes once a match is under way (a steady frame should make none).
void BM_BusyVantorMatchHeadless(benchmark::State& state) {
    if (!BattleHarness::DataAvailable()) {
        state.SkipWithError("the stand-in data set is missing");
        return;
    }
    uint32_t seed = 1;
    const auto begin = [&seed] {
        test_support::MatchSetup setup = {
            kModeVersusComputer,
            seed++,
            3,
            {test_support::MatchPlayerKind::kComputerA, test_support::MatchPlayerKind::kComputerA}};
        setup.characterIds[0] = 0;
        setup.characterIds[1] = 0;
        return std::make_unique<test_support::MatchRun>(setup, 0);
    };
    auto run = begin();
    using Clock = std::chrono::steady_clock;
    Clock::duration setUp{};
    double objectSum = 0;
    size_t objectMost = 0;
    uint64_t steadyFrames = 0;
    uint64_t steadyAllocations = 0;
    uint64_t matchFrames = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        const uint64_t allocationsBefore = AllocationCount();
        run->Tick();
        const uint64_t allocations = AllocationCount() - allocationsBefore;
        if (run->Ended()) {
            state.PauseTiming();
            const Clock::time_point pausedAt = Clock::now();
            run.reset();
            run = begin();
            matchFrames = 0;
            setUp += Clock::now() - pausedAt;
            state.ResumeTiming();
            continue;
        }
        // The first seconds of a match load and set up; after them every frame counts as steady.
        if (++matchFrames > 300) {
            ++steadyFrames;
            steadyAllocations += allocations;
        }
        const size_t live = LiveObjectsAndEffects(run->Harness());
        objectSum += static_cast<double>(live);
        objectMost = std::max(objectMost, live);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start - setUp).count();
    const double frames = static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = seconds * 1e6 / frames;
    state.counters["x_real_time"] = frames / seconds / kFramesPerSecondOfPlay;
    state.counters["objects_avg"] = objectSum / frames;
    state.counters["objects_max"] = static_cast<double>(objectMost);
    state.counters["allocs_per_steady_frame"] =
        steadyFrames > 0 ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["matches"] = static_cast<double>(seed - 1);
}
BENCHMARK(BM_BusyVantorMatchHeadless)->Unit(benchmark::kMicrosecond)->MinTime(3.0)->UseRealTime();

}  // namespace
