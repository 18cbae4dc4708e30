/*
 * Checks glyphs drawn from the system's fonts: their grey levels, cell metrics, fallback and
 * made-up styles. CjkRequest describes the face, SystemGlyphSource opens it or returns null, and
 * GetGlyph fills a bitmap or returns false. Most expectations are ranges rather than exact pixels,
 * because the shapes come from an installed font. The tests therefore need a font that covers the
 * requested Chinese characters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/font/glyph_source.h"

namespace {

platform::GlyphFaceRequest CjkRequest(int32_t height) {
    platform::GlyphFaceRequest request;
    request.faceName = "WenQuanYi Zen Hei Mono";
    request.language = "zh-cn";
    request.height = height;
    return request;
}

}  // namespace

// The level is coverage * 16 / 255 rounded to the nearest whole number: 7 gives 0.44 and so 0, 8
// gives 0.502 and so 1, 247 gives 15.498 and so 15. Level 16 is full ink, so 17 values exist and a
// table indexed by level needs 17 entries.
TEST(GlyphSource, CoverageRoundsToSeventeenLevels) {
    struct Case {
        uint8_t coverage;
        uint8_t level;
    };
    for (const Case& c : {Case{0, 0}, Case{7, 0}, Case{8, 1}, Case{127, 8}, Case{128, 8}, Case{247, 15}, Case{248, 16},
                          Case{255, 16}})
        EXPECT_EQ(platform::CoverageToLevel(c.coverage), c.level) << "coverage " << int{c.coverage};
}

TEST(GlyphSource, CjkFaceGivesGreyGlyphsAndCellMetrics) {
    auto face = platform::SystemGlyphSource().OpenFace(CjkRequest(32));
    ASSERT_NE(face, nullptr) << "the CJK font of scripts/packages.txt (fonts-wqy-zenhei) must be installed";
    EXPECT_GT(face->Ascent(), 16);
    EXPECT_LT(face->Ascent(), 32);

    platform::GlyphBitmap han;
    ASSERT_TRUE(face->GetGlyph(U'中', han));
    EXPECT_GT(han.width, 8);
    EXPECT_GT(han.height, 8);
    EXPECT_LT(han.height, 32);
    // One level per pixel with no padding between rows; LeftmostInk below relies on this when it
    // indexes by row * width.
    EXPECT_EQ(han.levels.size(), static_cast<size_t>(han.width * han.height));
    EXPECT_EQ(*std::max_element(han.levels.begin(), han.levels.end()), 16);
    EXPECT_TRUE(std::all_of(han.levels.begin(), han.levels.end(), [](uint8_t level) { return level <= 16; }));
    EXPECT_GT(han.originY, 0) << "the box top is measured up from the baseline";
    // The one extra pixel allows for rounding of the glyph box against the ascent.
    EXPECT_LE(han.originY, face->Ascent() + 1);

    platform::GlyphBitmap latin;
    ASSERT_TRUE(face->GetGlyph(U'A', latin));
    EXPECT_NEAR(latin.advance * 2, han.advance, 1) << "a monospaced CJK face: Latin takes half a cell";
}

TEST(GlyphSource, SpaceIsABlankGlyphThatAdvances) {
    auto face = platform::SystemGlyphSource().OpenFace(CjkRequest(16));
    ASSERT_NE(face, nullptr);
    platform::GlyphBitmap space;
    ASSERT_TRUE(face->GetGlyph(U' ', space));
    // A blank glyph still succeeds, so callers must take the advance but cannot assume that there
    // is a level to read.
    EXPECT_EQ(space.width * space.height, 0);
    EXPECT_TRUE(space.levels.empty());
    EXPECT_GT(space.advance, 0);
}

TEST(GlyphSource, CodeWithoutGlyphFails) {
    auto face = platform::SystemGlyphSource().OpenFace(CjkRequest(16));
    ASSERT_NE(face, nullptr);
    platform::GlyphBitmap glyph;
    // A missing character is reported as a failure instead of being replaced by a substitute box.
    EXPECT_FALSE(face->GetGlyph(U'\U0010FFFD', glyph)) << "a private-use code point has no glyph";
}

// The height asked for is the cell (ascent plus descent), as a positive GDI height is: the em of
// the face, which a CJK glyph fills, is smaller.
TEST(GlyphSource, SizeIsTheCellHeight) {
    for (int32_t height : {12, 16, 24, 36}) {
        auto face = platform::SystemGlyphSource().OpenFace(CjkRequest(height));
        ASSERT_NE(face, nullptr);
        platform::GlyphBitmap han;
        ASSERT_TRUE(face->GetGlyph(U'中', han));
        EXPECT_LE(han.advance, height) << "height " << height;
        // The lower bounds are 9, 12, 18 and 27 pixels. They catch a face scaled far too small,
        // which the upper bound alone would let pass.
        EXPECT_GE(han.advance, height * 3 / 4) << "height " << height;
        EXPECT_LE(face->Ascent(), height) << "height " << height;
        // Ascent minus originY is the gap from the top of the cell to the glyph's box, and adding
        // the box height gives its bottom edge. An ascent of 14 with originY 13 and 14 rows would
        // end at 15, inside a cell of 16.
        EXPECT_LE(face->Ascent() - han.originY + han.height, height) << "the glyph stays in its cell, height " << height;
    }
}

// Zero, negative and absurdly large heights give a null face, so callers have to check the result
// before using it.
TEST(GlyphSource, UnusableRequestsOpenNothing) {
    for (int32_t height : {0, -16, 100000})
        EXPECT_EQ(platform::SystemGlyphSource().OpenFace(CjkRequest(height)), nullptr) << "height " << height;
}

TEST(GlyphSource, UnknownFaceNameFallsBackToAFontForTheLanguage) {
    platform::GlyphFaceRequest request = CjkRequest(16);
    // Only the name changes; the language stays "zh-cn", and the fallback must still find a font
    // with the Chinese glyph.
    request.faceName = "SimHei";
    auto face = platform::SystemGlyphSource().OpenFace(request);
    ASSERT_NE(face, nullptr);
    platform::GlyphBitmap glyph;
    EXPECT_TRUE(face->GetGlyph(U'汉', glyph));
}

namespace {

// The sum of levels measures how much is painted, whatever the shape, which is enough to compare a
// bold glyph with a regular one.
int Ink(const platform::GlyphBitmap& glyph) {
    int sum = 0;
    for (uint8_t level : glyph.levels)
        sum += level;
    return sum;
}

// A pixel counts as ink above level 8, half of full ink, so faint antialiased edges do not move
// the result. A row without ink returns the width. The row must lie inside the bitmap.
int LeftmostInk(const platform::GlyphBitmap& glyph, int32_t row) {
    for (int32_t x = 0; x < glyph.width; ++x)
        if (glyph.levels[static_cast<size_t>(row * glyph.width + x)] > 8)
            return x;
    return glyph.width;
}

}  // namespace

// The face has neither bold nor italic: both are made by hand, as GDI would.
TEST(GlyphSource, BoldAndItalicAreSynthesised) {
    platform::GlyphFaceRequest regular = CjkRequest(48);
    platform::GlyphFaceRequest bold = regular;
    bold.weight = 700;
    platform::GlyphFaceRequest italic = regular;
    italic.italic = true;
    auto regularFace = platform::SystemGlyphSource().OpenFace(regular);
    auto boldFace = platform::SystemGlyphSource().OpenFace(bold);
    auto italicFace = platform::SystemGlyphSource().OpenFace(italic);
    ASSERT_TRUE(regularFace && boldFace && italicFace);
    platform::GlyphBitmap r, b, i;
    ASSERT_TRUE(regularFace->GetGlyph(U'|', r));
    ASSERT_TRUE(boldFace->GetGlyph(U'|', b));
    ASSERT_TRUE(italicFace->GetGlyph(U'|', i));
    // Bold has to add more than a tenth to the ink, so a rounding difference is not taken for
    // bold.
    EXPECT_GT(Ink(b), Ink(r) * 11 / 10);
    EXPECT_EQ(LeftmostInk(r, r.height / 8), LeftmostInk(r, r.height * 7 / 8)) << "the bar stands upright";
    // Row 0 is the top. Leaning right puts the ink near the top further right than near the
    // bottom, here by more than 2 pixels. The rows an eighth from either end avoid the soft tips
    // of the bar.
    EXPECT_GT(LeftmostInk(i, i.height / 8), LeftmostInk(i, i.height * 7 / 8) + 2) << "the italic bar leans right";
}

TEST(GlyphSource, FacesOnSeveralThreadsAtOnce) {
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop goes on changing it. The failure
        // counter is shared by reference, which is valid because the threads are joined before it
        // goes out of scope.
        threads.emplace_back([&failures, t] {
            for (int round = 0; round < 20; ++round) {
                auto face = platform::SystemGlyphSource().OpenFace(CjkRequest(12 + t * 4));
                platform::GlyphBitmap glyph;
                // The four threads ask for heights 12, 16, 20 and 24. If sizes mixed between
                // threads, a larger glyph would exceed the smaller request's limit.
                if (face == nullptr || !face->GetGlyph(U'字', glyph) || glyph.advance > 12 + t * 4 ||
                    glyph.levels.empty())
                    ++failures;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
}
