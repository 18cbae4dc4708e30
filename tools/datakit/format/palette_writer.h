#pragma once

#include <cstdint>
#include <vector>

// A palette file (.pal) of depth 16 (A1R5G5B5 entries) or 24/32 (A8R8G8B8 entries) from up to
// 256 A8R8G8B8 colours (missing ones are black). Entry 0 is stored without alpha: colour index 0
// is transparent.
std::vector<uint8_t> EncodePaletteFile(uint8_t depth, const std::vector<uint32_t>& colors);
