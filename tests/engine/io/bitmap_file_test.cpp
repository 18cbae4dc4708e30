// The plain-bitmap reader against files made by ImageMagick.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/io/bitmap_file.h"
#include "engine/io/image_data.h"
#include "engine/io/palette_data.h"
#include "tests/engine/io/external_tool.h"
#include "tests/engine/io/io_test_files.h"
#include "tools/datakit/format/canvas.h"
#include "tools/datakit/format/picture_writer.h"

namespace {

// 6 x 3 pixels of 17 distinct colours (more than a 4-bit file holds), one pure black, written as
// a plain-text PPM.
constexpr int kWidth = 6;
constexpr int kHeight = 3;
constexpr uint32_t kColors[kHeight][kWidth] = {
    {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF, 0x090909},
    {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x010101},
    {0x808080, 0x010203, 0xF0E0D0, 0x102030, 0x00FF00, 0x030303},
};

// Fixture that writes one known picture as a PPM and lets each test turn it into the bitmap
// variant it needs. The tests can then compare decoded pixels with kColors directly, without a
// stored sample file. Where no converter is installed the tests skip instead of failing.
class Bitmaps : public IoTest {
protected:
    void SetUp() override {
        IoTest::SetUp();
        UsePackagedData = false;
        // FindTool takes the first path that exists, so the order of the list is the order of
        // preference.
        convert_ = FindTool({"/usr/bin/convert-im6.q16", "/usr/bin/convert"});
        if (convert_.empty())
            GTEST_SKIP() << "ImageMagick is not installed";
        // P3 is the plain-text PPM form: size, largest channel value, then three decimal numbers
        // per pixel from the top row down. 0xF0E0D0 becomes "240 224 208".
        std::string ppm = "P3\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
        for (const auto& row : kColors)
            for (uint32_t color : row)
                ppm += std::to_string(color >> 16) + " " + std::to_string((color >> 8) & 0xFF) + " " +
                       std::to_string(color & 0xFF) + "\n";
        source_ = WriteFile("source.ppm", ppm);
    }

    // Converts the source picture with ImageMagick options into a bitmap of the folder
    // (format "BMP3" for the 40-byte header, "BMP" for the newest header).
    void Make(const std::string& options, const std::string& format, const std::string& name) {
        // The format prefix before the path picks ImageMagick's encoder, whatever the file's
        // extension says. A failed conversion is recorded without ending the test, so the read
        // that follows reports its own failure as well.
        EXPECT_TRUE(RunTool(convert_ + " " + source_ + " " + options + " " + format + ":" + Path(name))) << options;
    }

    std::string convert_;
    std::string source_;
};

// The pitch counts pixels, not bytes, so the byte size is multiplied in last: with a pitch of 8,
// pixel (1, 2) starts at byte (2 * 8 + 1) * 4 = 68. The copy through memcpy avoids reading a byte
// buffer through a wider pointer.
uint32_t Pixel32(const ImageData& image, int x, int y) {
    uint32_t value;
    std::memcpy(&value, &image.pixels[(size_t(y) * image.pitch + x) * 4], 4);
    return value;
}

uint16_t Pixel16(const ImageData& image, int x, int y) {
    uint16_t value;
    std::memcpy(&value, &image.pixels[(size_t(y) * image.pitch + x) * 2], 2);
    return value;
}

// Builds the A1R5G5B5 word by keeping the top five bits of each channel and putting the alpha in
// bit 15. 0x112233 gives red 2, green 4 and blue 6, so 0x0886, or 0x8886 when opaque.
uint16_t Expected16(uint32_t rgb, bool opaque) {
    return static_cast<uint16_t>((opaque ? 0x8000u : 0u) | ((rgb >> 19) & 31) << 10 | ((rgb >> 11) & 31) << 5 |
                                 ((rgb >> 3) & 31));
}

}  // namespace

TEST_F(Bitmaps, TwentyFourBitFilesAtEveryDepth) {
    for (const char* format : {"BMP3", "BMP"}) {
        SCOPED_TRACE(format);
        Make("-type TrueColor", format, "true.bmp");
        ImageData opaque;
        // Depth is an input as well as a result: 0 asks for the file's own depth, and the reader
        // stores the depth it delivered.
        opaque.depth = 0;
        ASSERT_TRUE(ReadBitmapFile(opaque, Path("true.bmp")));
        EXPECT_EQ(opaque.depth, 24);
        EXPECT_EQ(opaque.width, kWidth);
        EXPECT_EQ(opaque.height, kHeight);
        EXPECT_EQ(opaque.pitch, 8u) << "width rounded up to 4 pixels";
        ImageData thin;
        thin.depth = 16;
        ASSERT_TRUE(ReadBitmapFile(thin, Path("true.bmp")));
        ImageData asked32;
        asked32.depth = 32;
        ASSERT_TRUE(ReadBitmapFile(asked32, Path("true.bmp")));
        EXPECT_EQ(asked32.depth, 24) << "a 24-bit file asked for 32 bits gives 24";
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint32_t rgb = kColors[y][x];
                EXPECT_EQ(Pixel32(opaque, x, y), 0xFF000000u | rgb) << x << "," << y;
                // Transparency has to be decided on the full 24-bit colour. 0x010101 and 0x000000
                // both lose all their colour bits at 16 bits, yet the first must give 0x8000 and
                // the second 0.
                EXPECT_EQ(Pixel16(thin, x, y), Expected16(rgb, rgb != 0)) << "pure black is transparent";
            }
        }
    }
}

TEST_F(Bitmaps, EightBitFilesGoThroughTheirColourTable) {
    // 64 colours leave room for all 17 in the picture, and without dithering each keeps its exact
    // value, so pixels can still be compared with kColors. Compression is turned off because
    // run-length files are refused.
    Make("+dither -colors 64 -compress None", "BMP3", "palette.bmp");
    std::ifstream check(Path("palette.bmp"), std::ios::binary);
    // The bits per pixel stand at byte 28 of a bitmap, after the 14-byte file header and 14 bytes
    // of the info header. ImageMagick chooses the depth itself, so it is checked before anything
    // relies on a colour table of 8-bit indices.
    char header[30] = {};
    check.read(header, sizeof header);
    uint16_t bits = 0;
    std::memcpy(&bits, header + 28, 2);
    if (bits != 8)
        GTEST_SKIP() << "ImageMagick wrote " << bits << " bits for this picture";

    ImageData indices;
    indices.depth = 0;
    ASSERT_TRUE(ReadBitmapFile(indices, Path("palette.bmp")));
    ASSERT_EQ(indices.depth, 8);
    ImageData thin;
    thin.depth = 16;
    ASSERT_TRUE(ReadBitmapFile(thin, Path("palette.bmp")));
    ImageData wide;
    wide.depth = 24;
    ASSERT_TRUE(ReadBitmapFile(wide, Path("palette.bmp")));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t rgb = kColors[y][x];
            // In palette files the index decides transparency, not the colour: black at another
            // index stays opaque. In the 24-bit result entry 0 loses its alpha but keeps its
            // colour.
            const bool indexZero = indices.pixels[size_t(y) * indices.pitch + x] == 0;
            EXPECT_EQ(Pixel16(thin, x, y), Expected16(rgb, !indexZero)) << "index 0 alone is transparent";
            EXPECT_EQ(Pixel32(wide, x, y), (indexZero ? 0u : 0xFF000000u) | rgb) << x << "," << y;
        }
    }
    PaletteData palette;
    ASSERT_TRUE(ReadBitmapPalette(palette, Path("palette.bmp"), 24));
    // Byte 1 is the second pixel of the top row, so its index must lead to kColors[0][1] in the
    // palette. This ties the separately read palette to the picture without assuming how
    // ImageMagick ordered the table.
    const uint8_t someIndex = indices.pixels[1];
    EXPECT_EQ(palette.entries32[someIndex], (someIndex == 0 ? 0u : 0xFF000000u) | kColors[0][1]);
    EXPECT_FALSE(ReadBitmapPalette(palette, Path("palette.bmp"), 8)) << "palettes are 16, 24 or 32 bits";
}

TEST_F(Bitmaps, ThirtyTwoBitFilesKeepTheirWords) {
    // Sets every pixel's alpha to half and leaves the colours alone; +channel then lifts the
    // restriction to alpha. The newer header is used here because it can describe an alpha
    // channel.
    Make("-alpha set -channel A -evaluate set 50% +channel -type TrueColorAlpha", "BMP", "alpha.bmp");
    ImageData image;
    image.depth = 32;
    ASSERT_TRUE(ReadBitmapFile(image, Path("alpha.bmp")));
    EXPECT_EQ(image.depth, 32);
    // Colours are compared with the alpha masked off, since kColors holds none.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(Pixel32(image, x, y) & 0x00FFFFFFu, kColors[y][x]) << x << "," << y;
    // Half of 255 is 127.5, which may be stored as 127 or 128, hence the tolerance of 1.
    EXPECT_NEAR(static_cast<double>(Pixel32(image, 0, 0) >> 24), 128.0, 1.0);
    ImageData thin;
    thin.depth = 16;
    EXPECT_FALSE(ReadBitmapFile(thin, Path("alpha.bmp"))) << "32-bit files serve 32-bit results only";
}

TEST_F(Bitmaps, UnsupportedOrDamagedFilesAreRefused) {
    // Four colours fit in fewer than 8 bits per pixel, which gives a well-formed file of a depth
    // the reader does not take.
    Make("+dither -colors 4", "BMP3", "four.bmp");
    Make("+dither -colors 64 -compress RLE", "BMP3", "rle.bmp");
    Make("-type TrueColor", "BMP3", "good.bmp");
    std::vector<uint8_t> good;
    {
        std::ifstream file(Path("good.bmp"), std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(file), {});
    }
    // Makes sure the edits below stay inside the buffer: the width field ends at byte 21, and
    // cutting five bytes needs at least that many.
    ASSERT_GT(good.size(), 60u);
    // A row is 18 bytes of pixels and 2 of padding, so losing five bytes cuts into real pixels and
    // not just into the padding.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 5);
    std::vector<uint8_t> notBm = good;
    notBm[0] = 'X';
    std::vector<uint8_t> wide = good;
    // Bytes 18 to 21 hold the width. At 1048576 pixels a single row would need about 3 MB, far
    // more than the file holds.
    const int32_t hugeWidth = 1 << 20;
    std::memcpy(&wide[18], &hugeWidth, 4);
    WriteFile("truncated.bmp", truncated);
    WriteFile("notbm.bmp", notBm);
    WriteFile("wide.bmp", wide);
    // Nothing writes missing.bmp, so it covers a file that cannot be opened. Each refusal must
    // also leave the pixels empty, so that a caller finds no half-read picture.
    for (const char* name : {"four.bmp", "rle.bmp", "truncated.bmp", "notbm.bmp", "wide.bmp", "missing.bmp"}) {
        ImageData image;
        image.depth = 0;
        EXPECT_FALSE(ReadBitmapFile(image, Path(name))) << name;
        EXPECT_TRUE(image.pixels.empty()) << name;
    }
    PaletteData palette;
    EXPECT_FALSE(ReadBitmapPalette(palette, Path("good.bmp"), 16)) << "a 24-bit file has no palette";
}

TEST(BitmapLayout, RowsArePaddedAndPitchRoundsUp) {
    // A 3-pixel-wide bitmap has 12-byte rows at 24 bits and 4-byte rows at 8 bits.
    Canvas canvas(3, 2, 0xFF102030u);
    canvas.Set(2, 1, 0xFFA0B0C0u);
    const std::vector<uint8_t> file24 = EncodeBitmap(canvas.GetPicture(), 24);
    // 54 bytes are the two headers, 14 + 40. Each row has 3 * 3 = 9 bytes of pixels, padded to 12.
    EXPECT_EQ(file24.size(), 54u + 2 * 12);
    ImageData image;
    image.depth = 24;
    ASSERT_TRUE(ParseBitmap(file24.data(), file24.size(), image));
    EXPECT_EQ(image.pitch, 4u);
    uint32_t last;
    // Pixel (2, 1) lies at index 1 * 4 + 2 = 6 because rows advance by the pitch of 4; stepping by
    // the width of 3 would land on index 5.
    std::memcpy(&last, &image.pixels[(1 * 4 + 2) * 4], 4);
    EXPECT_EQ(last, 0xFFA0B0C0u);

    Canvas indices(3, 2, 1u);
    const std::vector<uint8_t> file8 = EncodeBitmap(indices.GetPicture(), 8, {0xFF000000u, 0xFFFFFFFFu});
    // The headers are followed by two table entries of 4 bytes, then two rows of 3 indices padded
    // to 4, 70 bytes in all.
    EXPECT_EQ(file8.size(), 54u + 2 * 4 + 2 * 4);
    ImageData eight;
    ASSERT_TRUE(ParseBitmap(file8.data(), file8.size(), eight));
    EXPECT_EQ(eight.depth, 8);
}

// A palette is read from the colour table alone: the rows behind it are neither read nor judged.
TEST(BitmapLayout, APaletteNeedsOnlyTheColourTable) {
    // Red rises and blue falls with the index, so entry 0 is pure blue and entry 255 pure red.
    // Swapped channels or a reversed table would show at either end.
    std::vector<uint32_t> table(256);
    for (uint32_t i = 0; i < table.size(); ++i)
        table[i] = 0xFF000000u | i << 16 | (255 - i);
    const std::vector<uint8_t> full = EncodeBitmap(Canvas(4, 2, 7u).GetPicture(), 8, table);
    // Ends the file right after the headers and the 256 entries of 4 bytes.
    const std::vector<uint8_t> noRows(full.begin(), full.begin() + 54 + 1024);
    // Byte 30 starts the compression field, where 1 means 8-bit run-length coding. The rows are
    // still present, but the picture must be refused while its palette stays readable.
    const std::vector<uint8_t> runLength = [&] {
        std::vector<uint8_t> bytes = full;
        const uint32_t rle8 = 1;
        std::memcpy(&bytes[30], &rle8, 4);
        return bytes;
    }();
    for (const auto* file : {&noRows, &runLength}) {
        PaletteData palette;
        ASSERT_TRUE(ParseBitmapPalette(file->data(), file->size(), palette, 16));
        EXPECT_EQ(palette.entries16[0], 0x001F) << "entry 0 without its alpha";
        EXPECT_EQ(palette.entries16[255], 0x8000 | 31 << 10);
        ImageData image;
        EXPECT_FALSE(ParseBitmap(file->data(), file->size(), image)) << "no picture without its rows";
    }
}
