// The busiest frames real matches make, found rather than chosen: every spell card of every
// registered fighter is played by both sides of a mirror match, on the ground and in the air, and
// each of the frames that follow is drawn on the recording backend and simulated under a clock.
// Per fighter the frame that covers the most pixels is drawn again and again through the OpenGL
// backend (on a machine without a GPU driver, Mesa's software rasteriser; under Xvfb what a player
// sees, offscreen without a display); beside its time the benchmark reports the card it came from,
// its draws, the state changes between them, the screens of pixels its triangles cover, the
// slowest simulated tick of the fighter's cards (of those that allocate nothing: one that does is
// loading) and the allocations a tick of a card makes. A new
// fighter enters by being registered. The budgets: a frame drawn in 4 ms, a tick simulated in
// 10 us, no allocation in a tick.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "battle/battle_manager_base.h"
#include "bench/allocation_counter.h"
#include "bench/opengl_frame_timer.h"
#include "bench/spell_card_mirror.h"
#include "engine/gfx/renderer.h"
#include "engine/input/input_types.h"
#include "fighter/character.h"
#include "platform/gfx/command_list.h"
#include "platform/gfx/gfx_types.h"
#include "platform/gfx/recording/recording_backend.h"
#include "support/battle_harness.h"
#include "support/roster.h"

namespace {

using platform::gfx::CommandList;
using platform::gfx::Op;

constexpr double kScreenPixels = 640.0 * 480.0;

// The pixels a strip's triangles cover, at most its bounding box inside the screen.
double CoveredPixels(const CommandList& frame, const platform::gfx::Command& draw) {
    const auto type = static_cast<platform::gfx::PrimitiveType>(draw.a);
    if (type != platform::gfx::PrimitiveType::TriangleStrip || draw.stride < 8)
        return 0.0;
    const uint32_t count = platform::gfx::VertexCount(type, draw.b);
    const uint8_t* bytes = frame.VerticesOf(draw);
    auto at = [&](uint32_t i) { return reinterpret_cast<const float*>(bytes + static_cast<size_t>(i) * draw.stride); };
    double triangles = 0.0;
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (uint32_t i = 0; i < count; ++i) {
        left = std::min(left, at(i)[0]);
        right = std::max(right, at(i)[0]);
        top = std::min(top, at(i)[1]);
        bottom = std::max(bottom, at(i)[1]);
        if (i >= 2) {
            const float* a = at(i - 2);
            const float* b = at(i - 1);
            const float* c = at(i);
            triangles += std::abs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) * 0.5;
        }
    }
    const double width = std::clamp(right, 0.0f, 640.0f) - std::clamp(left, 0.0f, 640.0f);
    const double height = std::clamp(bottom, 0.0f, 480.0f) - std::clamp(top, 0.0f, 480.0f);
    return std::min(triangles, width * height);
}

struct FrameCost {
    size_t draws = 0;
    size_t stateChanges = 0;
    double screens = 0.0;
};

FrameCost CostOf(const CommandList& frame) {
    FrameCost cost;
    double pixels = 0.0;
    for (const platform::gfx::Command& command : frame.commands) {
        if (command.op == Op::Draw) {
            ++cost.draws;
            pixels += CoveredPixels(frame, command);
        } else if (command.op != Op::Clear) {
            ++cost.stateChanges;
        }
    }
    cost.screens = pixels / kScreenPixels;
    return cost;
}

struct WorstFrame {
    CommandList frame;
    FrameCost cost;
    uint16_t card = 0;
    bool air = false;
    double slowestTickUs = 0.0;
    uint16_t slowestTickCard = 0;
    double allocationsPerTick = 0.0;
    int cardsPlayed = 0;
};

// Both sides of a mirror match of the class play `card` (in the air: from a fall), then the
// frames that follow are drawn; the worst is kept in `worst`.
void PlayCardInMirror(CharacterMaker make, uint16_t card, bool air, WorstFrame& worst, uint64_t& ticks,
                      uint64_t& allocations) {
    BattleHarness harness;
    if (!bench_support::StartCardInMirror(harness, make, card, air))
        return;
    for (int tick = 0; tick < bench_support::kTicksAfterTheCard; ++tick) {
        const uint64_t allocationsBefore = AllocationCount();
        const double start = bench_support::ThreadMicroseconds();
        if (harness.Tick() != kBattleContinue)
            break;
        const double us = bench_support::ThreadMicroseconds() - start;
        const uint64_t allocated = AllocationCount() - allocationsBefore;
        allocations += allocated;
        ++ticks;
        // A tick that allocates is loading something (the card's picture, a sound): its time is
        // the loader's, not the simulation's.
        if (allocated == 0 && us > worst.slowestTickUs) {
            worst.slowestTickUs = us;
            worst.slowestTickCard = card;
        }
        while (!CRendererInstance.BeginScene())
            std::this_thread::yield();
        harness.Manager()->Draw();
        CRendererInstance.EndScene();
        CRendererInstance.SetFramePending(true);
        while (!CRendererInstance.Present())
            std::this_thread::yield();
        const CommandList& drawn = harness.Graphics().Backend().LastFrame();
        const FrameCost cost = CostOf(drawn);
        if (cost.screens > worst.cost.screens) {
            worst.cost = cost;
            worst.frame = drawn;
            worst.card = card;
            worst.air = air;
        }
        harness.Graphics().Forget();
    }
}

// The scan of one class's spell cards, made once per class for the benchmark's repetitions.
const WorstFrame& ScanClass(int32_t id) {
    static std::map<int32_t, WorstFrame> scanned;
    const auto found = scanned.find(id);
    if (found != scanned.end())
        return found->second;
    WorstFrame& worst = scanned[id];
    const CharacterMaker make = bench_support::MakerOf(id);
    uint64_t ticks = 0;
    uint64_t allocations = 0;
    for (const uint16_t card : bench_support::SpellCardsOf(id)) {
        ++worst.cardsPlayed;
        for (const bool air : {false, true})
            PlayCardInMirror(make, card, air, worst, ticks, allocations);
    }
    worst.allocationsPerTick = ticks > 0 ? static_cast<double>(allocations) / static_cast<double>(ticks) : 0.0;
    return worst;
}

void BM_WorstSpellCardFrameDrawnOpenGl(benchmark::State& state) {
    if (!BattleHarness::DataAvailable()) {
        state.SkipWithError("the stand-in data set is missing");
        return;
    }
    const auto id = static_cast<int32_t>(state.range(0));
    state.SetLabel(test_support::FighterName(id));
    const WorstFrame& worst = ScanClass(id);
    if (worst.frame.commands.empty()) {
        state.SkipWithError("no spell card of the class drew a frame");
        return;
    }
    if (!TimeFrameDrawnOpenGl(state, worst.frame))
        return;
    state.counters["card"] = worst.card;
    state.counters["air"] = worst.air ? 1 : 0;
    state.counters["draws"] = static_cast<double>(worst.cost.draws);
    state.counters["state_changes"] = static_cast<double>(worst.cost.stateChanges);
    state.counters["screens"] = worst.cost.screens;
    state.counters["slowest_tick_us"] = worst.slowestTickUs;
    state.counters["slowest_tick_card"] = worst.slowestTickCard;
    state.counters["allocs_per_tick"] = worst.allocationsPerTick;
    state.counters["cards"] = worst.cardsPlayed;
}
BENCHMARK(BM_WorstSpellCardFrameDrawnOpenGl)
    ->Apply(bench_support::OnEveryRegisteredFighter)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

}  // namespace
