#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A palette of 256 colours: A1R5G5B5 words for depth 16, A8R8G8B8 words for depths 24 and 32.
// Entry 0 has no alpha, so colour index 0 is transparent.
struct PaletteData {
    uint8_t depth = 0;
    std::vector<uint16_t> entries16;  // 256 entries when depth is 16
    std::vector<uint32_t> entries32;  // 256 entries when depth is 24 or 32

    bool HasEntries() const { return !entries16.empty() || !entries32.empty(); }
};

inline constexpr size_t kPaletteEntries = 256;

// The palette through which 8-bit fighter and stand pictures become textures.
extern PaletteData CharacterPalette;

// Decodes a palette file (.pal): a depth byte (16, 24 or 32) and 256 entries. False, with the
// record unchanged, for another depth or a short file.
bool ParsePaletteFile(const uint8_t* bytes, size_t size, PaletteData& palette);
bool ReadPaletteFile(PaletteData& palette, const std::string& name);
