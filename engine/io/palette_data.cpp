#include "engine/io/palette_data.h"

#include "engine/io/byte_reader.h"
#include "engine/io/file_reader.h"

PaletteData CharacterPalette;

// Mend: a depth other than 16, 24 or 32 fails the load rather than reporting a palette without
// entries as loaded, and a file cut short inside its entries fails rather than leaving the rest of
// them as whatever the memory held.
bool ParsePaletteFile(const uint8_t* bytes, size_t size, PaletteData& palette) {
    ByteReader reader(bytes, size);
    uint8_t depth = 0;
    if (!reader.Read(depth))
        return false;
    if (depth == 16) {
        std::vector<uint16_t> entries(kPaletteEntries);
        if (!reader.ReadBytes(entries.data(), entries.size() * sizeof(uint16_t)))
            return false;
        palette.entries16 = std::move(entries);
        palette.entries32.clear();
    } else if (depth == 24 || depth == 32) {
        std::vector<uint32_t> entries(kPaletteEntries);
        if (!reader.ReadBytes(entries.data(), entries.size() * sizeof(uint32_t)))
            return false;
        palette.entries32 = std::move(entries);
        palette.entries16.clear();
    } else {
        return false;
    }
    palette.depth = depth;
    return true;
}

bool ReadPaletteFile(PaletteData& palette, const std::string& name) {
    std::vector<uint8_t> bytes;
    return ReadWholeFile(name, bytes) && ParsePaletteFile(bytes.data(), bytes.size(), palette);
}
