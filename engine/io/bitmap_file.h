#pragma once

#include <cstdint>
#include <string>

struct ImageData;
struct PaletteData;

// Windows bitmaps, the source form of pictures and palettes. Uncompressed 8-bit files with a
// colour table, 24-bit files and 32-bit files (for a 32-bit result only) are read, stored
// bottom-up or top-down; every size in the headers is checked against the file.

// Decodes a bitmap into the record. The record's depth asks for the result: 0 the file's own
// depth, 8 the palette indices, 16 A1R5G5B5 (colour index 0, or pure black in a 24-bit file,
// transparent), 24 opaque A8R8G8B8, 32 the 32-bit file's words (24 when the file has 24 bits or
// fewer). False, with the record unchanged, for anything else.
bool ParseBitmap(const uint8_t* bytes, size_t size, ImageData& image);
bool ReadBitmapFile(ImageData& image, const std::string& name);

// The colour table of an 8-bit bitmap as a palette of depth 16, 24 or 32.
bool ParseBitmapPalette(const uint8_t* bytes, size_t size, PaletteData& palette, uint8_t depth);
bool ReadBitmapPalette(PaletteData& palette, const std::string& name, uint8_t depth);
