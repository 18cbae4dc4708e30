#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/effect/effect_object.h"
#include "bench/allocation_counter.h"
#include "bench/opengl_frame_timer.h"
#include "bench/spell_card_mirror.h"
#include "fighter/character.h"
#include "fighter/character_object_manager.h"
#include "game/match_settings.h"
#include "platform/gfx/recording/recording_backend.h"
#include "support/battle_harness.h"
#include "support/recorded_frame.h"
#include "support/recorded_match.h"
#include "support/roster.h"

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

test_support::MatchSetup BusyVantorMatch(uint32_t seed) {
    test_support::MatchSetup setup = {
        kModeVersusComputer,
        seed,
        3,
        {test_support::MatchPlayerKind::kComputerA, test_support::MatchPlayerKind::kComputerA}};
    setup.characterIds[0] = 0;
    setup.characterIds[1] = 0;
    return setup;
}

// Draws the frames of a whole busy Vantor match on the recording backend and keeps the one with
// the most draws (its textures stay alive through the copy's references).
platform::gfx::CommandList BusiestRecordedFrame(int maxFrames) {
    test_support::MatchRun run(BusyVantorMatch(1), 0);
    platform::gfx::CommandList busiest;
    size_t most = 0;
    for (int frame = 0; frame < maxFrames && !run.Ended(); ++frame) {
        run.Tick();
        const platform::gfx::CommandList& drawn = test_support::DrawBattleFrame(run.Harness());
        if (const size_t draws = test_support::CostOf(drawn).draws; draws > most) {
            most = draws;
            busiest = drawn;
        }
        run.Harness().Graphics().Forget();
    }
    return busiest;
}

// Whole matches of two computer Vantors at full life, frame by frame as the game runs them: the
// frames that matter for speed are the crowded ones (shots, spell cards, their effects), which
// the test fighters of the other battle benchmarks seldom make. Reports the frame time, how many
// objects and effects a frame holds on average and at most, and how many allocations a frame of
// the fight makes once a match is under way (a steady frame should make none).
void BM_BusyVantorMatchHeadless(benchmark::State& state) {
    if (!BattleHarness::DataAvailable()) {
        state.SkipWithError("the stand-in data set is missing");
        return;
    }
    uint32_t seed = 1;
    const auto begin = [&seed] { return std::make_unique<test_support::MatchRun>(BusyVantorMatch(seed++), 0); };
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
        // Steady: a frame of the fight itself, once the first seconds of loading and setting up
        // are over (the round call, the knock-out and the result make and show new things).
        const bool steady = ++matchFrames > 300 && run->Harness().Manager()->state == kBattleFight;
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
        if (steady) {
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

// Whole matches of every registered fighter's own computer player against itself, both decks of
// its first five spell cards, as the game runs them: the allocations made in the steady frames of
// the fight (after the first seconds, before the knock-out), which should be none, beside the
// crowd a side reached. A fighter enters by being registered.
void BM_ComputerMirrorMatchAllocations(benchmark::State& state) {
    if (!BattleHarness::DataAvailable()) {
        state.SkipWithError("the stand-in data set is missing");
        return;
    }
    const auto id = static_cast<int32_t>(state.range(0));
    state.SetLabel(test_support::FighterName(id));
    test_support::MatchSetup setup = {
        kModeVersusComputer,
        1,
        3,
        {test_support::MatchPlayerKind::kOwnComputer, test_support::MatchPlayerKind::kOwnComputer}};
    setup.characterIds[0] = id;
    setup.characterIds[1] = id;
    const std::vector<uint16_t> cards = test_support::SpellCardsOf(id);
    for (std::deque<uint16_t>& deck : setup.decks)
        for (size_t i = 0; i < std::min<size_t>(cards.size(), 5); ++i)
            deck.insert(deck.end(), 4, cards[i]);
    constexpr uint32_t kMostTicks = 60000;
    uint64_t steadyFrames = 0;
    uint64_t steadyAllocations = 0;
    uint64_t allocatingFrames = 0;
    size_t objectMost = 0;
    for (auto _ : state) {
        test_support::MatchRun run(setup, kMostTicks);
        for (uint32_t tick = 0; tick < kMostTicks && !run.Ended(); ++tick) {
            const bool steady = tick > 300 && run.Harness().Manager()->state == kBattleFight;
            const uint64_t before = AllocationCount();
            run.Tick();
            const uint64_t allocations = AllocationCount() - before;
            if (steady) {
                ++steadyFrames;
                steadyAllocations += allocations;
                allocatingFrames += allocations > 0 ? 1 : 0;
            }
            objectMost = std::max(objectMost, LiveObjectsAndEffects(run.Harness()));
        }
    }
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["steady_allocs"] = static_cast<double>(steadyAllocations);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["objects_max"] = static_cast<double>(objectMost);
}
BENCHMARK(BM_ComputerMirrorMatchAllocations)
    ->Apply(bench_support::OnEveryRegisteredFighter)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The busiest frame of a busy Vantor match, drawn again and again through the OpenGL backend (on
// a machine without a GPU driver, Mesa's software rasteriser): the time from handing the frame
// over until the backend has drawn it. The budget is 4 ms of a 16 ms tick. Run it under a
// display (Xvfb) to measure what a player sees; without one it draws offscreen.
void BM_BusyVantorFrameDrawnOpenGl(benchmark::State& state) {
    if (!BattleHarness::DataAvailable()) {
        state.SkipWithError("the stand-in data set is missing");
        return;
    }
    const platform::gfx::CommandList busiest = BusiestRecordedFrame(20000);
    if (!TimeFrameDrawnOpenGl(state, busiest))
        return;
    const test_support::FrameCost cost = test_support::CostOf(busiest);
    state.counters["draws"] = static_cast<double>(cost.draws);
    state.counters["state_changes"] = static_cast<double>(cost.stateChanges);
    state.counters["screens"] = cost.screens;
    state.counters["commands"] = static_cast<double>(busiest.commands.size());
}
BENCHMARK(BM_BusyVantorFrameDrawnOpenGl)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace
