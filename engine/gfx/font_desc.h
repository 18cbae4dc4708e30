#pragma once

#include <cstdint>

// The glyph font every text of this build uses, with the language its faces must cover (the
// character set the font is created for). Text itself is UTF-8.
inline constexpr char kGlyphFaceName[] = "WenQuanYi Zen Hei Mono";
inline constexpr char kGlyphLanguage[] = "zh-cn";

// How a text renderer draws: face, colours, size and layout. Copied whole by
// CTextRenderer::SetFont.
struct FontDesc {
    FontDesc();

    // Copies name into faceName, cut on a character boundary when too long.
    void SetFaceName(const char* name);

    char faceName[256];  // zero-terminated
    // Colours of the first and the last pixel row of a line, interleaved per channel.
    uint8_t topRed;
    uint8_t bottomRed;
    uint8_t topGreen;
    uint8_t bottomGreen;
    uint8_t topBlue;
    uint8_t bottomBlue;
    int32_t size;    // font height in pixels, gradient rows and the basic line advance
    int32_t weight;  // 100..900
    uint8_t italic;
    uint8_t outline;  // one-pixel dark outline
    uint8_t wrap;     // continue on the next line at the right edge, else drop the glyph
    int32_t limit;    // set by callers (100000), read by nothing
    int32_t leftMargin;
    int32_t topMargin;
    int32_t characterSpacing;  // added to every glyph advance
    int32_t lineSpacing;       // added to size for every line advance
};
