#include <benchmark/benchmark.h>

#include <vector>

#include "engine/gfx/text_renderer.h"

// One line of a menu or card name into a 512 x 32 text texture, as the loaders make them.
static void BM_DrawTextLine(benchmark::State& state) {
    FontDesc font;
    font.size = 24;
    font.topRed = font.topGreen = font.topBlue = 255;
    font.bottomRed = 160;
    font.bottomGreen = 160;
    font.bottomBlue = 255;
    font.outline = static_cast<uint8_t>(state.range(0));
    font.topMargin = 4;
    CTextRenderer renderer;
    renderer.SetFont(font);
    std::vector<uint32_t> pixels(512 * 32);
    renderer.SetTarget(pixels.data(), 512 * 4, 512, 32);
    for (auto _ : state) {
        uint32_t width = 0;
        renderer.DrawText("符卡「天空之剑」<color ff8080>Skyvault</color> 第一章", &width, nullptr);
        benchmark::DoNotOptimize(width);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawTextLine)->Arg(0)->Arg(1);
