#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What the text renderer asks of a font: the stand-in for a GDI font created by name, cell
// height, weight and slant.
struct GlyphFaceRequest {
    std::string faceName;
    std::string language;  // RFC 3066 tag the face must cover, e.g. "zh-cn"; empty for any
    int32_t height = 0;    // cell height in pixels (a positive GDI height)
    int32_t weight = 400;  // 100..900; 0 means the normal weight
    bool italic = false;
};

// One glyph as an anti-aliased grey bitmap of 17 levels (0 transparent .. 16 opaque).
struct GlyphBitmap {
    int32_t originX = 0;  // left of the black box, relative to the pen
    int32_t originY = 0;  // top of the black box, upward from the baseline
    int32_t width = 0;    // black box in pixels; 0 x 0 for a blank glyph such as the space
    int32_t height = 0;
    int32_t advance = 0;  // cell advance of the pen in pixels
    std::vector<uint8_t> levels;  // width * height levels, row by row, top row first
};

// A font opened at one size.
class GlyphFace {
public:
    virtual ~GlyphFace() = default;
    // Pixels from the top of the cell to the baseline.
    virtual int32_t Ascent() const = 0;
    // False when the font has no glyph for the code point; a blank glyph is a success.
    virtual bool GetGlyph(char32_t code, GlyphBitmap& glyph) = 0;
};

// Opens faces. The system source sits on FreeType and fontconfig; tests supply fixed glyphs.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // Null when no font can be opened at that request.
    virtual std::unique_ptr<GlyphFace> OpenFace(const GlyphFaceRequest& request) = 0;
};

// The program's glyph source. Safe to use from several threads at once.
GlyphSource& SystemGlyphSource();

// Grey coverage 0..255 to the 17 levels of a glyph bitmap, rounding to nearest.
constexpr uint8_t CoverageToLevel(uint8_t coverage) { return static_cast<uint8_t>((coverage * 16 + 127) / 255); }

}  // namespace platform
