/*
 * Checks how converted picture records are validated and then copied into 16-bit textures. Records
 * are built by hand with Header and WithData where a field or byte must be wrong, and by
 * EncodeConvertedImage where a real picture is wanted. ParseConvertedImage turns the bytes into an
 * ImageData, and CopyImageToTexture expands raw rows or runs from it. The units differ: a record's
 * pitch counts pixels, while the texture pitch passed to the copy counts bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/io/disk_formats.h"
#include "engine/io/image_data.h"
#include "tools/datakit/format/canvas.h"
#include "tools/datakit/format/picture_writer.h"

namespace {

// Copies the header struct as it lies in memory, so the bytes follow the struct's own layout. A
// packedSize of 0 marks raw rows; another value is the byte length of the runs.
std::vector<uint8_t> Header(uint8_t depth, int32_t width, int32_t height, int32_t pitch, uint32_t packedSize) {
    const disk::ConvertedImageHeader header{depth, width, height, pitch, packedSize};
    std::vector<uint8_t> bytes(sizeof header);
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

// Appends the given bytes and then filler zeros. The header is taken by value, so the caller's
// copy stays as it was.
std::vector<uint8_t> WithData(std::vector<uint8_t> header, std::initializer_list<uint8_t> data, size_t filler = 0) {
    header.insert(header.end(), data.begin(), data.end());
    header.resize(header.size() + filler, 0);
    return header;
}

bool Parses(const std::vector<uint8_t>& bytes) {
    ImageData image;
    return ParseConvertedImage(bytes.data(), bytes.size(), image);
}

}  // namespace

TEST(ConvertedImage, HeadersAreCheckedAgainstTheData) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool parses;
    };
    // A raw record needs pitch * height pixels, here 4 * 2 = 8 bytes. The 64 filler bytes in the
    // bad-header cases leave enough data, so the header field alone causes the refusal. Runs are
    // pairs of count and value, each as wide as a pixel, and the counts must add up to width *
    // height: 5 + 1 = 6 for 3 x 2. A count of 0 is refused even though the other runs add up, and
    // so is a stray byte after a run that already covers the picture.
    const Case cases[] = {
        {"raw 8-bit, 2 x 2 in a pitch of 4", WithData(Header(8, 2, 2, 4, 0), {}, 8), true},
        {"raw data one byte short", WithData(Header(8, 2, 2, 4, 0), {}, 7), false},
        {"header cut short", WithData(Header(8, 2, 2, 4, 0), {}).size() > 5 ? std::vector<uint8_t>(5, 8) : std::vector<uint8_t>{}, false},
        {"depth 4", WithData(Header(4, 2, 2, 4, 0), {}, 64), false},
        {"depth 0", WithData(Header(0, 2, 2, 4, 0), {}, 64), false},
        {"width 0", WithData(Header(16, 0, 2, 4, 0), {}, 64), false},
        {"negative height", WithData(Header(16, 2, -2, 4, 0), {}, 64), false},
        {"pitch below the width", WithData(Header(16, 4, 1, 3, 0), {}, 64), false},
        {"huge sides", WithData(Header(32, 100000, 100000, 100000, 4), {}, 64), false},
        {"runs cover the picture", WithData(Header(8, 3, 2, 3, 4), {5, 1, 1, 2}), true},
        {"runs whatever the unused pitch says", WithData(Header(8, 3, 2, 0, 4), {5, 1, 1, 2}), true},
        {"runs cover too little", WithData(Header(8, 3, 2, 3, 4), {4, 1, 1, 2}), false},
        {"runs cover too much", WithData(Header(8, 3, 2, 3, 4), {5, 1, 2, 2}), false},
        {"a run of count 0", WithData(Header(8, 3, 2, 3, 6), {0, 9, 5, 1, 1, 2}), false},
        {"runs cut mid-pair", WithData(Header(8, 3, 2, 3, 3), {6, 1, 0}), false},
        {"packed size past the file", WithData(Header(8, 3, 2, 3, 40), {6, 1}), false},
        {"16-bit runs", WithData(Header(16, 2, 2, 2, 4), {4, 0, 0xFF, 0x7F}), true},
        {"32-bit runs of 8 bytes", WithData(Header(32, 1, 3, 1, 8), {3, 0, 0, 0, 1, 2, 3, 4}), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parses(c.bytes), c.parses) << c.what;
}

TEST(ConvertedImage, ARunContinuesOnTheNextRow) {
    // 3 x 2 at 16 bits: a run of 4 then a run of 2.
    const auto bytes = WithData(Header(16, 3, 2, 3, 8), {4, 0, 0x11, 0x81, 2, 0, 0x22, 0x82});
    ImageData image;
    ASSERT_TRUE(ParseConvertedImage(bytes.data(), bytes.size(), image));
    uint16_t texture[6] = {};
    ASSERT_TRUE(CopyImageToTexture(image, image.depth, texture, 6));
    // The first run fills row 0 and the first pixel of row 1, the second the remaining two. Values
    // are stored low byte first, so 0x11, 0x81 reads as 0x8111. The texture pitch of 6 bytes is
    // exactly three pixels, so no gap lies between the rows.
    const uint16_t expected[6] = {0x8111, 0x8111, 0x8111, 0x8111, 0x8222, 0x8222};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(texture[i], expected[i]) << i;
}

// Every column is copied; the odd last one of a raw 16-bit row was once dropped.
TEST(ConvertedImage, RawSixteenBitRowsOfOddWidthCopyEveryPixel) {
    Canvas canvas(5, 2, 0xFFFF0000u);
    canvas.Set(4, 0, 0xFF00FF00u);
    canvas.Set(4, 1, 0xFF0000FFu);
    // Writes raw rows with a source pitch of 6 pixels, one more than the width, so each row ends
    // in a padding pixel the copy must step over.
    const std::vector<uint8_t> bytes = EncodeConvertedImage(canvas.GetPicture(), 16, false, 6);
    ImageData image;
    ASSERT_TRUE(ParseConvertedImage(bytes.data(), bytes.size(), image));
    uint16_t texture[10] = {};
    ASSERT_TRUE(CopyImageToTexture(image, image.depth, texture, 10));
    // Texture rows are 10 bytes, five pixels, without padding. Indices 4 and 9 are therefore the
    // last columns of the two rows, and index 5 is the first pixel of row 1.
    EXPECT_EQ(texture[4], ToA1R5G5B5(0xFF00FF00u));
    EXPECT_EQ(texture[9], ToA1R5G5B5(0xFF0000FFu));
    EXPECT_EQ(texture[5], ToA1R5G5B5(0xFFFF0000u)) << "source rows advance by the pitch";
}

// A raw 16-bit picture whose pitch is odd: each row is read from its own start (the pitch taken
// whole), not one pixel earlier per row as a pitch rounded down to even would read it.
TEST(ConvertedImage, RawSixteenBitRowsOfOddPitchAreNotSheared) {
    constexpr int kRows = 3;
    auto bytes = Header(16, 5, kRows, 5, 0);
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Each pixel names its own place: row 2, column 3 is 0x8203. With the pitch rounded
            // down to 4, row 1 would start with 0x8004 in place of 0x8100.
            const auto pixel = static_cast<uint16_t>(0x8000 | y << 8 | x);
            bytes.push_back(static_cast<uint8_t>(pixel & 0xFF));
            bytes.push_back(static_cast<uint8_t>(pixel >> 8));
        }
    }
    ImageData image;
    ASSERT_TRUE(ParseConvertedImage(bytes.data(), bytes.size(), image));
    uint16_t texture[5 * kRows] = {};
    ASSERT_TRUE(CopyImageToTexture(image, 16, texture, 10));
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(texture[y * 5 + x], 0x8000 | y << 8 | x) << "row " << y << " column " << x;
}

TEST(ConvertedImage, CopyRefusesWhatItCannotWriteSafely) {
    Canvas indices(4, 2, 1u);
    const std::vector<uint8_t> bytes = EncodeConvertedImage(indices.GetPicture(), 8, true);
    ImageData image;
    ASSERT_TRUE(ParseConvertedImage(bytes.data(), bytes.size(), image));
    // The marker value shows whether a refused copy touched the texture.
    std::vector<uint16_t> texture(8, 0x1234);
    EXPECT_FALSE(CopyImageToTexture(image, image.depth, texture.data(), 8)) << "8-bit without a palette";
    const std::vector<uint16_t> palette(256, 0x7C00);
    // The image holds a plain pointer to the palette, so the vector must outlive the copies below.
    image.palette = palette.data();
    // Four 16-bit pixels need 8 bytes a row; 7 bytes hold three whole pixels, while the 9 used
    // further down still hold four.
    EXPECT_FALSE(CopyImageToTexture(image, image.depth, texture.data(), 7)) << "rows narrower than the picture";
    EXPECT_FALSE(CopyImageToTexture(image, image.depth, nullptr, 8));
    EXPECT_FALSE(CopyImageToTexture(image, 16, texture.data(), 8)) << "8-bit pixels read as 16-bit ones";
    EXPECT_EQ(texture[0], 0x1234) << "nothing written on refusal";
    EXPECT_TRUE(CopyImageToTexture(image, image.depth, texture.data(), 9)) << "an odd pitch rounds down to whole pixels";
    EXPECT_EQ(texture[0], 0x7C00);

    // The copy has to check the runs again by itself, because the pixels can change between
    // parsing and copying.
    image.pixels.resize(image.pixels.size() - 1);  // a record damaged after loading
    EXPECT_FALSE(CopyImageToTexture(image, image.depth, texture.data(), 8));
    ImageData empty;
    EXPECT_FALSE(CopyImageToTexture(empty, empty.depth, texture.data(), 8));
}
