// The text renderer over the system's fonts (FreeType, with the CJK font the build installs).
#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/text_renderer.h"
#include "platform/font/glyph_source.h"
#include "tests/engine/gfx/text_test_support.h"

using text_test::GuardedCanvas;

namespace {

// Top and bottom get the same white, so there is no gradient and the tests can look purely at
// where ink lands.
FontDesc WhiteFont(int32_t size) {
    FontDesc font;
    font.size = size;
    font.topRed = font.topGreen = font.topBlue = 255;
    font.bottomRed = font.bottomGreen = font.bottomBlue = 255;
    return font;
}

}  // namespace

TEST(TextRendererFont, DrawsChineseAndLatinOnTwoLines) {
    GuardedCanvas canvas(128, 64);
    CTextRenderer renderer;
    FontDesc font = WhiteFont(16);
    font.lineSpacing = 2;
    renderer.SetFont(font);
    canvas.Attach(renderer);
    uint32_t width = 0;
    uint32_t height = 0;
    renderer.DrawText("中文字<br>ABC", &width, &height);
    EXPECT_TRUE(canvas.CanariesIntact());
    // The first line fills rows 0 to 16. The second starts after the line spacing of 2, at 16 + 2
    // = 18, and ends by row 34, so the rows below must stay empty.
    const auto first = canvas.Ink(0, 0, 128, 16);
    const auto second = canvas.Ink(0, 18, 128, 34);
    ASSERT_FALSE(first.Empty());
    ASSERT_FALSE(second.Empty());
    EXPECT_TRUE(canvas.Ink(0, 34, 128, 64).Empty());
    EXPECT_GT(first.right, second.right) << "three full-width characters outrun three Latin letters";
    EXPECT_LE(first.right, 3 * 16);
    // The reported width must at least cover the ink, though it may be larger, since a glyph's
    // advance can exceed its visible part.
    EXPECT_GE(width, static_cast<uint32_t>(first.right));
    EXPECT_GT(height, 18u);
    EXPECT_LE(height, 34u);
}

TEST(TextRendererFont, SpaceAdvancesThePen) {
    CTextRenderer renderer;
    renderer.SetFont(WhiteFont(16));
    GuardedCanvas tight(128, 32);
    tight.Attach(renderer);
    renderer.DrawText("AB", nullptr, nullptr);
    GuardedCanvas spaced(128, 32);
    spaced.Attach(renderer);
    renderer.DrawText("A   B", nullptr, nullptr);
    // Both strings end in the same B, so the right edges differ by what the three spaces add: more
    // than 12 pixels, or over 4 for each space.
    EXPECT_GT(spaced.Ink().right, tight.Ink().right + 12);
}

// Glyphs that reach left of their pen, accent dots past the right edge, ruby wider than its span
// and margins outside the target: nothing may land outside the pixels given.
TEST(TextRendererFont, NoWriteLeavesTheTarget) {
    // Opens the face directly to confirm that the sample glyph really starts left of its pen. With
    // a font where it did not, the loops below would pass without testing that edge.
    platform::GlyphFaceRequest request;
    request.faceName = kGlyphFaceName;
    request.language = kGlyphLanguage;
    request.height = 16;
    auto face = platform::SystemGlyphSource().OpenFace(request);
    ASSERT_NE(face, nullptr);
    platform::GlyphBitmap glyph;
    ASSERT_TRUE(face->GetGlyph(U'ɲ', glyph));
    ASSERT_LT(glyph.originX, 0) << "the test needs a glyph with a negative bearing";

    // The second text never closes its accent, and the others nest rubies, colours and line
    // breaks, so markup state is carried across lines and up to the end of the text.
    const char* const texts[] = {
        "ɲìɲ<accent>中文字ABCDEFGHIJ</accent>",
        "<accent>ɲWWWWWWWWWWWWWWWWWWWW",
        "<ruby 很长很长很长的注音文字>ɲ</ruby>ìì<ruby abcdefghijklmnop>中</ruby>",
        "<color ff0000>红<br>ɲ<color 00ff00>绿</color><accent>ììì<br><ruby x>ɲɲ</ruby>",
    };
    // The loops make 2 x 2 x 2 x 5 x 4 x 4 = 640 combinations. On a canvas of 40 x 36 the left
    // margins run from outside the target (-5) to its last column (39), so text starts beyond an
    // edge, on it and just inside it.
    for (int italic = 0; italic < 2; ++italic)
        for (int outline = 0; outline < 2; ++outline)
            for (int wrap = 0; wrap < 2; ++wrap)
                for (int32_t left : {-5, 0, 20, 34, 39})
                    for (int32_t top : {-4, 0, 6, 20})
                        for (const char* text : texts) {
                            // A fresh canvas and renderer for each combination keep damage or
                            // state from one from showing up in another.
                            GuardedCanvas canvas(40, 36);
                            CTextRenderer renderer;
                            FontDesc font = WhiteFont(16);
                            font.bottomBlue = 0;
                            font.italic = static_cast<uint8_t>(italic);
                            font.outline = static_cast<uint8_t>(outline);
                            font.wrap = static_cast<uint8_t>(wrap);
                            font.leftMargin = left;
                            font.topMargin = top;
                            renderer.SetFont(font);
                            canvas.Attach(renderer);
                            uint32_t width = 0;
                            uint32_t height = 0;
                            renderer.DrawText(text, &width, &height);
                            ASSERT_TRUE(canvas.CanariesIntact())
                                << text << " italic " << italic << " outline " << outline << " wrap " << wrap
                                << " margins " << left << ", " << top;
                            // The reported size must stay within the target even where the text
                            // would run on past it.
                            EXPECT_LE(width, 40u);
                            EXPECT_LE(height, 36u);
                        }
}

TEST(TextRendererFont, NegativeBearingIsClippedAtTheLeftEdge) {
    GuardedCanvas canvas(32, 32);
    CTextRenderer renderer;
    renderer.SetFont(WhiteFont(16));
    canvas.Attach(renderer);
    // The pen starts at column 0 and the glyph reaches left of it, so ink in column 0 shows that
    // just the outside columns are cut, not the whole glyph.
    renderer.DrawText("ɲ", nullptr, nullptr);
    EXPECT_TRUE(canvas.CanariesIntact());
    EXPECT_EQ(canvas.Ink().left, 0) << "the part inside the target is drawn";
}
