#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "battle/battle_manager_base.h"
#include "engine/gfx/graphics_device.h"
#include "engine/gfx/renderer.h"
#include "frontend/system/match_settings.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace {

constexpr double kFramesPerSecondOfPlay = 62.5;

// Battle frames of whole matches between two test fighters under computer players A and B, as the
// game runs them (battle manager, hit resolution, HUD, effects, weather); a match that ends is
// followed by the next seed's (its set-up is not timed). The manager records the replay, as in a
// recorded match. With `draw`, every frame is also drawn
// on the recording backend and presented, as the game's render step does.
void RunBattleFrames(benchmark::State& state, bool draw) {
    if (!BattleHarness::DataAvailable()) {
        state.SkipWithError("the stand-in data set is missing");
        return;
    }
    uint32_t seed = 1;
    const auto begin = [&seed] {
        const test_support::MatchSetup setup = {
            kModeVersusComputer,
            seed++,
            3,
            {test_support::MatchPlayerKind::kComputerA, test_support::MatchPlayerKind::kComputerB}};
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

void BM_BattleFramesHeadless(benchmark::State& state) {
    RunBattleFrames(state, false);
}
BENCHMARK(BM_BattleFramesHeadless)->Unit(benchmark::kMicrosecond)->MinTime(3.0)->UseRealTime();

void BM_BattleFramesDrawnRecording(benchmark::State& state) {
    RunBattleFrames(state, true);
}
BENCHMARK(BM_BattleFramesDrawnRecording)->Unit(benchmark::kMicrosecond)->MinTime(3.0)->UseRealTime();

}  // namespace
