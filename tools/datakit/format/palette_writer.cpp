/*
 * Writes a palette as a depth byte and 256 entries, always the full number, so a file has 513
 * bytes at depth 16 and 1025 at 24 or 32.
 */
#include "tools/datakit/format/palette_writer.h"

#include "tools/datakit/format/datakit_error.h"
#include "tools/datakit/format/picture_writer.h"

std::vector<uint8_t> EncodePaletteFile(uint8_t depth, const std::vector<uint32_t>& colors) {
    if (depth != 16 && depth != 24 && depth != 32)
        throw DataKitError("palettes have depth 16, 24 or 32");
    if (colors.size() > 256)
        throw DataKitError("a palette holds 256 colours");
    std::vector<uint8_t> file{depth};
    for (size_t i = 0; i < 256; ++i) {
        uint32_t color = i < colors.size() ? colors[i] : 0xFF000000u;
        // Applies to the filler colour as well, so an empty palette still starts with a
        // transparent entry.
        if (i == 0)
            color &= 0x00FFFFFFu;
        if (depth == 16) {
            const uint16_t entry = ToA1R5G5B5(color);
            // Low byte first, as in the branch below, where depth 24 also takes four bytes an
            // entry.
            file.push_back(static_cast<uint8_t>(entry));
            file.push_back(static_cast<uint8_t>(entry >> 8));
        } else {
            for (int shift = 0; shift < 32; shift += 8)
                file.push_back(static_cast<uint8_t>(color >> shift));
        }
    }
    return file;
}
