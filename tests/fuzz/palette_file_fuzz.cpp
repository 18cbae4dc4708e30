// Palette files (.pal).
#include <cstddef>
#include <cstdint>

#include "engine/io/palette_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PaletteData palette;
    // The two entry lists together must hold exactly one full palette; a refused file is not
    // checked.
    if (ParsePaletteFile(data, size, palette) &&
        palette.entries16.size() + palette.entries32.size() != kPaletteEntries)
        __builtin_trap();
    return 0;
}
