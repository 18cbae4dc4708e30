#pragma once

#include <cstdint>
#include <vector>

// A picture to be written: width x height pixels, rows top to bottom. For depths 16, 24 and 32
// each pixel is an A8R8G8B8 colour; for depth 8 a palette index (0 to 255).
struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

// A converted picture (.cv2) of depth 8, 16, 24 or 32: raw rows of `pitch` pixels (0: the width
// rounded up to a multiple of 4), or run-length packed when `packed` is set. Depth 16 keeps the
// alpha bit for alpha of 128 and above; depth 24 is opaque. Throws DataKitError for a bad
// depth, size or pitch.
std::vector<uint8_t> EncodeConvertedImage(const Picture& picture, uint8_t depth, bool packed, int32_t pitch = 0);

// A plain Windows bitmap: 8 bits with the given colour table (A8R8G8B8 entries), 24 bits or 32
// bits, bottom-up rows padded to 4 bytes.
std::vector<uint8_t> EncodeBitmap(const Picture& picture, uint16_t bits, const std::vector<uint32_t>& colorTable = {});

// A8R8G8B8 to A1R5G5B5 as the converted pictures store it.
uint16_t ToA1R5G5B5(uint32_t argb);
