// The simulation of the busiest frames, without drawing: every spell card of a registered fighter
// is played by both sides of a mirror match, on the ground and in the air, and each tick that
// follows is timed in the thread's processor time. The cards are played twice; each tick counts
// with the faster of its two plays (the machine's other work only ever adds time, and the first
// play also pays for touching memory for the first time), and the busiest tick is the slowest of
// those (of the ticks that allocate nothing: one that does is loading). A single sample of
// thousands can be the one a stray interrupt landed on, so the slowest few are each played again
// from the card's start and timed alone, and the busiest tick is the slowest of those. Beside
// it: the card, height and tick it came from, the slowest single sample, the mean tick, the
// allocations a tick makes and the ticks that allocate, and the most ribbon trails one fighter held
// at once (its pool makes 128 ahead). The budgets: a tick simulated
// in 10 us, no allocation in a tick. For instruction counts that a loaded machine does not
// disturb, run it under callgrind with --toggle-collect='*ReplaySlowTick*' (only the slowest ticks
// played again, each of them five times) or --toggle-collect='*TickAfterTheCard*' (every tick);
// valgrind reads a build with DWARF 5 debug information once it is stripped of it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "battle/battle_manager_base.h"
#include "bench/allocation_counter.h"
#include "bench/spell_card_mirror.h"
#include "fighter/character.h"
#include "fighter/character_object_manager.h"
#include "support/battle_harness.h"
#include "support/roster.h"

namespace {

struct TickTotals {
    double microseconds = 0.0;
    uint64_t ticks = 0;
    uint64_t allocations = 0;
    uint64_t allocatingTicks = 0;
    size_t mostTrails = 0;  // the most ribbon trails one fighter held at once
};

// One tick after the card; out of line so that callgrind can count it alone
// (--toggle-collect='*TickAfterTheCard*').
[[gnu::noinline]] int32_t TickAfterTheCard(BattleHarness& harness) {
    return harness.Tick();
}

// A slow tick played again alone; out of line for callgrind (--toggle-collect='*ReplaySlowTick*').
[[gnu::noinline]] int32_t ReplaySlowTick(BattleHarness& harness) {
    return harness.Tick();
}

// The slowest ticks of a fighter's scan that are played again, and how often each.
constexpr size_t kReplayedCandidates = 5;
constexpr int kReplays = 5;

// Where the busiest tick was found: the card, its height and the tick after the card.
struct TickPlace {
    uint16_t card = 0;
    bool air = false;
    int tick = 0;
};

// Plays `place`'s card from its start up to its tick, `times` times over, and times that tick
// alone each time; the fastest. Infinity when the card does not reach the tick.
double ReplayedTickMicroseconds(CharacterMaker make, const TickPlace& place, int times) {
    double fastest = std::numeric_limits<double>::infinity();
    for (int play = 0; play < times; ++play) {
        BattleHarness harness;
        if (!bench_support::StartCardInMirror(harness, make, place.card, place.air))
            break;
        for (int tick = 0; tick < place.tick; ++tick)
            if (TickAfterTheCard(harness) != kBattleContinue)
                return fastest;
        const double start = bench_support::ThreadMicroseconds();
        ReplaySlowTick(harness);
        fastest = std::min(fastest, bench_support::ThreadMicroseconds() - start);
    }
    return fastest;
}

// Plays `card` in the mirror; the time of tick t goes into best[t] when faster than what it holds.
void PlayCardTicks(CharacterMaker make, uint16_t card, bool air, std::vector<double>& best, TickTotals& totals) {
    BattleHarness harness;
    if (!bench_support::StartCardInMirror(harness, make, card, air))
        return;
    best.resize(bench_support::kTicksAfterTheCard, std::numeric_limits<double>::infinity());
    for (size_t tick = 0; tick < best.size(); ++tick) {
        const uint64_t allocationsBefore = AllocationCount();
        const double start = bench_support::ThreadMicroseconds();
        const int32_t result = TickAfterTheCard(harness);
        const double us = bench_support::ThreadMicroseconds() - start;
        const uint64_t allocated = AllocationCount() - allocationsBefore;
        if (result != kBattleContinue)
            break;
        // A tick that allocates is loading something (the card's picture, a sound): its time is
        // the loader's, not the simulation's.
        if (allocated == 0)
            best[tick] = std::min(best[tick], us);
        totals.microseconds += us;
        ++totals.ticks;
        totals.allocations += allocated;
        totals.allocatingTicks += allocated > 0 ? 1 : 0;
    }
    for (int side = 0; side < 2; ++side)
        if (harness.Fighter(side).objects)
            totals.mostTrails = std::max(totals.mostTrails, harness.Fighter(side).objects->MostTrailsLent());
}

void BM_SpellCardTicksHeadless(benchmark::State& state) {
    if (!BattleHarness::DataAvailable()) {
        state.SkipWithError("the stand-in data set is missing");
        return;
    }
    const auto id = static_cast<int32_t>(state.range(0));
    state.SetLabel(test_support::FighterName(id));
    const CharacterMaker make = test_support::MakerOf(id);
    const std::vector<uint16_t> cards = test_support::SpellCardsOf(id);
    if (make == nullptr || cards.empty()) {
        state.SkipWithError("the class has no spell card to play");
        return;
    }
    // One list of best tick times per card and height.
    std::vector<std::vector<double>> best(cards.size() * 2);
    TickTotals totals;
    for (auto _ : state) {
        const TickTotals before = totals;
        for (size_t c = 0; c < cards.size(); ++c)
            for (const bool air : {false, true})
                PlayCardTicks(make, cards[c], air, best[c * 2 + (air ? 1 : 0)], totals);
        state.SetIterationTime((totals.microseconds - before.microseconds) / 1e6);
    }
    // The slowest ticks of the scan, each played again alone: a single sample can be one a stray
    // interrupt landed on, so the busiest is the slowest of those played again.
    std::vector<std::pair<double, TickPlace>> slowest;
    for (size_t run = 0; run < best.size(); ++run)
        for (size_t tick = 0; tick < best[run].size(); ++tick)
            if (best[run][tick] != std::numeric_limits<double>::infinity())
                slowest.push_back({best[run][tick], {cards[run / 2], run % 2 == 1, static_cast<int>(tick)}});
    const size_t candidates = std::min(slowest.size(), kReplayedCandidates);
    std::partial_sort(slowest.begin(), slowest.begin() + static_cast<std::ptrdiff_t>(candidates), slowest.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    double busiest = 0.0;
    TickPlace busiestPlace;
    for (size_t c = 0; c < candidates; ++c) {
        const double replayed = ReplayedTickMicroseconds(make, slowest[c].second, kReplays);
        if (std::isfinite(replayed) && replayed > busiest) {
            busiest = replayed;
            busiestPlace = slowest[c].second;
        }
    }
    const auto ticks = static_cast<double>(std::max<uint64_t>(totals.ticks, 1));
    state.counters["us_per_tick"] = totals.microseconds / ticks;
    state.counters["slowest_sample_us"] = candidates > 0 ? slowest[0].first : 0.0;
    state.counters["busiest_tick_us"] = busiest;
    state.counters["busiest_card"] = busiestPlace.card;
    state.counters["busiest_air"] = busiestPlace.air ? 1 : 0;
    state.counters["busiest_tick"] = busiestPlace.tick;
    state.counters["allocs_per_tick"] = static_cast<double>(totals.allocations) / ticks;
    state.counters["allocating_ticks"] =
        static_cast<double>(totals.allocatingTicks) / static_cast<double>(state.iterations());
    state.counters["ticks"] = static_cast<double>(totals.ticks) / static_cast<double>(state.iterations());
    state.counters["cards"] = static_cast<double>(cards.size());
    state.counters["most_trails"] = static_cast<double>(totals.mostTrails);
}
BENCHMARK(BM_SpellCardTicksHeadless)
    ->Apply(bench_support::OnEveryRegisteredFighter)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseManualTime();

}  // namespace
