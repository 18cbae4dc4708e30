#pragma once

// A mirror match in which both sides play one spell card of their class, on the ground or in the
// air: what the worst-frame benchmarks scan every card of every registered fighter with; and a
// match of two classes in which each side plays a card of its own.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "fighter/character_factory.h"
#include "support/battle_harness.h"
#include "support/roster_cards.h"

namespace bench_support {

// Ticks followed after both sides pressed the card.
constexpr int kTicksAfterTheCard = 360;

// A spell card as a side plays it: on the ground, or in the air from a fall.
struct PlayedCard {
    uint16_t card = 0;
    bool air = false;
};

// Begins a mirror match of the class in `harness` and lets both sides press `card` (in the air:
// from a fall). False when the match never reached the fight.
bool StartCardInMirror(BattleHarness& harness, CharacterMaker make, uint16_t card, bool air);
// Begins a match of the registered classes `ids` (side 0, side 1) and plays it into the fight, the
// fighters standing apart at x 480 and 800. False when the match never reached the fight.
bool BeginFight(BattleHarness& harness, const std::array<int32_t, 2>& ids);
// BeginFight, then each side presses its card.
bool StartCardsCrossed(BattleHarness& harness, const std::array<int32_t, 2>& ids,
                       const std::array<PlayedCard, 2>& cards);

// The processor time this thread has used: a tick's cost without the time the machine gave to
// others meanwhile (the game runs its ticks on one thread).
double ThreadMicroseconds();

// Gives the benchmark one run per registered fighter class, its id the argument.
void OnEveryRegisteredFighter(benchmark::internal::Benchmark* benchmark);

}  // namespace bench_support
