// Every packaged format written by the data kit's writers, stored in an archive and read back
// through the resource loaders.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/io/csv_reader.h"
#include "engine/io/image_data.h"
#include "engine/io/palette_data.h"
#include "engine/io/text_file.h"
#include "engine/io/wave_data.h"
#include "tests/engine/io/io_test_files.h"
#include "tools/datakit/format/canvas.h"
#include "tools/datakit/format/converted_text.h"
#include "tools/datakit/format/palette_writer.h"
#include "tools/datakit/format/picture_writer.h"
#include "tools/datakit/format/sound_writer.h"

namespace {

using RoundTrip = IoTest;

// A picture with runs that cross row ends, a lone pixel and an odd width.
Picture TestPicture(bool indices) {
    // Values are palette indices for depth 8 and ARGB colours for the other depths. Counted row by
    // row, pixels 14 to 27 are one background run over rows 2 and 3, which ends at the lone pixel
    // 28, (0, 4). Indices 0 and 255 touch both ends of the palette.
    Canvas canvas(7, 5, indices ? 3u : 0xFF102030u);
    canvas.FillRect(4, 0, 3, 2, indices ? 200u : 0x80FFFFFFu);  // the run continues into row 1
    canvas.Set(0, 4, indices ? 0u : 0x00000000u);
    canvas.Set(6, 4, indices ? 255u : 0xFF00FF00u);
    return canvas.GetPicture();
}

// What CopyImageToTexture must produce for pixel p of the picture at a depth.
uint32_t Expected(uint32_t pixel, uint8_t depth, const std::vector<uint16_t>& palette) {
    // At depth 8 the pixel is an index into 16-bit palette entries. At depth 24 alpha is not kept,
    // so the half transparent 0x80FFFFFF has to come out as 0xFFFFFFFF.
    switch (depth) {
    case 8:
        return palette[pixel];
    case 16:
        return ToA1R5G5B5(pixel);
    case 24:
        return pixel | 0xFF000000u;
    default:
        return pixel;
    }
}

}  // namespace

TEST_F(RoundTrip, ConvertedTextsAndTables) {
    const std::string script = "@label start\n\xe5\xa4\xa9\xe7\xa9\xba text\n";
    ASSERT_TRUE(MountPackage(WriteArchive(
        "a.dat", {{"data/script/x.cv0", EncodeConvertedText(script)},
                  {"data/csv/t.cv1", EncodeCsvTable("id,name\n1,\"sky\"\n2,vault")},
                  {"data/script/empty.cv0", {}}})));
    FileBuffer text;
    ASSERT_TRUE(LoadTextResource(text, "data/script/x.txt"));
    EXPECT_EQ(text.View(), script);
    // The terminator stands behind size, not within it, so the text can also be read as a C
    // string.
    EXPECT_EQ(text.data[text.size], '\0');

    CCsvReader table;
    ASSERT_TRUE(table.Load("data/csv/t.csv"));
    ASSERT_EQ(table.RowCount(), 3u) << "the writer ends the last row";
    EXPECT_EQ(table.NextString(), "id");
    ASSERT_TRUE(table.NextRow());
    // Each Next call takes one cell of the row and moves on, so sky is the second cell; its quotes
    // are not part of the value.
    EXPECT_EQ(table.NextInt(), 1);
    EXPECT_EQ(table.NextString(), "sky");

    ASSERT_TRUE(LoadTextResource(text, "data/script/empty.txt"));
    EXPECT_EQ(text.size, 0u);
    EXPECT_STREQ(text.Text(), "") << "the script read before into the same buffer is not left there";
    EXPECT_FALSE(LoadTextResource(text, "data/script/none.txt"));
}

TEST_F(RoundTrip, ConvertedPicturesOfEveryDepthRawAndPacked) {
    std::vector<uint16_t> palette(256);
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<uint16_t>(0x8000u | i * 97);
    for (const uint8_t depth : {8, 16, 24, 32}) {
        for (const bool packed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "depth " << int(depth) << (packed ? " packed" : " raw"));
            const Picture picture = TestPicture(depth == 8);
            // Each pass writes a.dat again, so the archive of the pass before is dropped first;
            // its index would describe a file that has been overwritten.
            PackageRegistry::Instance().Clear();
            ASSERT_TRUE(MountPackage(
                WriteArchive("a.dat", {{"data/pic.cv2", EncodeConvertedImage(picture, depth, packed)}})));
            ImageData image;
            // The caller supplies the palette, and loading has to leave the pointer in place,
            // because the copy at depth 8 looks its colours up there.
            image.palette = palette.data();
            ASSERT_TRUE(LoadImageResource(image, "data/pic.bmp"));
            EXPECT_EQ(image.depth, depth);
            EXPECT_EQ(image.width, 7);
            EXPECT_EQ(image.height, 5);
            EXPECT_EQ(image.packedSize != 0, packed);

            // A texture wider than the picture: the bytes right of it stay untouched.
            const uint32_t outBytes = depth <= 16 ? 2 : 4;
            const uint32_t rowPitch = 9 * outBytes;
            std::vector<uint8_t> texture(size_t{rowPitch} * 5, 0xAB);
            ASSERT_TRUE(CopyImageToTexture(image, image.depth, texture.data(), rowPitch));
            for (int32_t y = 0; y < 5; ++y) {
                for (int32_t x = 0; x < 9; ++x) {
                    // Zeroed first because a 2-byte copy fills just the low half on a
                    // little-endian machine.
                    uint32_t got = 0;
                    std::memcpy(&got, &texture[size_t(y) * rowPitch + size_t(x) * outBytes], outBytes);
                    const uint32_t expected =
                        x < 7 ? Expected(picture.pixels[size_t(y) * 7 + x], depth, palette)
                              : (outBytes == 2 ? 0xABABu : 0xABABABABu);
                    EXPECT_EQ(got, expected) << "pixel " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(RoundTrip, ConvertedSoundsAndPalettes) {
    const WaveFormat format = MakePcmFormat(2, 22050, 16);
    const std::vector<uint8_t> samples = MakeTone(22050, 440.0, 20, 0.25);
    std::vector<uint32_t> colors(256);
    // Red rises, green falls and blue steps by 3, so neighbouring entries differ in each channel;
    // entry 77 is 0xFF4DB2E7.
    for (uint32_t i = 0; i < 256; ++i)
        colors[i] = 0xFF000000u | i << 16 | (255 - i) << 8 | (i * 3 & 0xFFu);
    ASSERT_TRUE(MountPackage(WriteArchive("a.dat", {{"data/se/001.cv3", EncodeConvertedSound(format, samples)},
                                                    {"data/p16.pal", EncodePaletteFile(16, colors)},
                                                    {"data/p32.pal", EncodePaletteFile(32, colors)}})));
    WaveData sound;
    ASSERT_TRUE(LoadSoundResource(sound, "data/se/001.wav"));
    EXPECT_EQ(sound.format.channels, 2);
    EXPECT_EQ(sound.format.samplesPerSec, 22050u);
    EXPECT_EQ(sound.format.blockAlign, 4);
    EXPECT_EQ(sound.data, samples);

    PaletteData palette;
    ASSERT_TRUE(LoadPaletteResource("data/p16.bmp", palette, 32)) << "a packaged palette keeps its own depth";
    EXPECT_EQ(palette.depth, 16);
    ASSERT_EQ(palette.entries16.size(), 256u);
    // The top bit of A1R5G5B5 is alpha, so the mask clears just that; entry 0 of the 32-bit
    // palette below loses its alpha byte in the same way.
    EXPECT_EQ(palette.entries16[0], ToA1R5G5B5(colors[0]) & 0x7FFFu) << "entry 0 is transparent";
    EXPECT_EQ(palette.entries16[200], ToA1R5G5B5(colors[200]));
    // The record still holds the 16-bit palette of the load before, and loading 32-bit entries has
    // to empty that list.
    ASSERT_TRUE(LoadPaletteResource("data/p32.bmp", palette, 16));
    EXPECT_EQ(palette.depth, 32);
    EXPECT_TRUE(palette.entries16.empty());
    EXPECT_EQ(palette.entries32[0], colors[0] & 0x00FFFFFFu);
    EXPECT_EQ(palette.entries32[77], colors[77]);
}

TEST_F(RoundTrip, LoadersMapNamesToTheirPackagedForms) {
    struct Case {
        const char* name;
        std::string_view extension;
        const char* expected;
    };
    // The kind of resource picks the new extension, not the old one: .bmp becomes .cv2 for an
    // image and .pal for a palette. A name without an extension, or with nothing before it, has no
    // packaged form and gives an empty string.
    for (const Case& c : {Case{"data/csv/sky.csv", kPackagedTable, "data/csv/sky.cv1"},
                          Case{"data/a.bmp", kPackagedImage, "data/a.cv2"}, Case{"x.bmp", kPackagedPalette, "x.pal"},
                          Case{"data/se/000.wav", kPackagedSound, "data/se/000.cv3"},
                          Case{"data/noext", kPackagedText, ""}, Case{".txt", kPackagedText, ""},
                          Case{"a", kPackagedText, ""}, Case{"", kPackagedText, ""}})
        EXPECT_EQ(PackagedName(c.name, c.extension), c.expected) << c.name;

    // Only the packaged form is looked for: an entry under the source name is not found.
    ASSERT_TRUE(MountPackage(WriteArchive("a.dat", {{"data/t.csv", Bytes("1\n")}})));
    FileBuffer buffer;
    EXPECT_FALSE(LoadCsvResource(buffer, "data/t.csv"));
    EXPECT_FALSE(LoadTextResource(buffer, "ab"));
}

TEST_F(RoundTrip, WithoutPackagedDataTheSourceFormsAreRead) {
    // With nothing mounted and this switch off, the loaders open the given names on the disk;
    // TearDown of IoTest turns it on again.
    UsePackagedData = false;
    Canvas canvas(3, 2, 0xFF336699u);
    WriteFile("pic.bmp", EncodeBitmap(canvas.GetPicture(), 24));
    WriteFile("table.csv", "a,b\n");
    WriteFile("sound.wav", EncodeWave(MakePcmFormat(1, 8000, 8), std::vector<uint8_t>(10, 128)));
    std::vector<uint32_t> table(256, 0xFF204080u);
    Canvas indices(2, 2, 1u);
    WriteFile("pal.bmp", EncodeBitmap(indices.GetPicture(), 8, table));

    ImageData image;
    ASSERT_TRUE(LoadImageResource(image, Path("pic.bmp")));
    EXPECT_EQ(image.depth, 24);
    CCsvReader csv;
    ASSERT_TRUE(csv.Load(Path("table.csv")));
    EXPECT_EQ(csv.NextString(), "a");
    WaveData sound;
    ASSERT_TRUE(LoadSoundResource(sound, Path("sound.wav")));
    EXPECT_EQ(sound.DataSize(), 10u);
    PaletteData palette;
    // For a source bitmap the depth asked for decides, unlike with a packaged palette. The 8-bit
    // channels drop to 5 bits: 0x20, 0x40 and 0x80 become 4, 8 and 16, which gives 0x9110.
    ASSERT_TRUE(LoadPaletteResource(Path("pal.bmp"), palette, 16));
    EXPECT_EQ(palette.depth, 16);
    EXPECT_EQ(palette.entries16[1], 0x8000u | (0x20u >> 3) << 10 | (0x40u >> 3) << 5 | (0x80u >> 3));
}

TEST_F(RoundTrip, AFailedLoadLeavesTheRecordAsItWas) {
    ASSERT_TRUE(MountPackage(WriteArchive("a.dat", {{"data/bad.cv2", Bytes("not a picture")},
                                                    {"data/bad.cv3", Bytes("nor a sound")},
                                                    {"data/bad.pal", Bytes("\x07 bad depth")}})));
    ImageData image;
    // These marks show whether a loader changes the record although it fails. The first load finds
    // an entry it must refuse, the second finds none.
    image.depth = 16;
    image.width = 3;
    EXPECT_FALSE(LoadImageResource(image, "data/bad.bmp"));
    EXPECT_FALSE(LoadImageResource(image, "data/missing.bmp"));
    EXPECT_EQ(image.depth, 16);
    EXPECT_EQ(image.width, 3);
    WaveData sound;
    EXPECT_FALSE(LoadSoundResource(sound, "data/bad.wav"));
    EXPECT_TRUE(sound.data.empty());
    PaletteData palette;
    EXPECT_FALSE(LoadPaletteResource("data/bad.bmp", palette, 16));
    EXPECT_FALSE(palette.HasEntries());
}
