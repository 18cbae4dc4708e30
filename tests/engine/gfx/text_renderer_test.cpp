/*
 * Draws marked-up text with a fake font whose glyph boxes are simple arithmetic on the font size,
 * then compares ink positions, colours and reported extents with numbers worked out by hand. The
 * fixture's Draw is the usual path: it hands the renderer the fake glyph source, the font and a
 * guarded canvas, draws, and checks that nothing outside the target changed. Renderer state such
 * as an unclosed colour outlives a single drawing, so a test that needs it calls the renderer
 * directly. The outline pass is also tested alone on raw pixel arrays, once against a plain
 * per-pixel calculation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gfx/text_renderer.h"
#include "platform/font/glyph_source.h"
#include "tests/engine/gfx/text_test_support.h"

using text_test::GuardedCanvas;

namespace {

// Fixed glyphs whose boxes follow from the cell height h: ascent h*3/4; a plain glyph is a solid
// box h/2 wide (at least 1) filling the cell from its top (h rows) and advances h/2 + 2. A few characters differ
// to reach the edge cases.
class FixedFace final : public platform::GlyphFace {
public:
    explicit FixedFace(int32_t height) : h_(height) {}
    int32_t Ascent() const override { return h_ * 3 / 4; }
    // The bitmap is reset first, so a caller that reuses one object for several characters sees
    // nothing of the previous glyph. At size 16 a default character becomes a box 8 wide and 16
    // high with its top 12 above the baseline and an advance of 10; most expected positions in the
    // tests come from these numbers.
    bool GetGlyph(char32_t code, platform::GlyphBitmap& glyph) override {
        glyph = platform::GlyphBitmap{};
        glyph.originY = Ascent();
        switch (code) {
        case U'#':  // a character the font lacks
            return false;
        case U' ':
            glyph.originY = 0;
            glyph.advance = h_ / 4;
            return true;
        // Also serves as the accent dot: 2 x 2 pixels whose top lies 2 above the baseline, which
        // gives the dot positions expected in the accent tests.
        case U'.':
            return Box(glyph, 0, 2, 2, 2, 3);
        case U'N':  // reaches 3 pixels left of the pen
            return Box(glyph, -3, Ascent(), h_ / 2, h_, h_ / 2 + 2);
        case U'W':  // a narrow box with a wide cell
            return Box(glyph, 0, Ascent(), 2, h_, h_);
        case U'T':  // 2 rows above and below the cell
            return Box(glyph, 0, Ascent() + 2, h_ / 2, h_ + 4, h_ / 2 + 2);
        case U'中':  // a full-width character
            return Box(glyph, 0, Ascent(), h_, h_, h_ + 2);
        default:
            // The minimum of 1 matters at size 1, where h / 2 is 0 and the glyph would otherwise
            // have no pixel to examine.
            return Box(glyph, 0, Ascent(), std::max(1, h_ / 2), h_, h_ / 2 + 2);
        }
    }

private:
    static bool Box(platform::GlyphBitmap& glyph, int32_t originX, int32_t originY, int32_t width, int32_t height,
                    int32_t advance) {
        glyph.originX = originX;
        glyph.originY = originY;
        glyph.width = width;
        glyph.height = height;
        glyph.advance = advance;
        // Level 16 is full coverage and comes out as alpha 255, so a colour read from the canvas
        // is the font's own and not a blend.
        glyph.levels.assign(static_cast<size_t>(width * height), 16);
        return true;
    }
    int32_t h_;
};

class FixedGlyphSource final : public platform::GlyphSource {
public:
    // Records the request before deciding, so refused heights are listed too. The list grows over
    // the life of the fixture; a test that counts openings clears it first.
    std::unique_ptr<platform::GlyphFace> OpenFace(const platform::GlyphFaceRequest& request) override {
        requests.push_back(request);
        if (request.height <= 0)
            return nullptr;
        return std::make_unique<FixedFace>(request.height);
    }
    std::vector<platform::GlyphFaceRequest> requests;
};

// Top and bottom colours are equal, so the colour is the same on each row and a test may probe any
// row of a glyph.
FontDesc SolidFont(int32_t size, uint8_t red = 255, uint8_t green = 255, uint8_t blue = 255) {
    FontDesc font;
    font.size = size;
    font.topRed = font.bottomRed = red;
    font.topGreen = font.bottomGreen = green;
    font.topBlue = font.bottomBlue = blue;
    return font;
}

// Runs from white in the first row to black in the last, which makes the row a colour was taken
// from readable from its value.
FontDesc GradientFont(int32_t size) {
    FontDesc font = SolidFont(size);
    font.bottomRed = font.bottomGreen = font.bottomBlue = 0;
    return font;
}

class TextRendererTest : public testing::Test {
protected:
    struct Extent {
        uint32_t width;
        uint32_t height;
    };
    // Sets the source and the font again on each call, which also drops a colour left over from an
    // unclosed tag. Tests of state kept between drawings must therefore call DrawText themselves
    // for the second drawing.
    Extent Draw(GuardedCanvas& canvas, const FontDesc& font, const char* text) {
        renderer.SetGlyphSource(&glyphs);
        renderer.SetFont(font);
        canvas.Attach(renderer);
        // 77 is an extent none of the tests expects, so a DrawText that leaves the outputs
        // unwritten is noticed, also where zero is the right answer.
        Extent extent{77, 77};
        renderer.DrawText(text, &extent.width, &extent.height);
        EXPECT_TRUE(canvas.CanariesIntact()) << "wrote outside the target drawing " << testing::PrintToString(text);
        return extent;
    }

    // Declared before the renderer because members are destroyed in reverse order: the renderer is
    // given this object's address and must not outlive it.
    FixedGlyphSource glyphs;
    CTextRenderer renderer;
};

}  // namespace

TEST(FontDesc, DefaultsToTheBuildFace) {
    FontDesc font;
    EXPECT_STREQ(font.faceName, kGlyphFaceName);
    EXPECT_EQ(font.weight, 400);
    EXPECT_EQ(font.italic + font.outline + font.wrap, 0);
    EXPECT_EQ(font.leftMargin + font.topMargin + font.characterSpacing + font.lineSpacing, 0);

    // The character takes 3 bytes in UTF-8, so the name is 300 bytes long. Cutting it to 255 bytes
    // ends exactly between two characters, 85 x 3, and leaves the last byte for the terminator.
    std::string longName;
    for (int i = 0; i < 100; ++i)
        longName += "中";
    font.SetFaceName(longName.c_str());
    EXPECT_EQ(std::string(font.faceName), longName.substr(0, 255)) << "255 bytes hold 85 whole characters";
}

TEST_F(TextRendererTest, BreakStartsTheNextLineAtTheLeftMargin) {
    GuardedCanvas canvas(64, 64);
    FontDesc font = SolidFont(16);
    font.lineSpacing = 2;
    font.leftMargin = 5;
    font.topMargin = 3;
    const Extent extent = Draw(canvas, font, "A<br>B");
    // A fills rows 3 to 18, so row 19 divides the two lines. B starts at 3 + 16 + 2 = 21 and ends
    // at 37, which is also the reported height: extents are measured from the target's corner and
    // include the margins.
    const auto a = canvas.Ink(0, 0, 64, 19);
    const auto b = canvas.Ink(0, 19, 64, 64);
    EXPECT_EQ(a.left, 5);
    EXPECT_EQ(a.top, 3);
    EXPECT_EQ(a.right, 13);
    EXPECT_EQ(b.left, 5);
    EXPECT_EQ(b.top, 3 + 18) << "B sits size + line spacing below A";
    EXPECT_EQ(extent.width, 13u);
    EXPECT_EQ(extent.height, 21u + 16u);
    EXPECT_EQ(canvas.At(5, 3), 0xFFFFFFFFu) << "level 16 is alpha 255, with the font colour";
}

TEST_F(TextRendererTest, ColourTagsOnASolidFont) {
    struct Case {
        const char* text;
        uint32_t first;  // colour of the first glyph
        uint32_t last;   // colour of the last glyph
    };
    const Case cases[] = {
        {"<color ff0000>red</color>x", 0xFF0000, 0xFFFFFF},
        {"<color=FF0000>red</color>x", 0xFF0000, 0xFFFFFF},
        {"<color\tff0000\n>red</color>x", 0xFF0000, 0xFFFFFF},
        {"<color ff>r</color>x", 0xFF0000, 0xFFFFFF},        // missing digits count as 0
        {"<color zz00Ff>r</color>x", 0x0000FF, 0xFFFFFF},    // wrong digits count as 0
        {"<color>r</color>x", 0x000000, 0xFFFFFF},           // no digits at all
        {"<color 00ff00>r<color 0000ff>x", 0x00FF00, 0x0000FF},
        {"<colour ff0000>rx", 0xFFFFFF, 0xFFFFFF},           // other tag names are ignored
        {"<color 123456 789abc>rx", 0x123456, 0x123456},     // further tokens are ignored
    };
    for (const Case& c : cases) {
        GuardedCanvas canvas(128, 32);
        Draw(canvas, SolidFont(16), c.text);
        const auto ink = canvas.Ink();
        ASSERT_FALSE(ink.Empty()) << c.text;
        // Pixel (1, 1) lies inside the first glyph, which covers columns 0 to 7. The last glyph is
        // found through the right end of the ink, because the cases differ in how many characters
        // they draw.
        EXPECT_EQ(canvas.Colour(1, 1), c.first) << c.text;
        EXPECT_EQ(canvas.Colour(ink.right - 1, 1), c.last) << c.text;
        renderer.SetFont(SolidFont(16));  // an unclosed tag would carry over
    }
}

TEST_F(TextRendererTest, UnclosedSolidColourCarriesOverUntilTheFontIsSetAgain) {
    GuardedCanvas first(32, 32);
    Draw(first, SolidFont(16), "<color 00ff00>a");
    GuardedCanvas second(32, 32);
    // Attached by hand, because Draw would set the font and so clear the colour this step expects
    // to find. The two null pointers also show that a caller may leave out the extents.
    second.Attach(renderer);
    renderer.DrawText("b", nullptr, nullptr);
    EXPECT_EQ(second.Colour(1, 1), 0x00FF00u);
    GuardedCanvas third(32, 32);
    Draw(third, SolidFont(16), "c");
    EXPECT_EQ(third.Colour(1, 1), 0xFFFFFFu);
}

TEST_F(TextRendererTest, GradientRowsFollowTheLine) {
    GuardedCanvas canvas(128, 64);
    FontDesc font = GradientFont(16);
    font.topMargin = 10;
    // The four glyphs start at x 0, 10, 20 and 30. The top margin of 10 leaves room for the last
    // one, which reaches 2 rows above and below its line and so asks for colours outside the 16
    // rows of the gradient.
    Draw(canvas, font, "I<color 0000ff>I</color>IT");
    struct Case {
        int x;
        int row;  // within the line
        uint32_t colour;
    };
    const Case cases[] = {
        {0, 0, 0xFFFFFF},  {0, 8, 0x777777},   {0, 15, 0x000000},   // 255 - 255 * 8 / 15 = 119
        {10, 0, 0xFFFFFF}, {10, 8, 0x7777FF}, {10, 15, 0x0000FF},  // the tag's table ends in blue
        {20, 0, 0xFFFFFF}, {20, 15, 0x000000},                    // back to the font's table
        {30, -2, 0xFFFFFF}, {30, -1, 0xFFFFFF}, {30, 16, 0x000000}, {30, 17, 0x000000},  // nearest entry
    };
    for (const Case& c : cases) {
        EXPECT_EQ(canvas.Alpha(c.x, 10 + c.row), 255u) << "x " << c.x << " row " << c.row;
        EXPECT_EQ(canvas.Colour(c.x, 10 + c.row), c.colour) << "x " << c.x << " row " << c.row;
    }
}

// Sixteen rows are blended over 15 steps, so a single row would have 0 steps to divide by. It has
// to take the top colour without that division.
TEST_F(TextRendererTest, SizeOneGradientIsTheTopColour) {
    GuardedCanvas canvas(32, 32);
    Draw(canvas, GradientFont(1), "A");
    EXPECT_EQ(canvas.Colour(0, 0), 0xFFFFFFu);
}

TEST_F(TextRendererTest, TagWithoutClosingBracketEndsTheText) {
    struct Case {
        const char* text;
        uint32_t width;
    };
    // A width of 18 means two glyphs side by side, 10 + 8. In the last case the tag starts at the
    // first bracket, so its name is not br; it is ignored and B stays on A's line.
    for (const Case& c : {Case{"AB<br C", 18}, Case{"AB<", 18}, Case{"A<>B", 18}, Case{"<", 0}, Case{"A<<br>B", 18}}) {
        GuardedCanvas canvas(128, 64);
        const Extent extent = Draw(canvas, SolidFont(16), c.text);
        EXPECT_EQ(extent.width, c.width) << c.text;
        EXPECT_TRUE(canvas.Ink(0, 16, 128, 64).Empty()) << c.text << ": nothing on a second line";
        const auto ink = canvas.Ink();
        EXPECT_EQ(ink.Empty() ? 0u : static_cast<uint32_t>(ink.right), c.width) << c.text;
    }
}

TEST_F(TextRendererTest, EscapedTextDrawsEveryCharacterOnOneLineInTheFontColour) {
    // Size 16: every glyph here is 8 wide and advances 10.
    for (const std::string text : {"<color=FF0000>red", "a<br>b", "<ruby=x>y</ruby>", "<", "a<b", "<<br>>", "<lt>"}) {
        const std::string escaped = EscapeMarkup(text);
        GuardedCanvas canvas(512, 64);
        const Extent extent = Draw(canvas, SolidFont(16), escaped.c_str());
        // Each character advances 10 and the last one is only 8 wide, so n characters end at 10n -
        // 2; the three of a<b end at 28. A character lost to the markup or an escape drawn
        // literally would change the width.
        EXPECT_EQ(extent.width, 10u * static_cast<uint32_t>(text.size()) - 2u) << text;
        EXPECT_TRUE(canvas.Ink(0, 16, 512, 64).Empty()) << text << ": nothing on a second line";
        EXPECT_EQ(canvas.Colour(0, 0), 0xFFFFFFu) << text;
        EXPECT_EQ(canvas.Colour(static_cast<int>(extent.width) - 1, 0), 0xFFFFFFu) << text;
    }
    // Only an opening bracket starts a tag, so a lone closing one needs no escape and comes back
    // as it was.
    EXPECT_EQ(EscapeMarkup("plain > text"), "plain > text");
}

TEST_F(TextRendererTest, RightEdgeDropsOrWraps) {
    FontDesc font = SolidFont(16);  // glyphs 8 wide, 10 apart
    {
        GuardedCanvas canvas(40, 64);
        const Extent extent = Draw(canvas, font, "AAAAAA");
        // Glyphs start at 0, 10, 20 and 30, and the fourth ends at 38. The fifth would start at
        // 40, already past the last column.
        EXPECT_EQ(canvas.Ink().right, 38) << "the fifth glyph would end at 48";
        EXPECT_EQ(extent.width, 38u) << "dropped glyphs do not count";
        EXPECT_EQ(extent.height, 16u);
    }
    font.wrap = 1;
    font.lineSpacing = 2;
    {
        GuardedCanvas canvas(40, 64);
        const Extent extent = Draw(canvas, font, "AAAAAA");
        // The wrapped line starts at 16 + 2 = 18 and ends at 34. Its two glyphs reach only x 18,
        // so the reported width remains that of the longer first line.
        const auto second = canvas.Ink(0, 17, 40, 64);
        EXPECT_EQ(second.left, 0);
        EXPECT_EQ(second.top, 18);
        EXPECT_EQ(second.right, 18) << "two glyphs wrapped";
        EXPECT_EQ(extent.width, 38u);
        EXPECT_EQ(extent.height, 34u) << "the wrapped line counts where it was drawn";
    }
    {
        GuardedCanvas canvas(40, 20);
        const Extent extent = Draw(canvas, font, "AAAAAA");
        // Rows 18 and 19 of the wrapped line would still be inside this target. The line is left
        // out whole, not cut, and does not add to the height.
        EXPECT_TRUE(canvas.Ink(0, 16, 40, 20).Empty()) << "a wrapped line below the target is dropped";
        EXPECT_EQ(extent.height, 16u);
    }
}

TEST_F(TextRendererTest, LinesBelowTheTargetAreDropped) {
    GuardedCanvas canvas(64, 30);
    const Extent extent = Draw(canvas, SolidFont(16), "A<br>B");
    // B would cover rows 16 to 31 of a target with 30 rows. A line that does not fit at the bottom
    // is dropped entirely, though 14 of its rows would have fitted.
    EXPECT_TRUE(canvas.Ink(0, 16, 64, 30).Empty());
    EXPECT_EQ(extent.height, 16u);
}

TEST_F(TextRendererTest, BlankGlyphAdvancesAndMissingGlyphDoesNot) {
    GuardedCanvas canvas(64, 32);
    Draw(canvas, SolidFont(16), "A B");
    // The search starts at x 9 to leave out A, which ends at 8. B then sits at 10 + 4 = 14 after
    // the space, but directly at 10 after a character the font refuses.
    EXPECT_EQ(canvas.Ink(9, 0, 64, 32).left, 14) << "the space advances 4";
    GuardedCanvas missing(64, 32);
    Draw(missing, SolidFont(16), "A#B");
    EXPECT_EQ(missing.Ink(9, 0, 64, 32).left, 10) << "a character without a glyph is dropped";
}

TEST_F(TextRendererTest, InvalidUtf8IsDroppedAndWholeCharactersDrawn) {
    struct Case {
        const char* text;
        int right;
    };
    const Case cases[] = {
        {"A\xFF" "B", 18},
        {"A\xE4" "B", 18},      // a lead byte without its trail bytes
        {"A\xE4\xB8", 8},       // a character cut off by the end
        {"A\x80\x80" "B", 18},
        {"A中B", 8 + 2 + 18 + 8},  // one full-width glyph, not three bytes
    };
    // After a broken sequence decoding has to resume at the next byte that can start a character.
    // If the lone lead byte swallowed the B behind it, the right edge would be 8 and not 18.
    for (const Case& c : cases) {
        GuardedCanvas canvas(128, 32);
        const Extent extent = Draw(canvas, SolidFont(16), c.text);
        EXPECT_EQ(canvas.Ink().right, c.right) << testing::PrintToString(std::string(c.text));
        EXPECT_EQ(extent.width, static_cast<uint32_t>(c.right));
    }
}

TEST_F(TextRendererTest, AccentDotsSitAboveTheirCharacters) {
    GuardedCanvas canvas(64, 64);
    FontDesc font = GradientFont(16);
    font.topMargin = 20;
    Draw(canvas, font, "<accent>A</accent>B");
    // Dot of A: centred on pen + advance / 2 = 5, top at (20 - 16) + ascent 12 - 2.
    const auto dots = canvas.Ink(0, 0, 64, 20);
    EXPECT_EQ(dots.left, 4);
    EXPECT_EQ(dots.right, 6) << "B has no dot";
    EXPECT_EQ(dots.top, 14);
    EXPECT_EQ(dots.bottom, 16);
    EXPECT_EQ(canvas.Colour(4, 15), 0xFFFFFFu) << "dots take the first row's colour";

    GuardedCanvas top(64, 64);
    Draw(top, SolidFont(16), "<accent>A");
    EXPECT_TRUE(top.Ink(0, 16, 64, 64).Empty());
    EXPECT_EQ(top.Ink().top, 0) << "a dot that would leave the target at the top is skipped";
}

TEST_F(TextRendererTest, EveryWriteIsClippedToTheTarget) {
    struct Case {
        const char* text;
        int32_t leftMargin;
        int32_t topMargin;
    };
    const Case cases[] = {
        {"N", 0, 0},                           // negative bearing at the left edge
        {"T", 0, 0},                           // rows above the line at the top edge
        {"<accent>W", 12, 20},                 // dot half over the right edge
        {"<accent>W", 17, 20},                 // dot wholly past the right edge
        {"AB", -5, -3},                        // margins outside the target
        {"<ruby abcdefghij>A</ruby>", 0, 10},  // ruby wider than its span
        {"<ruby 中中中中中中中中>N</ruby>", 0, 10},
        {"<ruby abc>WWWWWWWW</ruby>", 0, 10},  // ruby spread past the right edge
    };
    for (bool outline : {false, true}) {
        for (const Case& c : cases) {
            GuardedCanvas canvas(20, 40);
            FontDesc font = SolidFont(16);
            font.leftMargin = c.leftMargin;
            font.topMargin = c.topMargin;
            font.outline = outline;
            // Draw makes the main check here, through the canaries around and between the rows.
            // The ink check after it keeps a case from passing merely because nothing was drawn.
            Draw(canvas, font, c.text);
            EXPECT_FALSE(canvas.Ink().Empty()) << c.text;
        }
    }
    GuardedCanvas canvas(20, 40);
    FontDesc font = SolidFont(16);
    font.leftMargin = 12;
    font.topMargin = 20;
    Draw(canvas, font, "<accent>W");
    // The dot is centred on 12 + 16 / 2 = 20 and covers columns 19 and 20, of which only 19
    // exists. Its top row is (20 - 16) + 12 - 2 = 14.
    EXPECT_EQ(canvas.Alpha(19, 14), 255u) << "the part of the dot inside the target is drawn";
    GuardedCanvas bearing(20, 40);
    Draw(bearing, SolidFont(16), "N");
    EXPECT_EQ(bearing.Ink().left, 0);
    // The glyph runs from -3 to 5. The columns left of the target are cut off and the rest stays
    // in place; it is not pushed right to fit.
    EXPECT_EQ(bearing.Ink().right, 5);
}

TEST_F(TextRendererTest, RubyIsSpreadEvenlyAboveItsSpan) {
    FontDesc font = GradientFont(18);  // base glyphs 9 wide, 11 apart; ruby size 6: glyphs 3 wide, 5 apart
    font.topRed = 10;
    font.topGreen = 20;
    font.topBlue = 30;
    font.leftMargin = 4;
    font.topMargin = 10;
    struct Case {
        const char* text;
        // The first ruby glyph starts one spread after the left margin, and each next one an
        // advance and a spread later. For ab that is 4 + 9 = 13 and 13 + 5 + 9 = 27; for the
        // full-width pair, which advances 8, it is 4 + 7 = 11 and 11 + 8 + 7 = 26.
        std::vector<int> rubyLefts;
        int rubyWidth;
    };
    const Case cases[] = {
        // span 33, 2 characters in 2 half cells: spread (33 - 6 * 2 / 2) / 3 = 9
        {"<ruby ab>XYZ</ruby>", {13, 27}, 3},
        // 2 characters in 4 half cells: spread (33 - 6 * 4 / 2) / 3 = 7
        {"<ruby 中中>XYZ</ruby>", {11, 26}, 6},
    };
    for (const Case& c : cases) {
        GuardedCanvas canvas(64, 40);
        // Each Draw opens the faces anew, so without this the second case would count those of the
        // first. The expected two are the base face and then the ruby face at a third of its size.
        glyphs.requests.clear();
        const Extent extent = Draw(canvas, font, c.text);
        ASSERT_EQ(glyphs.requests.size(), 2u);
        EXPECT_EQ(glyphs.requests[1].height, 6);
        EXPECT_EQ(glyphs.requests[1].weight, 400);
        for (int left : c.rubyLefts) {
            // The window is one column wider than the glyph on both sides, so a glyph that is too
            // wide or slightly displaced fails the edge checks.
            const auto ink = canvas.Ink(left - 1, 0, left + c.rubyWidth + 1, 10);
            EXPECT_EQ(ink.left, left) << c.text;
            EXPECT_EQ(ink.right, left + c.rubyWidth) << c.text;
            EXPECT_EQ(ink.top, 4) << c.text << ": the ruby's cell ends at the line's top";
            EXPECT_EQ(ink.bottom, 10) << c.text;
            EXPECT_EQ(canvas.Colour(left, 9), 0x0A141Eu) << c.text << ": the font's top colour, solid";
        }
        EXPECT_EQ(canvas.Ink(0, 0, 64, 10).right, c.rubyLefts.back() + c.rubyWidth) << c.text;
        // Ruby does not count towards the extents: 4 + 22 + 9 = 35 is the right end of Z, and 10 +
        // 18 = 28 the bottom of the base line.
        EXPECT_EQ(extent.width, 35u);
        EXPECT_EQ(extent.height, 28u);
    }
}

TEST_F(TextRendererTest, RubyWithoutRoomAboveOrTextIsNotDrawn) {
    for (const char* text : {"<ruby ab>XYZ</ruby>", "<ruby>XYZ</ruby>", "XYZ</ruby>"}) {
        GuardedCanvas canvas(64, 40);
        FontDesc font = SolidFont(18);
        // With the ruby text present, 5 free rows are one too few for its 6, and the ruby is left
        // out whole. The other two texts get enough room, so there the missing ruby text or
        // opening tag is the only reason nothing appears.
        font.topMargin = std::string(text).find("ab") != std::string::npos ? 5 : 10;  // 5 < ruby size 6
        Draw(canvas, font, text);
        EXPECT_TRUE(canvas.Ink(0, 0, 64, font.topMargin).Empty()) << text;
    }
}

TEST_F(TextRendererTest, OutlineDarkensEdgesAndBordersTheGlyphs) {
    GuardedCanvas canvas(32, 32);
    FontDesc font = SolidFont(16, 200, 100, 50);
    font.outline = 1;
    const Extent extent = Draw(canvas, font, "A");
    EXPECT_EQ(canvas.At(1, 1), 0xFFC86432u) << "the glyph starts one pixel in; alpha 255 keeps its colour";
    // The glyph covers columns 1 to 8, so column 9 holds only border. It takes the neighbour's
    // alpha of 255 over the target's cleared colour, which makes it opaque black.
    EXPECT_EQ(canvas.At(9, 5), 0xFF000000u) << "border right of the glyph";
    EXPECT_EQ(canvas.At(5, 0), 0u) << "the outermost row is not written";
    EXPECT_EQ(canvas.At(9, 0), 0u);
    EXPECT_EQ(canvas.At(10, 5), 0u);
    // The extents include the one-pixel shift but not the border on the far side: 1 + 8 = 9 and 1
    // + 16 = 17.
    EXPECT_EQ(extent.width, 9u);
    EXPECT_EQ(extent.height, 17u);
}

TEST(ApplyOutline, ScalesColoursAndSpreadsAlpha) {
    constexpr int kSize = 6;
    std::vector<uint32_t> source(kSize * kSize, 0);
    // The target starts with a colour but no alpha. That separates three results: pixels rewritten
    // in full, border pixels where only the alpha changes, and pixels that were not touched.
    std::vector<uint32_t> target(kSize * kSize, 0x00123456u);
    auto at = [](std::vector<uint32_t>& pixels, int x, int y) -> uint32_t& { return pixels[y * kSize + x]; };
    at(source, 2, 2) = 0x64C86432u;  // alpha 100
    at(source, 3, 3) = 0xDEC86432u;  // alpha 222
    at(source, 4, 1) = 0xDFC86432u;  // alpha 223
    at(source, 0, 4) = 0xFFFFFFFFu;  // on the outermost column
    const CTextRenderer::PixelTarget from{reinterpret_cast<uint8_t*>(source.data()), kSize * 4, kSize, kSize};
    const CTextRenderer::PixelTarget to{reinterpret_cast<uint8_t*>(target.data()), kSize * 4, kSize, kSize};
    CTextRenderer::ApplyOutline(from, to);
    // The factor is alpha + 33, here 133, and the division rounds down: 200 x 133 / 256 = 103.9
    // becomes 103. From alpha 223 on the factor is 256, which changes nothing. The written alpha
    // is 255 in either case.
    EXPECT_EQ(at(target, 2, 2), 0xFF673319u) << "colour x 133 / 256: 200 -> 103, 100 -> 51, 50 -> 25";
    EXPECT_EQ(at(target, 3, 3), 0xFFC76331u) << "alpha 222: colour x 255 / 256";
    EXPECT_EQ(at(target, 4, 1), 0xFFC86432u) << "alpha 223 and above keep the colour";
    EXPECT_EQ(at(target, 1, 2), 0x64123456u) << "beside a glyph pixel: its alpha, the colour left alone";
    // The pixel lies below the one with alpha 100 and left of the one with alpha 222, so it shows
    // that the maximum is taken, not a sum or the last value read.
    EXPECT_EQ(at(target, 2, 3), 0xDE123456u) << "the largest of the four neighbours";
    EXPECT_EQ(at(target, 1, 1), 0x00123456u) << "diagonals do not count";
    EXPECT_EQ(at(target, 1, 4), 0xFF123456u) << "a glyph on the edge still borders inside";
    EXPECT_EQ(at(target, 0, 4), 0x00123456u) << "outermost columns are not written";
    EXPECT_EQ(at(target, 2, 0), 0x00123456u) << "outermost rows are not written";
}

// The outline passes over the blank rows and columns of a zero target; the result must be the
// one every pixel's own walk gives, on a texture wider than the runs it skips, with ink at its
// edges and in the middle, and a target row that already holds a colour.
TEST(ApplyOutline, SkippingBlankPartsChangesNothing) {
    constexpr int kWidth = 70;
    constexpr int kHeight = 9;
    std::vector<uint32_t> source(kWidth * kHeight, 0);
    auto at = [](std::vector<uint32_t>& pixels, int x, int y) -> uint32_t& { return pixels[y * kWidth + x]; };
    at(source, 0, 2) = 0xFF102030u;
    at(source, 17, 2) = 0x80102030u;
    at(source, 18, 3) = 0x00FFFFFFu;  // colour without alpha is no ink
    at(source, 40, 4) = 0x20102030u;
    at(source, 69, 4) = 0xFF102030u;
    at(source, 68, 7) = 0x40102030u;
    at(source, 33, 8) = 0xFF102030u;  // on the outermost row: borders the row above
    std::vector<uint32_t> target(kWidth * kHeight, 0);
    // These two values keep the target from being all zero, so a shortcut for blank source rows
    // must still treat them properly. The first keeps its colour; the second has no ink beside it
    // and must lose its old alpha, going from 0x7F000001 to 0x00000001.
    at(target, 50, 6) = 0x00ABCDEFu;
    at(target, 5, 1) = 0x7F000001u;
    // Every pixel's own walk.
    std::vector<uint32_t> expected = target;
    auto alphaAt = [&](int x, int y) { return at(source, x, y) >> 24; };
    for (int y = 1; y + 1 < kHeight; ++y) {
        for (int x = 1; x + 1 < kWidth; ++x) {
            const uint32_t pixel = at(source, x, y);
            if (alphaAt(x, y) > 0) {
                // For the pixel at (17, 2) alpha is 128 and the factor 161, so 0x102030 becomes
                // 0x0A141E: 16 x 161 / 256 = 10, 32 gives 20 and 48 gives 30.
                const uint32_t e = alphaAt(x, y) < 223 ? alphaAt(x, y) + 33 : 256;
                uint32_t outlined = 0xFF000000u;
                for (int shift : {16, 8, 0})
                    outlined |= (((pixel >> shift) & 0xFFu) * e / 256) << shift;
                at(expected, x, y) = outlined;
            } else {
                const uint32_t border =
                    std::max({alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)});
                // Runs for every inner pixel without ink, also where all four neighbours are
                // blank. The border is then 0 and clears whatever alpha the target held.
                at(expected, x, y) = (at(target, x, y) & 0x00FFFFFFu) | (border << 24);
            }
        }
    }
    const CTextRenderer::PixelTarget from{reinterpret_cast<uint8_t*>(source.data()), kWidth * 4, kWidth, kHeight};
    const CTextRenderer::PixelTarget to{reinterpret_cast<uint8_t*>(target.data()), kWidth * 4, kWidth, kHeight};
    CTextRenderer::ApplyOutline(from, to);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(at(target, x, y), at(expected, x, y)) << "at " << x << "," << y;
}

TEST_F(TextRendererTest, NothingToDrawGivesZeroExtents) {
    GuardedCanvas canvas(32, 32);
    // Extents come from drawn glyphs alone, so a line break, refused characters and an empty tag
    // pair all leave them at zero.
    for (const char* text : {"", "<br>", "###", "<accent></accent>"}) {
        const Extent extent = Draw(canvas, SolidFont(16), text);
        EXPECT_EQ(extent.width, 0u) << text;
        EXPECT_EQ(extent.height, 0u) << text;
    }
    uint32_t width = 5, height = 5;
    CTextRenderer unattached;
    unattached.SetGlyphSource(&glyphs);
    unattached.DrawText("A", &width, &height);
    EXPECT_EQ(width + height, 0u) << "no target";
    std::vector<uint32_t> pixels(16, 0);
    // A row of 4 pixels needs 16 bytes, but the pitch given is 12, so rows would overlap. Drawing
    // is refused and the extents are still set to zero.
    unattached.SetTarget(pixels.data(), 4 * 3, 4, 4);  // pitch narrower than a row
    unattached.DrawText("A", &width, &height);
    EXPECT_EQ(width + height, 0u) << "an inconsistent target draws nothing";
}
