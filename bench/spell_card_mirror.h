#pragma once

// A mirror match in which both sides play one spell card of their class, on the ground or in the
// air: what the worst-frame benchmarks scan every card of every registered fighter with.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "fighter/character_factory.h"
#include "support/battle_harness.h"

namespace bench_support {

// Ticks followed after both sides pressed the card.
constexpr int kTicksAfterTheCard = 360;

// The spell cards of the class (skills left out), in the card table's order; empty when the class
// or its cards cannot be loaded.
std::vector<uint16_t> SpellCardsOf(int32_t id);
// The class's maker; null when none is registered under the id.
CharacterMaker MakerOf(int32_t id);

// Begins a mirror match of the class in `harness` and lets both sides press `card` (in the air:
// from a fall). False when the match never reached the fight.
bool StartCardInMirror(BattleHarness& harness, CharacterMaker make, uint16_t card, bool air);

// The processor time this thread has used: a tick's cost without the time the machine gave to
// others meanwhile (the game runs its ticks on one thread).
double ThreadMicroseconds();

// Gives the benchmark one run per registered fighter class, its id the argument.
void OnEveryRegisteredFighter(benchmark::internal::Benchmark* benchmark);

}  // namespace bench_support
