// DrawText over arbitrary bytes (mark-up, broken tags, invalid UTF-8) with the system's fonts on a
// small target. Rows are padded with canary pixels, so a write past a row's end is caught even
// where it stays inside the allocation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/gfx/text_renderer.h"

namespace {

constexpr int32_t kWidth = 48;
constexpr int32_t kHeight = 40;
constexpr int32_t kPitch = kWidth + 2;
constexpr uint32_t kCanary = 0xA5C3E1F7u;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    FontDesc font;
    font.size = 6 + data[0] % 40;
    font.topRed = font.topGreen = font.topBlue = 255;
    font.bottomRed = static_cast<uint8_t>(data[1] & 0x80 ? 255 : 40);
    font.italic = data[1] & 1;
    font.outline = (data[1] >> 1) & 1;
    font.wrap = (data[1] >> 2) & 1;
    font.weight = (data[1] & 8) ? 700 : 400;
    font.leftMargin = static_cast<int8_t>(data[2]) / 4;
    font.topMargin = static_cast<int8_t>(data[3]) / 4;
    font.characterSpacing = static_cast<int8_t>(data[2] ^ data[3]) / 16;
    font.lineSpacing = static_cast<int8_t>(data[3] ^ data[0]) / 16;
    const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);

    std::vector<uint32_t> pixels(static_cast<size_t>(kPitch) * kHeight, 0);
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = kWidth; x < kPitch; ++x)
            pixels[static_cast<size_t>(y * kPitch + x)] = kCanary;

    CTextRenderer renderer;
    renderer.SetFont(font);
    renderer.SetTarget(pixels.data(), kPitch * 4, kWidth, kHeight);
    uint32_t width = 0;
    uint32_t height = 0;
    renderer.DrawText(text.c_str(), &width, &height);

    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = kWidth; x < kPitch; ++x)
            if (pixels[static_cast<size_t>(y * kPitch + x)] != kCanary)
                std::abort();
    if (width > static_cast<uint32_t>(kWidth) || height > static_cast<uint32_t>(kHeight))
        std::abort();
    return 0;
}
