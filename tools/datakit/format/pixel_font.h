#pragma once

#include <cstdint>

// A 5 x 7 bitmap font for labels on the data kit's pictures: letters (either case draws the
// capital), digits and a little punctuation. Each glyph is 7 rows, bit 4 the leftmost pixel.
inline constexpr int32_t kGlyphWidth = 5;
inline constexpr int32_t kGlyphHeight = 7;

// The glyph's rows, or null for a character the font lacks (a space draws nothing either).
const uint8_t* FindGlyph(char character);
