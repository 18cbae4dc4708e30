/*
 * Measures two costs of the effect system: parsing a pattern file from memory, and running one
 * frame of a full effect pool. Both benchmarks start from the same generated pattern, turned into
 * bytes by the pattern writer. The parse benchmark reads those bytes directly, while the pool
 * benchmark first puts them in a temporary file, because the pool loads its pattern by path.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/effect/effect_manager.h"
#include "engine/effect/effect_pattern_file.h"
#include "tools/datakit/format/effect_pattern_writer.h"

namespace {

// Three hundred actions of two sequences of four frames, as large as the battle's effect file.
EffectPatternFile BattleSizedPattern() {
    EffectPatternFile file;
    file.textureNames = {"effect.cv2"};
    for (int32_t id = 1; id <= 300; ++id) {
        for (int32_t part = 0; part < 2; ++part) {
            EffectPatternEntry entry;
            // Only the first entry of a pair carries the id; the second is marked as its
            // continuation, so 300 ids make 600 entries.
            entry.id = part == 0 ? id : kContinuationEntry;
            entry.loop = static_cast<uint8_t>(part);
            for (int16_t i = 0; i < 4; ++i) {
                FrameData& frame = entry.frames.emplace_back();
                frame.duration = 2;
                frame.rectWidth = 64;
                frame.rectHeight = 64;
                frame.offsetX = 32;
                frame.offsetY = 32;
                // Four frames take the kinds 0, 1, 2, 0, and only a frame whose kind is
                // kRenderWithBlock gets a render state allocated.
                frame.renderKind = static_cast<uint8_t>(i % 3);
                if (frame.renderKind == kRenderWithBlock)
                    frame.renderState = std::make_unique<FrameRenderState>();
            }
            file.entries.push_back(std::move(entry));
        }
    }
    return file;
}

class SparkEffect : public EffectObjectBase {
public:
    void Update() override {
        x += vx;
        if (StepAnimation())
            alive = 0;
    }
};

}  // namespace

static void BM_ParseEffectPattern(benchmark::State& state) {
    const std::vector<uint8_t> bytes = WriteEffectPatternFile(BattleSizedPattern());
    for (auto _ : state) {
        EffectPatternFile file;
        benchmark::DoNotOptimize(ParseEffectPatternFile(bytes.data(), bytes.size(), file));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseEffectPattern);

// One battle frame of a pool holding 256 effects: every update and the two draw passes; effects
// that end are replaced, as a busy fight keeps spawning sparks.
static void BM_EffectPoolFrame(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "skyvault_bench_effect.pat").string();
    const std::vector<uint8_t> bytes = WriteEffectPatternFile(BattleSizedPattern());
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    // Closing flushes the buffered bytes, so LoadPattern reads the complete file.
    std::fclose(out);

    CEffectManager<SparkEffect> pool;
    pool.LoadPattern(path.c_str(), 256);
    std::remove(path.c_str());
    int32_t nextId = 1;
    for (auto _ : state) {
        // The refill is inside the timed loop, so creation counts towards the frame, and the first
        // iteration fills the whole pool.
        while (pool.LiveObjects().size() < 256) {
            pool.Create(nextId, 640.0f, 100.0f, nextId % 2 == 0 ? 1 : -1, nextId % 2 == 0 ? 1 : -1, nullptr);
            // Ids stay within the pattern's 1 to 300: 299 gives 300, and 300 gives 300 % 300 + 1 =
            // 1.
            nextId = nextId % 300 + 1;
        }
        pool.Update();
        pool.Draw(-1);
        pool.Draw(1);
    }
    state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_EffectPoolFrame);
