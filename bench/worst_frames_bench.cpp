// The busiest frames real matches make, found rather than chosen: every spell card of every
// registered fighter is played by both sides of a mirror match, on the ground and in the air, and
// each of the frames that follow is drawn on the recording backend and simulated under a clock.
// Per fighter the frame that covers the most pixels is drawn again and again through the OpenGL
// backend (on a machine without a GPU driver, Mesa's software rasteriser; under Xvfb what a player
// sees, offscreen without a display); beside its time the benchmark reports the card it came from,
// its draws, the state changes between them, the OpenGL calls that draw it, the screens of pixels
// its triangles cover, the slowest simulated tick of the fighter's cards (of those that allocate
// nothing: one that does is loading) and the allocations a tick of a card makes. Then the
// heaviest cards are crossed: each of the fighters whose worst frames cover the most pixels plays
// the card of that frame against each other's, and the heaviest frame of those matches is drawn
// the same way. A new fighter enters by being registered. The budgets: a frame drawn in 4 ms, a
// tick simulated in 10 us, no allocation in a tick.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "bench/allocation_counter.h"
#include "bench/opengl_frame_timer.h"
#include "bench/spell_card_mirror.h"
#include "support/battle_harness.h"
#include "support/recorded_frame.h"
#include "support/roster.h"

namespace {

using bench_support::PlayedCard;
using platform::gfx::CommandList;
using test_support::FrameCost;

// The fighters whose worst frames cover the most pixels, whose cards are crossed pairwise.
constexpr size_t kCrossedFighters = 6;

struct WorstFrame {
    CommandList frame;
    FrameCost cost;
    std::array<PlayedCard, 2> cards;
    double slowestTickUs = 0.0;
    uint16_t slowestTickCard = 0;
    uint64_t ticks = 0;
    uint64_t allocations = 0;
    int cardsPlayed = 0;

    double AllocationsPerTick() const {
        return ticks > 0 ? static_cast<double>(allocations) / static_cast<double>(ticks) : 0.0;
    }
};

// The frames that follow the cards pressed in `harness`, each simulated and drawn; the frame that
// covers the most pixels, the slowest tick and the allocations go into `worst`.
void FollowTheCards(BattleHarness& harness, const std::array<PlayedCard, 2>& cards, WorstFrame& worst) {
    for (int tick = 0; tick < bench_support::kTicksAfterTheCard; ++tick) {
        const uint64_t allocationsBefore = AllocationCount();
        const double start = bench_support::ThreadMicroseconds();
        if (harness.Tick() != kBattleContinue)
            break;
        const double us = bench_support::ThreadMicroseconds() - start;
        const uint64_t allocated = AllocationCount() - allocationsBefore;
        worst.allocations += allocated;
        ++worst.ticks;
        // A tick that allocates is loading something (the card's picture, a sound): its time is
        // the loader's, not the simulation's.
        if (allocated == 0 && us > worst.slowestTickUs) {
            worst.slowestTickUs = us;
            worst.slowestTickCard = cards[0].card;
        }
        const CommandList& drawn = test_support::DrawBattleFrame(harness);
        const FrameCost cost = test_support::CostOf(drawn);
        if (cost.screens > worst.cost.screens) {
            worst.cost = cost;
            worst.frame = drawn;
            worst.cards = cards;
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
    const CharacterMaker make = test_support::MakerOf(id);
    for (const uint16_t card : test_support::SpellCardsOf(id)) {
        ++worst.cardsPlayed;
        for (const bool air : {false, true}) {
            BattleHarness harness;
            if (bench_support::StartCardInMirror(harness, make, card, air))
                FollowTheCards(harness, {PlayedCard{card, air}, PlayedCard{card, air}}, worst);
        }
    }
    return worst;
}

struct CrossPair {
    std::array<int32_t, 2> ids{};
    WorstFrame worst;
};

// Every registered class scanned, then the heaviest card of each of the kCrossedFighters heaviest
// classes played against the heaviest card of each other of them; made once.
const CrossPair& HeaviestCrossPair() {
    static CrossPair heaviest;
    static bool made = false;
    if (made)
        return heaviest;
    made = true;
    std::vector<int32_t> ids;
    for (const int32_t id : test_support::RegisteredFighterIds())
        if (!ScanClass(id).frame.commands.empty())
            ids.push_back(id);
    std::stable_sort(ids.begin(), ids.end(),
                     [](int32_t a, int32_t b) { return ScanClass(a).cost.screens > ScanClass(b).cost.screens; });
    ids.resize(std::min(ids.size(), kCrossedFighters));
    for (size_t a = 0; a < ids.size(); ++a) {
        for (size_t b = a + 1; b < ids.size(); ++b) {
            const std::array<int32_t, 2> pair = {ids[a], ids[b]};
            const std::array<PlayedCard, 2> cards = {ScanClass(pair[0]).cards[0], ScanClass(pair[1]).cards[0]};
            BattleHarness harness;
            if (!bench_support::StartCardsCrossed(harness, pair, cards))
                continue;
            const double before = heaviest.worst.cost.screens;
            FollowTheCards(harness, cards, heaviest.worst);
            ++heaviest.worst.cardsPlayed;
            if (heaviest.worst.cost.screens > before)
                heaviest.ids = pair;
        }
    }
    return heaviest;
}

void ReportFrame(benchmark::State& state, const WorstFrame& worst) {
    state.counters["card"] = worst.cards[0].card;
    state.counters["air"] = worst.cards[0].air ? 1 : 0;
    state.counters["draws"] = static_cast<double>(worst.cost.draws);
    state.counters["state_changes"] = static_cast<double>(worst.cost.stateChanges);
    state.counters["screens"] = worst.cost.screens;
    state.counters["slowest_tick_us"] = worst.slowestTickUs;
    state.counters["slowest_tick_card"] = worst.slowestTickCard;
    state.counters["allocs_per_tick"] = worst.AllocationsPerTick();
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
    ReportFrame(state, worst);
    state.counters["cards"] = worst.cardsPlayed;
}
BENCHMARK(BM_WorstSpellCardFrameDrawnOpenGl)
    ->Apply(bench_support::OnEveryRegisteredFighter)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

// The heaviest frame of the crossed heaviest cards; card/air are side 0's, card1/air1 side 1's.
void BM_HeaviestCrossPairFrameDrawnOpenGl(benchmark::State& state) {
    if (!BattleHarness::DataAvailable()) {
        state.SkipWithError("the stand-in data set is missing");
        return;
    }
    const CrossPair& pair = HeaviestCrossPair();
    if (pair.worst.frame.commands.empty()) {
        state.SkipWithError("no pair of heavy cards drew a frame");
        return;
    }
    state.SetLabel(test_support::FighterName(pair.ids[0]) + "_vs_" + test_support::FighterName(pair.ids[1]));
    if (!TimeFrameDrawnOpenGl(state, pair.worst.frame))
        return;
    ReportFrame(state, pair.worst);
    state.counters["card1"] = pair.worst.cards[1].card;
    state.counters["air1"] = pair.worst.cards[1].air ? 1 : 0;
    state.counters["pairs"] = pair.worst.cardsPlayed;
}
BENCHMARK(BM_HeaviestCrossPairFrameDrawnOpenGl)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace
