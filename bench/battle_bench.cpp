#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/gfx/graphics_device.h"
#include "engine/gfx/renderer.h"
#include "fighter/character_factory.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace {

constexpr double kFramesPerSecondOfPlay = 62.5;

// Battle frames of whole matches between two test fighters under computer players A and B, as the
// game runs them (battle manager, hit resolution, HUD, effects, weather); a match that ends is
// followed by the next seed's (its set-up is not timed). The manager records the replay, as in a
// recorded match. With `draw`, every frame is also drawn
// on the recording backend and presented, as the game's render step does.
void RunBattleFrames(benchmark::State& state, bool draw, test_support::MatchSetup base) {
    if (!BattleHarness::DataAvailable()) {
        state.SkipWithError("the stand-in data set is missing");
        return;
    }
    uint32_t seed = 1;
    const auto begin = [&seed, &base] {
        test_support::MatchSetup setup = base;
        setup.seed = seed++;
        return std::make_unique<test_support::MatchRun>(setup, 0);
    };
    auto run = begin();
    using Clock = std::chrono::steady_clock;
    Clock::duration setUp{};
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        run->Tick();
        if (run->Ended()) {
            state.PauseTiming();
            const Clock::time_point pausedAt = Clock::now();
            run.reset();
            run = begin();
            setUp += Clock::now() - pausedAt;
            state.ResumeTiming();
            continue;
        }
        if (!draw)
            continue;
        while (!CRendererInstance.BeginScene())
            std::this_thread::yield();
        run->Harness().Manager()->Draw();
        CRendererInstance.EndScene();
        CRendererInstance.SetFramePending(true);
        while (!CRendererInstance.Present())
            std::this_thread::yield();
        // Each match's harness brings its own recording device.
        while (GraphicsDevice::Device()->GetBackend().IsBusy())
            std::this_thread::yield();
        run->Harness().Graphics().Forget();
    }
    // Wall-clock figures, the set-up of the next matches left out.
    const double seconds = std::chrono::duration<double>(Clock::now() - start - setUp).count();
    const double framesPerSecond = static_cast<double>(state.iterations()) / seconds;
    state.counters["frames_per_s"] = framesPerSecond;
    // How many times faster than the game plays (62.5 frames a second); the headless target is 100.
    state.counters["x_real_time"] = framesPerSecond / kFramesPerSecondOfPlay;
    state.counters["matches"] = static_cast<double>(seed - 1);
}

// Two test fighters under computer players A and B.
const test_support::MatchSetup kTestFighters = {
    kModeVersusComputer, 0, 3, {test_support::MatchPlayerKind::kComputerA, test_support::MatchPlayerKind::kComputerB}};

void BM_BattleFramesHeadless(benchmark::State& state) {
    RunBattleFrames(state, false, kTestFighters);
}
BENCHMARK(BM_BattleFramesHeadless)->Unit(benchmark::kMicrosecond)->MinTime(3.0)->UseRealTime();

void BM_BattleFramesDrawnRecording(benchmark::State& state) {
    RunBattleFrames(state, true, kTestFighters);
}
BENCHMARK(BM_BattleFramesDrawnRecording)->Unit(benchmark::kMicrosecond)->MinTime(3.0)->UseRealTime();

// Every pair of registered fighter classes (each unordered pair once, mirrors included), each under
// its own computer player, headless: the target is 100 times real time for every pair. A new
// fighter joins by being registered; one pair alone runs with
//   build/bench/skyvault_bench --benchmark_filter='BM_RosterPairHeadless/vantor_vs_vantor'
const bool kRosterPairsRegistered = [] {
    BuildIdMaps();
    std::vector<int32_t> ids;
    for (const CharacterClass& entry : BuiltCharacterClasses())
        if (entry.make != nullptr)
            ids.push_back(entry.id);
    std::sort(ids.begin(), ids.end());
    for (int32_t left : ids)
        for (int32_t right : ids) {
            if (right < left)
                continue;
            test_support::MatchSetup setup = {
                kModeVersusComputer,
                0,
                3,
                {test_support::MatchPlayerKind::kOwnComputer, test_support::MatchPlayerKind::kOwnComputer}};
            setup.characterIds[0] = left;
            setup.characterIds[1] = right;
            const std::string name =
                std::string("BM_RosterPairHeadless/") + GetCharacterName(left) + "_vs_" + GetCharacterName(right);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [setup](benchmark::State& state) { RunBattleFrames(state, false, setup); })
                ->Unit(benchmark::kMicrosecond)
                ->MinTime(1.0)
                ->UseRealTime();
        }
    return true;
}();

}  // namespace
