// How the cost of a frame grows with the shots on the screen: a fighter's shot is put on the
// screen 0, 25, 50, 100, 200 and 400 times a side in a mirror match (side 0's flying right from
// the right half, side 1's flying left from the left half, all above the fighters, so that none
// meets anything), then the ticks that follow are simulated under a clock (headless) and one of
// their frames is drawn again and again through the OpenGL backend (drawn). Beside the times:
// the live objects a side, the allocations a tick makes, and the drawn frame's draws, state
// changes, OpenGL calls and screens of pixels covered. A shot enters the table by its fighter's
// folder name, its object action and the parameters it is made with.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "battle/battle_manager_base.h"
#include "bench/allocation_counter.h"
#include "bench/opengl_frame_timer.h"
#include "bench/spell_card_mirror.h"
#include "fighter/character.h"
#include "fighter/character_object_manager.h"
#include "support/battle_harness.h"
#include "support/recorded_frame.h"
#include "support/roster.h"

namespace {

struct ShotForm {
    const char* fighter;  // folder name
    int16_t action;
    std::array<float, 3> params;
};

// Vantor's straight shot: a body and an additive trail, flying from rest and gaining speed.
constexpr ShotForm kShots[] = {
    {"vantor", 800, {0.0f, 0.0f, 0.0f}},
};

constexpr int kShotsPerRow = 20;
constexpr int kMeasuredTicks = 30;
// The frame drawn: once the trails have grown.
constexpr int kDrawnTick = 20;

int32_t FighterIdOf(const char* folder) {
    for (const int32_t id : test_support::RegisteredFighterIds())
        if (test_support::FighterName(id) == folder)
            return id;
    return -1;
}

// A mirror match of the shot's fighter in the fight, `perSide` shots a side put on the screen.
bool FillTheScreen(BattleHarness& harness, const ShotForm& form, int perSide) {
    const int32_t id = FighterIdOf(form.fighter);
    if (id < 0 || !bench_support::BeginFight(harness, {id, id}))
        return false;
    for (int side = 0; side < 2; ++side) {
        Character& fighter = harness.Fighter(side);
        if (!fighter.objects)
            return false;
        const int8_t away = side == 0 ? 1 : -1;
        for (int shot = 0; shot < perSide; ++shot) {
            const float column = static_cast<float>(shot % kShotsPerRow) * 14.0f;
            const float x = side == 0 ? 660.0f + column : 620.0f - column;
            const float y = 150.0f + static_cast<float>(shot / kShotsPerRow) * 12.0f;
            fighter.objects->CreateObject(nullptr, &fighter, form.action, x, y, away, 1, form.params.data(),
                                          static_cast<int32_t>(form.params.size()));
        }
    }
    return true;
}

double LiveObjectsASide(BattleHarness& harness) {
    size_t live = 0;
    for (int side = 0; side < 2; ++side)
        live += harness.Fighter(side).objects->ObjectCount();
    return static_cast<double>(live) / 2.0;
}

void OnEveryShotCount(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"shot", "per_side"});
    for (int64_t shot = 0; shot < static_cast<int64_t>(std::size(kShots)); ++shot)
        for (const int64_t perSide : {0, 25, 50, 100, 200, 400})
            benchmark->Args({shot, perSide});
}

// The shot of the run (its label set), or null with the run skipped without the data set.
const ShotForm* ShotOfTheRun(benchmark::State& state) {
    if (!BattleHarness::DataAvailable()) {
        state.SkipWithError("the stand-in data set is missing");
        return nullptr;
    }
    const ShotForm& form = kShots[state.range(0)];
    state.SetLabel(form.fighter);
    return &form;
}

// The ticks after the shots were put on the screen, each best of the repetitions; the mean and the
// slowest of those, the allocations a tick makes and the live objects a side.
void BM_ShotGrowthHeadless(benchmark::State& state) {
    const ShotForm* form = ShotOfTheRun(state);
    if (form == nullptr)
        return;
    const auto perSide = static_cast<int>(state.range(1));
    std::vector<double> best(kMeasuredTicks, std::numeric_limits<double>::infinity());
    uint64_t ticks = 0;
    uint64_t allocations = 0;
    double live = 0.0;
    for (auto _ : state) {
        BattleHarness harness;
        if (!FillTheScreen(harness, *form, perSide)) {
            state.SkipWithError("the shot's fighter did not reach the fight");
            return;
        }
        double spent = 0.0;
        for (double& tickBest : best) {
            const uint64_t allocationsBefore = AllocationCount();
            const double start = bench_support::ThreadMicroseconds();
            harness.Tick();
            const double us = bench_support::ThreadMicroseconds() - start;
            allocations += AllocationCount() - allocationsBefore;
            tickBest = std::min(tickBest, us);
            spent += us;
            live += LiveObjectsASide(harness);
            ++ticks;
        }
        state.SetIterationTime(spent / 1e6);
    }
    double sum = 0.0;
    for (const double us : best)
        sum += us;
    const auto measured = static_cast<double>(std::max<uint64_t>(ticks, 1));
    state.counters["us_per_tick"] = sum / static_cast<double>(best.size());
    state.counters["slowest_tick_us"] = *std::max_element(best.begin(), best.end());
    state.counters["allocs_per_tick"] = static_cast<double>(allocations) / measured;
    state.counters["live_per_side"] = live / measured;
}
BENCHMARK(BM_ShotGrowthHeadless)
    ->Apply(OnEveryShotCount)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

void BM_ShotGrowthDrawnOpenGl(benchmark::State& state) {
    const ShotForm* form = ShotOfTheRun(state);
    if (form == nullptr)
        return;
    const auto perSide = static_cast<int>(state.range(1));
    platform::gfx::CommandList frame;
    double live = 0.0;
    {
        BattleHarness harness;
        if (!FillTheScreen(harness, *form, perSide)) {
            state.SkipWithError("the shot's fighter did not reach the fight");
            return;
        }
        for (int tick = 0; tick < kDrawnTick; ++tick)
            harness.Tick();
        frame = test_support::DrawBattleFrame(harness);
        harness.Graphics().Forget();
        live = LiveObjectsASide(harness);
    }
    const test_support::FrameCost cost = test_support::CostOf(frame);
    if (!TimeFrameDrawnOpenGl(state, frame))
        return;
    state.counters["draws"] = static_cast<double>(cost.draws);
    state.counters["state_changes"] = static_cast<double>(cost.stateChanges);
    state.counters["screens"] = cost.screens;
    state.counters["live_per_side"] = live;
}
BENCHMARK(BM_ShotGrowthDrawnOpenGl)
    ->Apply(OnEveryShotCount)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

}  // namespace
