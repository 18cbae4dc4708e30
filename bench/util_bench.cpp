/*
 * Measures the shared random generator and the name hash, one call per iteration, with results
 * kept alive so the compiler cannot drop them.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/util/hash_name.h"
#include "engine/util/random.h"

static void BM_RandomU32(benchmark::State& state) {
    // Seeded outside the timed loop, so its cost is not measured.
    SeedRandom(1234);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomU32());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomU32);

static void BM_HashName(benchmark::State& state) {
    const std::string name = "data/character/vantor/stand/00000000.cv2";
    for (auto _ : state)
        benchmark::DoNotOptimize(HashName(name.data(), name.size()));
    // The path is 40 characters long, so 1000 iterations report 40000 bytes.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(name.size()));
}
BENCHMARK(BM_HashName);
