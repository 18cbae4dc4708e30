#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/font_desc.h"

namespace platform {
class GlyphFace;
class GlyphSource;
struct GlyphBitmap;
}  // namespace platform

// Draws UTF-8 text with mark-up into 32-bit ARGB pixels (the locked level of a text texture): each
// glyph's grey levels become the alpha, the colour comes from the font (one colour or a vertical
// gradient) or from colour tags. Tags, in angle brackets: "br" (new line), "color RRGGBB" and
// "/color", "ruby TEXT" and "/ruby" (small text above the span), "accent" and "/accent" (dots
// above the characters), "lt" (draws '<'). Every write stays inside the target.
// A text that is not mark-up (a file name, a profile name, a network peer's name) made safe to
// place among tags: every '<' becomes the "lt" tag, so the text draws as itself and nothing in it
// can colour, break or hide what follows.
std::string EscapeMarkup(std::string_view text);

class CTextRenderer {
public:
    // A block of 32-bit pixels: rows of width pixels, pitch bytes apart.
    struct PixelTarget {
        uint8_t* pixels = nullptr;
        int32_t pitch = 0;
        int32_t width = 0;
        int32_t height = 0;
    };

    CTextRenderer();
    ~CTextRenderer();

    void SetFont(const FontDesc& font);
    const FontDesc& GetFont() const { return font_; }

    // The pixels to draw into, pitch in bytes. A null or inconsistent target draws nothing.
    void SetTarget(void* pixels, int32_t pitch, int32_t width, int32_t height);

    // Draws text (zero-terminated) at the font's margins. The out values, when given, receive the
    // largest right and bottom edges of the glyphs drawn (0 when nothing was drawn).
    void DrawText(const char* text, uint32_t* outWidth, uint32_t* outHeight);

    // Where glyphs come from; null selects the system's fonts. Tests supply fixed glyphs.
    void SetGlyphSource(platform::GlyphSource* source);

    // Outlines source into target (same size): opaque edges darkened, one pixel of border around
    // them. The outermost rows and columns of target are left alone.
    static void ApplyOutline(const PixelTarget& source, const PixelTarget& target);

private:
    enum class ColourMode { Solid, FontGradient, TagGradient };

    void Begin();
    void End();
    void HandleTag(std::string_view content);
    void SetTagColour(std::string_view digits);
    void ResetColour();
    void DrawGlyph(char32_t code);
    void DrawAccentDot(int64_t x, int64_t y);
    void DrawRuby();
    void NewLine();
    void WriteGlyph(const platform::GlyphBitmap& glyph, int64_t left, int64_t top, bool firstRowColour);
    uint32_t ColourOfRow(int64_t row) const;

    FontDesc font_;
    platform::GlyphSource* glyphSource_ = nullptr;
    std::unique_ptr<platform::GlyphFace> face_;  // only while drawing
    int64_t penX_ = 0;
    int64_t lineY_ = 0;
    int32_t ascent_ = 0;
    PixelTarget drawTarget_;
    PixelTarget finalTarget_;
    ColourMode colourMode_ = ColourMode::Solid;
    std::vector<uint32_t> fontGradient_;  // size entries of 0x00RRGGBB, empty for a solid font
    std::vector<uint32_t> tagGradient_;   // made by a colour tag over a gradient font
    std::vector<uint32_t> outlinePixels_;  // an outlined text before its outline, kept for the next
    uint32_t solidColour_ = 0;
    bool accent_ = false;
    bool ruby_ = false;
    std::string rubyText_;
    int64_t rubyStartX_ = 0;
    int64_t rubyStartY_ = 0;
    int64_t drawnRight_ = 0;
    int64_t drawnBottom_ = 0;
};
