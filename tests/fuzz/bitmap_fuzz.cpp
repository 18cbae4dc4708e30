// Plain Windows bitmaps, read at every depth a loader asks for, and as palettes.
#include <cstddef>
#include <cstdint>

#include "engine/io/bitmap_file.h"
#include "engine/io/image_data.h"
#include "engine/io/palette_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const uint8_t depth : {0, 8, 16, 24, 32}) {
        ImageData image;
        image.depth = depth;
        if (ParseBitmap(data, size, image) &&
            image.pixels.size() != RawImageBytes(image.depth, image.pitch, uint32_t(image.height)))
            __builtin_trap();
    }
    PaletteData palette;
    ParseBitmapPalette(data, size, palette, 16);
    ParseBitmapPalette(data, size, palette, 32);
    return 0;
}
