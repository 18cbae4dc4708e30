// Data shared by all fighters: the common palette.
#include <vector>

#include "tools/datakit/content_registry.h"

DATAKIT_CONTENT(CharacterCommon) {
    // Index 0 transparent, then a grey ramp and a hue sweep: pictures drawn through it stay
    // readable whatever indices they use.
    std::vector<uint32_t> colors(256);
    for (uint32_t i = 0; i < 256; ++i) {
        if (i < 64) {
            const uint32_t grey = i * 4;
            colors[i] = 0xFF000000u | grey << 16 | grey << 8 | grey;
        } else {
            const uint32_t t = (i - 64) * 4 % 256;
            colors[i] = 0xFF000000u | t << 16 | (255 - t) << 8 | ((i * 37) & 0xFFu);
        }
    }
    builder.AddPalette(Archive::B, "data/character/common/palette000.pal", 16, colors);
}
