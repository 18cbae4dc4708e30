#include "engine/gfx/text_renderer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/util/utf8.h"
#include "platform/font/glyph_source.h"

namespace {

// Glyphs taller than this are never drawn (the glyph source refuses such faces), so no gradient
// needs more rows.
constexpr int32_t kMaxGradientRows = 1024;

uint32_t PackColour(uint8_t red, uint8_t green, uint8_t blue) {
    return (uint32_t{red} << 16) | (uint32_t{green} << 8) | uint32_t{blue};
}

uint8_t Channel(uint32_t colour, int shift) { return static_cast<uint8_t>((colour >> shift) & 0xFFu); }

// Entry i of a gradient over size rows: top + (bottom - top) * i / (size - 1), per channel,
// truncating.
std::vector<uint32_t> MakeGradient(uint32_t top, uint32_t bottom, int32_t size) {
    const int32_t rows = std::clamp(size, 1, kMaxGradientRows);
    std::vector<uint32_t> table(static_cast<size_t>(rows), top);
    if (size <= 1)
        return table;
    for (int32_t i = 0; i < rows; ++i) {
        uint32_t entry = 0;
        for (int shift : {16, 8, 0}) {
            const int32_t from = Channel(top, shift);
            const int32_t to = Channel(bottom, shift);
            entry |= static_cast<uint32_t>(from + (to - from) * i / (size - 1)) << shift;
        }
        table[static_cast<size_t>(i)] = entry;
    }
    return table;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// Six hexadecimal digits RRGGBB; a wrong or missing digit counts as 0.
uint32_t ParseColour(std::string_view digits) {
    uint32_t colour = 0;
    for (size_t i = 0; i < 6; ++i)
        colour = (colour << 4) | static_cast<uint32_t>(i < digits.size() ? HexDigit(digits[i]) : 0);
    return colour;
}

bool IsTagSeparator(char c) { return c == ' ' || c == '=' || c == '\t' || c == '\n'; }

// The first two tokens of a tag's content.
void SplitTag(std::string_view content, std::string_view& name, std::string_view& argument) {
    std::string_view tokens[2];
    size_t found = 0;
    size_t i = 0;
    while (found < 2 && i < content.size()) {
        while (i < content.size() && IsTagSeparator(content[i]))
            ++i;
        const size_t start = i;
        while (i < content.size() && !IsTagSeparator(content[i]))
            ++i;
        if (i > start)
            tokens[found++] = content.substr(start, i - start);
    }
    name = tokens[0];
    argument = tokens[1];
}

// Width of a text in half cells: a one-byte character takes half a cell of the font size, any
// other character a full cell (as the double-byte characters of the old code page did).
int64_t HalfCells(std::string_view text) {
    int64_t halves = 0;
    while (!text.empty()) {
        const Utf8Char c = DecodeUtf8(text);
        halves += (c.valid && c.code >= 0x80) ? 2 : 1;
        text.remove_prefix(c.length);
    }
    return halves;
}

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

uint32_t ReadPixel(const CTextRenderer::PixelTarget& target, int64_t x, int64_t y) {
    uint32_t pixel;
    std::memcpy(&pixel, target.pixels + y * target.pitch + x * 4, sizeof pixel);
    return pixel;
}

void WritePixel(const CTextRenderer::PixelTarget& target, int64_t x, int64_t y, uint32_t pixel) {
    std::memcpy(target.pixels + y * target.pitch + x * 4, &pixel, sizeof pixel);
}

}  // namespace

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            escaped += "<lt>";
        else
            escaped.push_back(c);
    }
    return escaped;
}

CTextRenderer::CTextRenderer() = default;
CTextRenderer::~CTextRenderer() = default;

void CTextRenderer::SetFont(const FontDesc& font) {
    font_ = font;
    font_.faceName[sizeof font_.faceName - 1] = '\0';
    const uint32_t top = PackColour(font_.topRed, font_.topGreen, font_.topBlue);
    const uint32_t bottom = PackColour(font_.bottomRed, font_.bottomGreen, font_.bottomBlue);
    if (top == bottom) {
        solidColour_ = top;
        fontGradient_.clear();
    } else {
        fontGradient_ = MakeGradient(top, bottom, font_.size);
    }
    tagGradient_.clear();
    colourMode_ = fontGradient_.empty() ? ColourMode::Solid : ColourMode::FontGradient;
}

void CTextRenderer::SetTarget(void* pixels, int32_t pitch, int32_t width, int32_t height) {
    finalTarget_ = PixelTarget{};
    if (pixels == nullptr || width <= 0 || height <= 0 || pitch < int64_t{width} * 4)
        return;
    finalTarget_ = PixelTarget{static_cast<uint8_t*>(pixels), pitch, width, height};
    drawTarget_ = finalTarget_;
}

void CTextRenderer::SetGlyphSource(platform::GlyphSource* source) { glyphSource_ = source; }

void CTextRenderer::DrawText(const char* text, uint32_t* outWidth, uint32_t* outHeight) {
    if (outWidth != nullptr)
        *outWidth = 0;
    if (outHeight != nullptr)
        *outHeight = 0;
    if (text == nullptr || finalTarget_.pixels == nullptr)
        return;

    // 1. An outlined text is drawn apart first; the outline pass writes the final target.
    //    Its pixels live in a buffer the renderer keeps, so that drawing text after text allocates
    //    nothing; it is cleared in one pass.
    drawTarget_ = finalTarget_;
    if (font_.outline != 0) {
        const size_t pixels = static_cast<size_t>(finalTarget_.width) * static_cast<size_t>(finalTarget_.height);
        if (outlinePixels_.size() < pixels)
            outlinePixels_.resize(pixels);
        std::memset(outlinePixels_.data(), 0, pixels * sizeof(uint32_t));
        drawTarget_ = PixelTarget{reinterpret_cast<uint8_t*>(outlinePixels_.data()), finalTarget_.width * 4,
                                  finalTarget_.width, finalTarget_.height};
    }

    // 2.
    Begin();

    // 3. Walk the text: whole UTF-8 characters, mark-up in angle brackets.
    std::string_view rest(text);
    while (!rest.empty()) {
        if (rest.front() == '<') {
            const size_t close = rest.find('>', 1);
            if (close == std::string_view::npos)
                break;
            HandleTag(rest.substr(1, close - 1));
            rest.remove_prefix(close + 1);
            continue;
        }
        // A byte that starts no valid character (or a character cut off by the end) is dropped.
        const Utf8Char c = DecodeUtf8(rest);
        rest.remove_prefix(c.length);
        if (c.valid)
            DrawGlyph(c.code);
    }

    // 4.
    End();

    // 5.
    if (font_.outline != 0)
        ApplyOutline(drawTarget_, finalTarget_);
    drawTarget_ = finalTarget_;

    if (outWidth != nullptr)
        *outWidth = static_cast<uint32_t>(std::clamp<int64_t>(drawnRight_, 0, finalTarget_.width));
    if (outHeight != nullptr)
        *outHeight = static_cast<uint32_t>(std::clamp<int64_t>(drawnBottom_, 0, finalTarget_.height));
}

void CTextRenderer::Begin() {
    drawnRight_ = 0;
    drawnBottom_ = 0;
    platform::GlyphSource& source = glyphSource_ != nullptr ? *glyphSource_ : platform::SystemGlyphSource();
    platform::GlyphFaceRequest request;
    request.faceName = font_.faceName;
    request.language = kGlyphLanguage;
    request.height = font_.size;
    request.weight = font_.weight;
    request.italic = font_.italic != 0;
    face_ = source.OpenFace(request);
    ascent_ = face_ != nullptr ? face_->Ascent() : 0;
    const int32_t outline = font_.outline != 0 ? 1 : 0;
    penX_ = int64_t{font_.leftMargin} + outline;
    lineY_ = int64_t{font_.topMargin} + outline;
    accent_ = false;
    ruby_ = false;
    // A solid colour left by an unclosed colour tag stays; a gradient starts from the font's.
    colourMode_ = fontGradient_.empty() ? ColourMode::Solid : ColourMode::FontGradient;
}

void CTextRenderer::End() {
    tagGradient_.clear();
    face_.reset();
}

void CTextRenderer::HandleTag(std::string_view content) {
    std::string_view name;
    std::string_view argument;
    SplitTag(content, name, argument);
    if (name == "br") {
        NewLine();
    } else if (name == "lt") {
        DrawGlyph(U'<');
    } else if (name == "ruby") {
        if (!argument.empty()) {
            ruby_ = true;
            rubyText_ = argument;
            rubyStartX_ = penX_;
            rubyStartY_ = lineY_;
        }
    } else if (name == "/ruby") {
        if (ruby_)
            DrawRuby();
    } else if (name == "accent") {
        accent_ = true;
    } else if (name == "/accent") {
        accent_ = false;
    } else if (name == "color") {
        SetTagColour(argument);
    } else if (name == "/color") {
        ResetColour();
    }
}

void CTextRenderer::SetTagColour(std::string_view digits) {
    const uint32_t colour = ParseColour(digits);
    if (fontGradient_.empty()) {
        solidColour_ = colour;
        colourMode_ = ColourMode::Solid;
        return;
    }
    // Colour tags do not nest, so the latest table is the only one ever read.
    tagGradient_ = MakeGradient(PackColour(font_.topRed, font_.topGreen, font_.topBlue), colour, font_.size);
    colourMode_ = ColourMode::TagGradient;
}

void CTextRenderer::ResetColour() {
    tagGradient_.clear();
    if (fontGradient_.empty()) {
        solidColour_ = PackColour(font_.topRed, font_.topGreen, font_.topBlue);
        colourMode_ = ColourMode::Solid;
    } else {
        colourMode_ = ColourMode::FontGradient;
    }
}

void CTextRenderer::NewLine() {
    penX_ = int64_t{font_.leftMargin} + (font_.outline != 0 ? 1 : 0);
    lineY_ += int64_t{font_.size} + font_.lineSpacing;
}

void CTextRenderer::DrawGlyph(char32_t code) {
    // 1.
    if (face_ == nullptr)
        return;
    platform::GlyphBitmap glyph;
    if (!face_->GetGlyph(code, glyph) || glyph.width < 0 || glyph.height < 0 ||
        glyph.levels.size() != static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height))
        return;

    // 2.
    int64_t left = penX_ + glyph.originX;
    int64_t top = lineY_ + ascent_ - glyph.originY;
    int64_t right = left + glyph.width;
    int64_t bottom = top + glyph.height;

    // 3.
    if (bottom >= drawTarget_.height)
        return;

    // 4. A wrapped glyph that lands below the target is dropped like any other.
    if (right > drawTarget_.width) {
        if (font_.wrap == 0)
            return;
        NewLine();
        left = penX_ + glyph.originX;
        top = lineY_ + ascent_ - glyph.originY;
        right = left + glyph.width;
        bottom = top + glyph.height;
        if (bottom >= drawTarget_.height)
            return;
    }

    // 5.
    WriteGlyph(glyph, left, top, false);

    // 6.
    if (accent_)
        DrawAccentDot(penX_ + glyph.advance / 2, lineY_ - font_.size);

    // 7.
    penX_ += int64_t{glyph.advance} + font_.characterSpacing;

    // 8. The box where the glyph was placed, after any wrap: counting a wrapped glyph where it
    //    would have stood before the wrap leaves its line out of the height, and a texture sized
    //    by the extent would cut the last line off.
    drawnRight_ = std::max(drawnRight_, right);
    drawnBottom_ = std::max(drawnBottom_, bottom);
}

void CTextRenderer::DrawAccentDot(int64_t x, int64_t y) {
    platform::GlyphBitmap dot;
    if (!face_->GetGlyph(U'.', dot) || dot.width < 0 || dot.height < 0 ||
        dot.levels.size() != static_cast<size_t>(dot.width) * static_cast<size_t>(dot.height))
        return;
    const int64_t left = x - dot.width / 2;
    const int64_t top = y + ascent_ - dot.originY;
    if (top < 0 || top + dot.height > drawTarget_.height)
        return;
    WriteGlyph(dot, left, top, true);
}

void CTextRenderer::WriteGlyph(const platform::GlyphBitmap& glyph, int64_t left, int64_t top, bool firstRowColour) {
    const int64_t x0 = std::max<int64_t>(left, 0);
    const int64_t x1 = std::min<int64_t>(left + glyph.width, drawTarget_.width);
    const int64_t y0 = std::max<int64_t>(top, 0);
    const int64_t y1 = std::min<int64_t>(top + glyph.height, drawTarget_.height);
    for (int64_t y = y0; y < y1; ++y) {
        const uint32_t colour = ColourOfRow(firstRowColour ? 0 : y - lineY_);
        const uint8_t* levels = &glyph.levels[static_cast<size_t>((y - top) * glyph.width)];
        for (int64_t x = x0; x < x1; ++x) {
            const uint32_t level = std::min<uint32_t>(levels[x - left], 16);
            WritePixel(drawTarget_, x, y, ((level * 255 / 16) << 24) | colour);
        }
    }
}

uint32_t CTextRenderer::ColourOfRow(int64_t row) const {
    const std::vector<uint32_t>* table = nullptr;
    if (colourMode_ == ColourMode::FontGradient)
        table = &fontGradient_;
    else if (colourMode_ == ColourMode::TagGradient)
        table = &tagGradient_;
    if (table == nullptr || table->empty())
        return solidColour_;
    return (*table)[static_cast<size_t>(std::clamp<int64_t>(row, 0, static_cast<int64_t>(table->size()) - 1))];
}

void CTextRenderer::DrawRuby() {
    // 1.
    const int32_t rubySize = font_.size / 3;
    FontDesc rubyFont;
    rubyFont.SetFaceName(font_.faceName);
    rubyFont.size = rubySize;
    rubyFont.topRed = rubyFont.bottomRed = font_.topRed;
    rubyFont.topGreen = rubyFont.bottomGreen = font_.topGreen;
    rubyFont.topBlue = rubyFont.bottomBlue = font_.topBlue;

    // 2. Spread the ruby evenly over the span; its width is estimated at half a cell per
    // one-byte character and a cell per other character.
    const int64_t span = penX_ - font_.characterSpacing - rubyStartX_;
    int64_t spread = 0;
    if (span > 0) {
        const int64_t gaps = static_cast<int64_t>(CountUtf8Characters(rubyText_)) + 1;
        spread = (span - int64_t{rubySize} * HalfCells(rubyText_) / 2) / gaps;
    }
    // The ruby renderer keeps the columns of this target, so that whatever it draws (also with a
    // negative spread) is clipped to the whole target.
    rubyFont.leftMargin = ClampToInt32(rubyStartX_ + spread);
    rubyFont.characterSpacing = ClampToInt32(spread);

    // 3. The ruby's target starts rubySize rows above the line.
    ruby_ = false;
    if (rubySize <= 0 || rubyStartY_ < rubySize || rubyStartY_ - rubySize >= drawTarget_.height)
        return;
    const int64_t firstRow = rubyStartY_ - rubySize;
    CTextRenderer ruby;
    ruby.SetGlyphSource(glyphSource_);
    ruby.SetFont(rubyFont);
    ruby.SetTarget(drawTarget_.pixels + firstRow * drawTarget_.pitch, drawTarget_.pitch, drawTarget_.width,
                   static_cast<int32_t>(drawTarget_.height - firstRow));
    uint32_t rubyRight = 0;
    uint32_t rubyBottom = 0;
    ruby.DrawText(rubyText_.c_str(), &rubyRight, &rubyBottom);
    if (rubyRight > 0 || rubyBottom > 0) {
        drawnRight_ = std::max<int64_t>(drawnRight_, rubyRight);
        drawnBottom_ = std::max<int64_t>(drawnBottom_, firstRow + rubyBottom);
    }
}

void CTextRenderer::ApplyOutline(const PixelTarget& source, const PixelTarget& target) {
    const int64_t width = std::min(source.width, target.width);
    const int64_t height = std::min(source.height, target.height);
    if (width < 3 || height < 3)
        return;
    // A text covers a small part of its texture. Where a target row is all zero, only the pixels
    // next to ink in the source (alpha above zero, in this row or a neighbouring one) can change:
    // the rest would take alpha zero again. So such a row is walked only across its inked columns,
    // and not at all when the three source rows hold no ink.
    const std::vector<uint8_t> zeros(static_cast<size_t>(width) * 4, 0);
    const auto blankRow = [&zeros](const PixelTarget& pixels, int64_t y) {
        return std::memcmp(pixels.pixels + y * pixels.pitch, zeros.data(), zeros.size()) == 0;
    };
    // The first and last inked column of each source row; first > last when it has none.
    std::vector<int64_t> firstInk(static_cast<size_t>(height), width);
    std::vector<int64_t> lastInk(static_cast<size_t>(height), -1);
    for (int64_t y = 0; y < height; ++y) {
        if (blankRow(source, y))
            continue;
        // Whole runs of zero pixels are passed over sixteen at a time.
        const size_t row = static_cast<size_t>(y);
        const uint8_t* line = source.pixels + y * source.pitch;
        constexpr int64_t kRun = 16;
        int64_t start = 0;
        while (start + kRun <= width && std::memcmp(line + start * 4, zeros.data(), kRun * 4) == 0)
            start += kRun;
        int64_t end = width;
        while (end - kRun >= start && std::memcmp(line + (end - kRun) * 4, zeros.data(), kRun * 4) == 0)
            end -= kRun;
        for (int64_t x = start; x < end && firstInk[row] == width; ++x)
            if (ReadPixel(source, x, y) >> 24 != 0)
                firstInk[row] = x;
        for (int64_t x = end - 1; x >= firstInk[row] && lastInk[row] < 0; --x)
            if (ReadPixel(source, x, y) >> 24 != 0)
                lastInk[row] = x;
    }
    for (int64_t y = 1; y + 1 < height; ++y) {
        int64_t from = 1;
        int64_t to = width - 2;
        if (blankRow(target, y)) {
            const size_t row = static_cast<size_t>(y);
            from = std::max(from, std::min({firstInk[row - 1], firstInk[row], firstInk[row + 1]}) - 1);
            to = std::min(to, std::max({lastInk[row - 1], lastInk[row], lastInk[row + 1]}) + 1);
        }
        for (int64_t x = from; x <= to; ++x) {
            const uint32_t pixel = ReadPixel(source, x, y);
            const uint32_t alpha = pixel >> 24;
            if (alpha > 0) {
                // Glyph edges darken instead of fading.
                const uint32_t e = alpha < 223 ? alpha + 33 : 256;
                uint32_t outlined = 0xFF000000u;
                for (int shift : {16, 8, 0})
                    outlined |= (Channel(pixel, shift) * e / 256) << shift;
                WritePixel(target, x, y, outlined);
            } else {
                const uint32_t border = std::max({ReadPixel(source, x - 1, y) >> 24, ReadPixel(source, x + 1, y) >> 24,
                                                  ReadPixel(source, x, y - 1) >> 24, ReadPixel(source, x, y + 1) >> 24});
                WritePixel(target, x, y, (ReadPixel(target, x, y) & 0x00FFFFFFu) | (border << 24));
            }
        }
    }
}
