/*
 * Checks the vertices that sprites, trimmed sprites, gauges, tiles and numbers submit, without
 * drawing a real picture. The fixture supplies a recording backend and a blank 256 x 256 texture;
 * a test sets up a drawable, draws it and compares the recorded quads with corners worked out by
 * hand. Positions carry a shift of half a pixel to the left and up, and texture coordinates are
 * texel positions divided by the texture's size. Number tests turn the quads back into cell
 * indices, so they can be read as digits and signs.
 */
#include "engine/gfx/sprite.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/gfx/gage.h"
#include "engine/gfx/number.h"
#include "engine/gfx/tile.h"
#include "engine/gfx/trimmed_sprite.h"
#include "support/recording_graphics.h"

using platform::gfx::TextureFormat;
using test_support::RecordingGraphics;

namespace {

// One expected vertex. The quads list their corners as top left, top right, bottom left, bottom
// right.
struct Corner {
    float x, y, u, v;
};

void ExpectCorners(const std::vector<SpriteVertex>& quad, const std::array<Corner, 4>& expected, const char* what) {
    // This ends the helper but not the calling test; it keeps the loop from indexing past a quad
    // of another size.
    ASSERT_EQ(quad.size(), 4u) << what;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad[i].x, expected[i].x, 1e-3) << what << " vertex " << i;
        EXPECT_NEAR(quad[i].y, expected[i].y, 1e-3) << what << " vertex " << i;
        EXPECT_NEAR(quad[i].u, expected[i].u, 1e-6) << what << " vertex " << i;
        EXPECT_NEAR(quad[i].v, expected[i].v, 1e-6) << what << " vertex " << i;
    }
}

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override { texture = CTextureManagerInstance.CreateBlank(256, 256, TextureFormat::A8R8G8B8); }
    void TearDown() override { CTextureManagerInstance.Release(texture); }

    // Built before SetUp and destroyed after TearDown, so the backend is there both when the
    // texture is created and when it is released.
    RecordingGraphics graphics;
    ManagedHandle texture = 0;
};

TEST_F(SpriteTest, DrawPlacesTheOriginAndTheHalfPixel) {
    CSprite sprite;
    sprite.Create(texture, 0, 0, 64, 32, 32, 16);
    sprite.Draw(100, 100);
    // The left edge is 100 - 32 - 0.5 = 67.5 and the top is 100 - 16 - 0.5 = 83.5; the far edges
    // add the size, 64 x 32. The far texture coordinates are 64 / 256 = 0.25 and 32 / 256 = 0.125.
    ExpectCorners(graphics.Draws<SpriteVertex>().at(0),
                  {{{67.5f, 83.5f, 0, 0},
                    {131.5f, 83.5f, 0.25f, 0},
                    {67.5f, 115.5f, 0, 0.125f},
                    {131.5f, 115.5f, 0.25f, 0.125f}}},
                  "plain");
    const auto quad = graphics.Draws<SpriteVertex>().at(0);
    EXPECT_EQ(quad[0].z, 0.5f);
    EXPECT_EQ(quad[0].rhw, 1.0f);
    EXPECT_EQ(quad[0].color, 0xFFFFFFFFu);
}

TEST_F(SpriteTest, RotationTurnsAboutTheDrawPointClockwise) {
    CSprite sprite;
    sprite.Create(texture, 0, 0, 64, 32, 32, 16);
    sprite.rotation = 90.0f;
    sprite.Draw(100, 100);
    const auto quad = graphics.Draws<SpriteVertex>().at(0);
    // The half pixel turns along with the corner. Unrotated, the top right corner lies at (31.5,
    // -16.5) from the draw point; a quarter turn clockwise with y pointing down maps (x, y) to
    // (-y, x), giving (16.5, 31.5). Shifting after the turn would give 115.5 instead of 116.5.
    EXPECT_NEAR(quad[1].x, 116.5f, 1e-3);
    EXPECT_NEAR(quad[1].y, 131.5f, 1e-3);
}

TEST_F(SpriteTest, ScaleAndStretch) {
    CSprite sprite;
    sprite.Create(texture, 64, 32, 16, 16, 8, 8);
    sprite.scaleX = -1.0f;  // mirrored about the draw point
    sprite.scaleY = 2.0f;
    sprite.Draw(50, 50);
    sprite.DrawStretched(0, 0, 640, 480);
    const auto draws = graphics.Draws<SpriteVertex>();
    // The offsets from the origin are scaled, the half pixel is not: the left edge is 50 + (0 - 8)
    // x -1 - 0.5 = 57.5 and the top is 50 + (0 - 8) x 2 - 0.5 = 33.5. Mirroring swaps the
    // positions while each vertex keeps its texture coordinates.
    ExpectCorners(draws.at(0),
                  {{{57.5f, 33.5f, 0.25f, 0.125f},
                    {41.5f, 33.5f, 0.3125f, 0.125f},
                    {57.5f, 65.5f, 0.25f, 0.1875f},
                    {41.5f, 65.5f, 0.3125f, 0.1875f}}},
                  "mirrored");
    // DrawStretched takes its corners from the target rectangle alone: the origin of 8, the
    // mirroring and the scale set above leave no trace.
    ExpectCorners(draws.at(1),
                  {{{-0.5f, -0.5f, 0.25f, 0.125f},
                    {639.5f, -0.5f, 0.3125f, 0.125f},
                    {-0.5f, 479.5f, 0.25f, 0.1875f},
                    {639.5f, 479.5f, 0.3125f, 0.1875f}}},
                  "stretched");
}

// Fills texture pixels [x0, x1) x [y0, y1) of an ARGB texture with an opaque colour.
void PaintOpaque(ManagedHandle texture, int x0, int y0, int x1, int y1) {
    const platform::gfx::TextureRef picture = CTextureManagerInstance.Find(texture);
    uint8_t* pixels = picture->Lock();
    // Rows are stepped by the pitch in bytes, because a row may take more memory than its visible
    // texels.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * picture->Pitch())[x] = 0xFF336699u;
    picture->Unlock();
}

TEST_F(SpriteTest, TrimmedToOpaqueItDrawsOnlyWhatThePictureShowsWhereItShowedIt) {
    // The picture is texture pixels (64, 32)..(192, 96); only (100, 40)..(110, 60) is opaque, so
    // picture pixels (36, 8)..(46, 28) and a pixel of margin around them are drawn.
    PaintOpaque(texture, 100, 40, 110, 60);
    CTrimmedSprite sprite;
    sprite.Create(texture, 64, 32, 128, 64, 10, 20);
    EXPECT_EQ(sprite.width, 128.0f) << "the picture keeps its size";
    // The opaque texels (100, 40)..(110, 60) grow by one on each side, to (99, 39)..(111, 61).
    const float u0 = 99.0f / 256, v0 = 39.0f / 256, u1 = 111.0f / 256, v1 = 61.0f / 256;
    // Within the picture the kept columns are 35 to 47 and the kept rows 7 to 29. With the origin
    // at (10, 20) the left edge lands at 200 + (35 - 10) - 0.5 = 224.5 and the top at 200 + (7 -
    // 20) - 0.5 = 186.5.
    sprite.Draw(200, 200);
    sprite.scaleX = -1.0f;
    sprite.scaleY = 2.0f;
    sprite.Draw(200, 200);
    // Stretching maps the full 128 x 64 picture, not the kept part, onto the target: the factors
    // are 640 / 128 = 5 and 480 / 64 = 7.5. Column 35 therefore lands at 175 - 0.5 = 174.5 and row
    // 7 at 52.5 - 0.5 = 52.
    sprite.DrawStretched(0, 0, 640, 480);
    const auto draws = graphics.Draws<SpriteVertex>();
    // A picture pixel p lands at the draw point + (p - origin) x scale - 0.5, trimmed or not.
    ExpectCorners(draws.at(0),
                  {{{224.5f, 186.5f, u0, v0}, {236.5f, 186.5f, u1, v0}, {224.5f, 208.5f, u0, v1}, {236.5f, 208.5f, u1, v1}}},
                  "plain");
    ExpectCorners(draws.at(1),
                  {{{174.5f, 173.5f, u0, v0}, {162.5f, 173.5f, u1, v0}, {174.5f, 217.5f, u0, v1}, {162.5f, 217.5f, u1, v1}}},
                  "mirrored and scaled");
    ExpectCorners(draws.at(2),
                  {{{174.5f, 52.0f, u0, v0}, {234.5f, 52.0f, u1, v0}, {174.5f, 217.0f, u0, v1}, {234.5f, 217.0f, u1, v1}}},
                  "stretched");
}

TEST_F(SpriteTest, TrimmedToOpaqueAClearPictureDrawsNothingUntilMadeAgainFromShownPixels) {
    CTrimmedSprite sprite;
    sprite.CreateNoOrigin(texture, 0, 0, 64, 64);
    // With no opaque pixel there is nothing to keep, so neither way of drawing may submit a quad,
    // not even an empty one.
    sprite.Draw(0, 0);
    sprite.DrawStretched(0, 0, 640, 480);
    EXPECT_TRUE(graphics.Draws<SpriteVertex>().empty());
    PaintOpaque(texture, 0, 0, 64, 64);
    sprite.CreateNoOrigin(texture, 0, 0, 64, 64);
    sprite.Draw(0, 0);
    // The margin stops at the picture's border: it would otherwise start at texel -1 and reach
    // past 64.
    ExpectCorners(graphics.Draws<SpriteVertex>().at(0),
                  {{{-0.5f, -0.5f, 0, 0}, {63.5f, -0.5f, 0.25f, 0}, {-0.5f, 63.5f, 0, 0.25f}, {63.5f, 63.5f, 0.25f, 0.25f}}},
                  "a picture opaque to its edges keeps its whole quad");
}

TEST_F(SpriteTest, TrimmedToOpaqueReadsTheAlphaBitOfSixteenBitPictures) {
    const ManagedHandle small = CTextureManagerInstance.CreateBlank(64, 64, TextureFormat::A1R5G5B5);
    const platform::gfx::TextureRef picture = CTextureManagerInstance.Find(small);
    uint8_t* pixels = picture->Lock();
    // Colour without the alpha bit at (2, 2), an opaque pixel at (10, 20).
    reinterpret_cast<uint16_t*>(pixels + 2 * picture->Pitch())[2] = 0x7FFF;
    // This texel has the alpha bit and no colour, the opposite of the one before, so the test
    // tells alpha from brightness. Were the texel at (2, 2) counted, the quad would start at 0.5
    // instead of 8.5.
    reinterpret_cast<uint16_t*>(pixels + 20 * picture->Pitch())[10] = 0x8000;
    picture->Unlock();
    CTrimmedSprite sprite;
    sprite.CreateNoOrigin(small, 0, 0, 64, 64);
    sprite.Draw(0, 0);
    // One opaque texel with its margin makes a 3 x 3 quad: texels 9 to 12 across and 19 to 22
    // down.
    ExpectCorners(graphics.Draws<SpriteVertex>().at(0),
                  {{{8.5f, 18.5f, 9.0f / 64, 19.0f / 64},
                    {11.5f, 18.5f, 12.0f / 64, 19.0f / 64},
                    {8.5f, 21.5f, 9.0f / 64, 22.0f / 64},
                    {11.5f, 21.5f, 12.0f / 64, 22.0f / 64}}},
                  "one opaque pixel");
    // TearDown releases only the fixture's own texture, so this one is released here.
    CTextureManagerInstance.Release(small);
}

TEST_F(SpriteTest, AnOpaqueSpriteHasNoTexelBelowFullAlphaInItsRectangle) {
    PaintOpaque(texture, 64, 32, 192, 96);
    CSprite sprite;
    sprite.Create(texture, 64, 32, 128, 64, 0, 0);
    EXPECT_TRUE(IsOpaqueSprite(sprite));
    sprite.Create(texture, 63, 32, 128, 64, 0, 0);
    EXPECT_FALSE(IsOpaqueSprite(sprite)) << "a clear column at its left edge";
    // One texel at half alpha inside the rectangle.
    const platform::gfx::TextureRef picture = CTextureManagerInstance.Find(texture);
    uint8_t* pixels = picture->Lock();
    // Texel (191, 95) is the last one inside the rectangle, so a scan that stops a row or a column
    // early would miss it. Its alpha of 0x80 also shows that partly transparent counts as not
    // opaque.
    reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(95) * picture->Pitch())[191] = 0x80336699u;
    picture->Unlock();
    sprite.Create(texture, 64, 32, 128, 64, 0, 0);
    EXPECT_FALSE(IsOpaqueSprite(sprite));
    CSprite untextured;
    untextured.Create(0, 0, 0, 16, 16, 0, 0);
    EXPECT_FALSE(IsOpaqueSprite(untextured)) << "no picture to tell";

    const ManagedHandle small = CTextureManagerInstance.CreateBlank(64, 64, TextureFormat::A1R5G5B5);
    const platform::gfx::TextureRef smallPicture = CTextureManagerInstance.Find(small);
    pixels = smallPicture->Lock();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            reinterpret_cast<uint16_t*>(pixels + y * smallPicture->Pitch())[x] = 0x8000;
    smallPicture->Unlock();
    CSprite sixteen;
    sixteen.CreateNoOrigin(small, 0, 0, 8, 8);
    EXPECT_TRUE(IsOpaqueSprite(sixteen));
    // Nine columns take in column 8, which was never painted and is still clear.
    sixteen.CreateNoOrigin(small, 0, 0, 9, 8);
    EXPECT_FALSE(IsOpaqueSprite(sixteen));
    CTextureManagerInstance.Release(small);
}

TEST_F(SpriteTest, TextureZeroComputesAgainst256AndBindsNothing) {
    CSprite sprite;
    sprite.Create(0, 0, 0, 128, 64, 0, 0);
    sprite.Draw(0, 0);
    const auto quad = graphics.Draws<SpriteVertex>().at(0);
    // With no texture to ask for its size, 256 is the divisor: 128 / 256 = 0.5 and 64 / 256 =
    // 0.25.
    EXPECT_EQ(quad[3].u, 0.5f);
    EXPECT_EQ(quad[3].v, 0.25f);
    const auto& bind = graphics.Commands().front();
    EXPECT_EQ(bind.op, platform::gfx::Op::SetTexture);
    EXPECT_FALSE(bind.texture);
}

TEST_F(SpriteTest, ColourOperations) {
    struct Case {
        uint32_t start, modulate, expected;
    };
    // Channels multiply as fractions of 255: 0x80 x 0x80 / 255 is about 64, or 0x40, and a factor
    // of 0xFF leaves a channel unchanged. Dividing by 256 instead would turn 0x80 x 0xFF into 0x7F
    // and fail the second row.
    const Case cases[] = {{0xFFFFFFFFu, 0x80FF8000u, 0x80FF8000u},
                          {0x80808080u, 0x80FF8000u, 0x40804000u},
                          {0x12345678u, 0x00000000u, 0x00000000u}};
    for (const Case& c : cases) {
        CSprite sprite;
        sprite.SetColor(c.start);
        sprite.ModulateColor(c.modulate);
        for (const SpriteVertex& vertex : sprite.vertices)
            EXPECT_EQ(vertex.color, c.expected) << std::hex << c.start << " x " << c.modulate;
    }
    CSprite sprite;
    const uint32_t colors[4] = {1, 2, 3, 4};
    sprite.SetVertexColors(colors);
    EXPECT_EQ(sprite.vertices[3].color, 4u);
}

// A gauge source whose ratio does not change, so a case can feed in values outside 0 to 1 as well.
class FixedRatio : public IGageValue {
public:
    explicit FixedRatio(float ratio) : ratio_(ratio) {}
    float GetRatio() override { return ratio_; }

private:
    float ratio_;
};

TEST_F(SpriteTest, GaugeFillRules) {
    struct Case {
        int kind;
        float ratio;
        std::array<Corner, 4> corners;  // the picture is 64 x 32 at the texture's corner, drawn at (100, 100)
    };
    // At half fill, the gauge anchored right keeps its right edge at 163.5 and shows the right
    // half of the picture. Anchored left, it shows that same right half but moved to the left
    // edge, so the picture slides in rather than being uncovered. A ratio of 1.5 draws no more
    // than the full picture, and kind 3 ignores the ratio and draws everything.
    const Case cases[] = {
        {kGageAnchoredRight,
         0.5f,
         {{{131.5f, 99.5f, 0.125f, 0},
           {163.5f, 99.5f, 0.25f, 0},
           {131.5f, 131.5f, 0.125f, 0.125f},
           {163.5f, 131.5f, 0.25f, 0.125f}}}},
        {kGageAnchoredBottom,
         0.5f,
         {{{99.5f, 115.5f, 0, 0.0625f},
           {163.5f, 115.5f, 0.25f, 0.0625f},
           {99.5f, 131.5f, 0, 0.125f},
           {163.5f, 131.5f, 0.25f, 0.125f}}}},
        {kGageAnchoredLeft,
         0.5f,
         {{{99.5f, 99.5f, 0.125f, 0},
           {131.5f, 99.5f, 0.25f, 0},
           {99.5f, 131.5f, 0.125f, 0.125f},
           {131.5f, 131.5f, 0.25f, 0.125f}}}},
        {kGageAnchoredRight,
         1.5f,
         {{{99.5f, 99.5f, 0, 0},
           {163.5f, 99.5f, 0.25f, 0},
           {99.5f, 131.5f, 0, 0.125f},
           {163.5f, 131.5f, 0.25f, 0.125f}}}},
        {3,
         0.25f,
         {{{99.5f, 99.5f, 0, 0},
           {163.5f, 99.5f, 0.25f, 0},
           {99.5f, 131.5f, 0, 0.125f},
           {163.5f, 131.5f, 0.25f, 0.125f}}}},
    };
    for (const Case& c : cases) {
        graphics.Forget();
        CGage gage;
        gage.Create(texture, 64, 32, c.kind);
        gage.value = std::make_unique<FixedRatio>(c.ratio);
        gage.Draw(100, 100);
        const std::string what = "kind " + std::to_string(c.kind) + " ratio " + std::to_string(c.ratio);
        ExpectCorners(graphics.Draws<SpriteVertex>().at(0), c.corners, what.c_str());
    }
    // Not-a-number is listed because it compares false with everything: a plain check for ratio <=
    // 0 would let it through to the vertices.
    for (float ratio : {0.0f, -1.0f, std::nanf("")}) {
        graphics.Forget();
        CGage gage;
        gage.Create(texture, 64, 32, 0);
        gage.value = std::make_unique<FixedRatio>(ratio);
        gage.Draw(100, 100);
        EXPECT_TRUE(graphics.Draws<SpriteVertex>().empty()) << ratio;
    }
    graphics.Forget();
    // A gauge that was given no value source must draw nothing rather than read through an empty
    // pointer.
    CGage noSource;
    noSource.Create(texture, 64, 32, 0);
    noSource.Draw(0, 0);
    EXPECT_TRUE(graphics.Draws<SpriteVertex>().empty());
}

TEST_F(SpriteTest, TileCells) {
    CTile tile;
    tile.Create(texture, 32, 64, 16, 8, 0, 0);
    tile.DrawCell(10, 20, 2, 3);
    // Cell (2, 3) starts at texel 32 + 2 x 16 = 64 across and 64 + 3 x 8 = 88 down, so u is 64 /
    // 256 = 0.25 and v is 88 / 256 = 0.34375.
    ExpectCorners(graphics.Draws<SpriteVertex>().at(0),
                  {{{9.5f, 19.5f, 0.25f, 0.34375f},
                    {25.5f, 19.5f, 0.3125f, 0.34375f},
                    {9.5f, 27.5f, 0.25f, 0.375f},
                    {25.5f, 27.5f, 0.3125f, 0.375f}}},
                  "cell (2, 3)");
}

// Decodes the drawn cells of a number: a sheet of 16 x 16 cells, 4 columns, at the texture's
// corner; returns (cell, left edge) per draw.
std::vector<std::pair<int, float>> DrawnCells(RecordingGraphics& graphics) {
    std::vector<std::pair<int, float>> cells;
    for (const auto& quad : graphics.Draws<SpriteVertex>()) {
        // Rounding rather than truncating keeps a tiny error in u from dropping the cell to the
        // column before.
        const int column = static_cast<int>(std::lround(quad[0].u * 256 / 16));
        const int row = static_cast<int>(std::lround(quad[0].v * 256 / 16));
        // Adding 0.5 undoes the half-pixel shift, so the cases can list whole positions. Column 3
        // in row 2, for example, reads back as cell 2 x 4 + 3 = 11.
        cells.emplace_back(row * 4 + column, quad[0].x + 0.5f);
    }
    return cells;
}

TEST_F(SpriteTest, NumberCells) {
    CNumber number;
    number.Setup(texture, 0, 0, 16, 16, 4, 2.0f, 0, 0, 0);
    struct Case {
        const char* name;
        int32_t value;
        int32_t digits;
        uint8_t plus;
        std::vector<std::pair<int, float>> cells;  // right edge 100, step 18
    };
    // Cells are listed from right to left, as they are drawn: the last digit has its left edge at
    // 100 - 16 = 84, and each further cell sits 16 + 2 = 18 to the left. Cell 10 is the plus sign
    // and 11 the minus sign. A digit count pads with zeros, does not count the sign, and cuts off
    // leading digits, so 1234 in 2 digits shows 34.
    const Case cases[] = {
        {"-5 in 3 digits", -5, 3, 0, {{5, 84}, {0, 66}, {0, 48}, {11, 30}}},
        {"-5 as needed", -5, 0, 0, {{5, 84}, {11, 66}}},
        {"0 as needed", 0, 0, 0, {{0, 84}}},
        {"+42", 42, 0, 1, {{2, 84}, {4, 66}, {10, 48}}},
        {"1234 in 2 digits", 1234, 2, 0, {{4, 84}, {3, 66}}},
    };
    for (const Case& c : cases) {
        graphics.Forget();
        number.DrawInteger(c.value, 100, 0, c.digits, c.plus);
        EXPECT_EQ(DrawnCells(graphics), c.cells) << c.name;
    }
    // The most negative value has no 32-bit negation; it still shows all its digits.
    graphics.Forget();
    number.DrawInteger(INT32_MIN, 100, 0, 0, 0);
    const auto cells = DrawnCells(graphics);
    // -2147483648 has ten digits and a sign; the first cell drawn is the final 8 and the tenth is
    // the leading 2.
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_EQ(cells[0].first, 8);
    EXPECT_EQ(cells[9].first, 2);
    EXPECT_EQ(cells[10].first, CNumber::kMinusCell);
}

TEST_F(SpriteTest, NumberDecimals) {
    CNumber number;
    number.Setup(texture, 0, 0, 16, 16, 4, 2.0f, 0, 0, 0);
    number.DrawFloat(2.5f, 100, 0, 0, 1, 0);
    const auto cells = DrawnCells(graphics);
    // 5 at the right, the point 0.67 of a step right of the next position, 2 a step left of it.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], std::make_pair(5, 84.0f));
    EXPECT_EQ(cells[1].first, CNumber::kPointCell);
    EXPECT_NEAR(cells[1].second, 66 + 0.67f * 18, 1e-3);
    EXPECT_EQ(cells[2].first, 2);
    EXPECT_NEAR(cells[2].second, 66 + 0.67f * 18 - 18, 1e-3);

    graphics.Forget();
    number.DrawFloat(-0.25f, 100, 0, 2, 2, 0);
    std::vector<int> drawn;
    for (const auto& cell : DrawnCells(graphics))
        drawn.push_back(cell.first);
    // The value reads -00.25 from left to right. Its whole part is 0, which has no sign of its
    // own, so the minus must come from the value itself.
    EXPECT_EQ(drawn, (std::vector<int>{5, 2, CNumber::kPointCell, 0, 0, CNumber::kMinusCell}));
}

TEST_F(SpriteTest, NumberWithoutColumnsDrawsNothing) {
    CNumber number;
    number.Setup(texture, 0, 0, 16, 16, 0, 0.0f, 0, 0, 0);
    // With no columns, a cell has no place on the sheet, so both calls must return before any quad
    // is submitted, signs included.
    number.DrawInteger(12, 100, 0, 0, 1);
    number.DrawFloat(1.5f, 100, 0, 0, 1, 1);
    EXPECT_TRUE(graphics.Draws<SpriteVertex>().empty());
}

// The two getters return different values, so the drawn digits tell which of them was asked.
class FixedNumber : public INumberValue {
public:
    int32_t GetInt() override { return 7; }
    float GetFloat() override { return 7.5f; }
};

TEST_F(SpriteTest, NumberDrawUsesItsSourceAndSetup) {
    CNumber number;
    number.Setup(texture, 0, 0, 16, 16, 4, 0.0f, 2, 0, 1);
    number.value = std::make_unique<FixedNumber>();
    number.Draw(100, 0);
    std::vector<int> drawn;
    for (const auto& cell : DrawnCells(graphics))
        drawn.push_back(cell.first);
    // With no decimals the integer 7 is drawn, padded to two digits and followed by the plus sign
    // that Setup asked for: +07, read from right to left.
    EXPECT_EQ(drawn, (std::vector<int>{7, 0, CNumber::kPlusCell}));
    graphics.Forget();
    // One decimal makes Draw take the float instead. The count of two digits still applies to the
    // whole part alone, so the result is +07.5.
    number.decimals = 1;
    number.Draw(100, 0);
    drawn.clear();
    for (const auto& cell : DrawnCells(graphics))
        drawn.push_back(cell.first);
    EXPECT_EQ(drawn, (std::vector<int>{5, CNumber::kPointCell, 7, 0, CNumber::kPlusCell}));
}

}  // namespace
