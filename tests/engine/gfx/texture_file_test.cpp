// Textures made from the packaged pictures of an archive.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/gfx/texture_manager.h"
#include "engine/io/palette_data.h"
#include "support/recording_graphics.h"
#include "tests/engine/io/io_test_files.h"
#include "tools/datakit/format/canvas.h"
#include "tools/datakit/format/picture_writer.h"

namespace {

class TextureFile : public IoTest {
protected:
    // The character palette is global and one test fills it. Unless it is emptied here, a later
    // test that expects an 8-bit picture to fail without a palette could find one.
    void TearDown() override {
        CharacterPalette = PaletteData{};
        IoTest::TearDown();
    }
    // Returns one value per pixel for either format, widening 16-bit pixels so that both can be
    // compared as the same vector type. The handle must name a live texture, since the lookup
    // result is used unchecked, and rows are read as if they followed each other without padding.
    static std::vector<uint32_t> Pixels(ManagedHandle handle) {
        std::vector<uint32_t> pixels;
        auto texture = CTextureManagerInstance.Find(handle);
        texture->Read([&](const uint8_t* bits, uint64_t) {
            const size_t count = texture->Width() * texture->Height();
            if (texture->Format() == platform::gfx::TextureFormat::A8R8G8B8) {
                pixels.resize(count);
                std::memcpy(pixels.data(), bits, count * 4);
            } else {
                for (size_t i = 0; i < count; ++i)
                    pixels.push_back(reinterpret_cast<const uint16_t*>(bits)[i]);
            }
        });
        return pixels;
    }

    test_support::RecordingGraphics graphics;
};

Picture SmallPicture() {
    Canvas canvas(3, 2, 0xFF102030u);
    // The odd pixel is the last in row order, so a test can pick it out with back(), and its
    // different alpha and colour reveal rows or columns in the wrong order.
    canvas.Set(2, 1, 0x80FF0000u);
    return canvas.GetPicture();
}

TEST_F(TextureFile, PicturesOfEveryDepthBecomeTexturesOfTheirFormat) {
    ASSERT_TRUE(
        MountPackage(WriteArchive("a.dat", {{"data/p32.cv2", EncodeConvertedImage(SmallPicture(), 32, false)},
                                            {"data/p16.cv2", EncodeConvertedImage(SmallPicture(), 16, true)}})));
    ManagedHandle wide = 0, narrow = 0;
    uint32_t width = 0, height = 0;
    // The archive holds the entry with the extension cv2 while the caller asks for bmp, so this
    // also covers the change of extension on the way to the packaged data.
    ASSERT_TRUE(CTextureManagerInstance.CreateFromFile(wide, "data/p32.bmp", &width, &height));
    EXPECT_EQ(width, 3u);
    EXPECT_EQ(height, 2u);
    auto texture = CTextureManagerInstance.Find(wide);
    EXPECT_EQ(texture->Format(), platform::gfx::TextureFormat::A8R8G8B8);
    EXPECT_EQ(Pixels(wide),
              (std::vector<uint32_t>{0xFF102030u, 0xFF102030u, 0xFF102030u, 0xFF102030u, 0xFF102030u, 0x80FF0000u}));

    ASSERT_TRUE(CTextureManagerInstance.CreateFromFile(narrow, "data/p16.bmp", nullptr, nullptr));
    EXPECT_EQ(CTextureManagerInstance.Find(narrow)->Format(), platform::gfx::TextureFormat::A1R5G5B5);
    // The expected value goes through the same conversion from 32 to 16 bits as a reference, so
    // the test does not fix how a half-transparent alpha fits into one bit.
    EXPECT_EQ(Pixels(narrow).back(), ToA1R5G5B5(0x80FF0000u));
    CTextureManagerInstance.Release(wide);
    CTextureManagerInstance.Release(narrow);
}

TEST_F(TextureFile, MissingOrUnconvertiblePicturesGiveHandleZero) {
    Canvas indices(2, 2, 5);
    ASSERT_TRUE(
        MountPackage(WriteArchive("a.dat", {{"data/p8.cv2", EncodeConvertedImage(indices.GetPicture(), 8, false)}})));
    // Starts as a value other than zero, so the check shows that a failed load clears the handle
    // instead of leaving an old one in place.
    ManagedHandle handle = 123;
    EXPECT_FALSE(CTextureManagerInstance.CreateFromFile(handle, "data/missing.bmp", nullptr, nullptr));
    EXPECT_EQ(handle, 0u);
    // This name has no dot and nothing before the extension, so there is no stem from which a
    // packaged name could be made. It must fail like a missing picture.
    EXPECT_FALSE(CTextureManagerInstance.CreateFromFile(handle, "bmp", nullptr, nullptr));
    // An 8-bit picture needs the character palette.
    EXPECT_FALSE(CTextureManagerInstance.CreateFromFile(handle, "data/p8.bmp", nullptr, nullptr));
    EXPECT_EQ(handle, 0u);
    // Each pixel of the picture is index 5, and only that entry differs from zero, so the result
    // shows that the index was looked up. The same name failed just before, so a failed load must
    // not be remembered as final.
    CharacterPalette.depth = 16;
    CharacterPalette.entries16.assign(kPaletteEntries, 0);
    CharacterPalette.entries16[5] = 0x83E0;
    ASSERT_TRUE(CTextureManagerInstance.CreateFromFile(handle, "data/p8.bmp", nullptr, nullptr));
    EXPECT_EQ(Pixels(handle), (std::vector<uint32_t>{0x83E0, 0x83E0, 0x83E0, 0x83E0}));
    CTextureManagerInstance.Release(handle);
}

// A damaged archive entry must not leave a black screen without a word; a picture that is simply
// absent (grid tiles and optional layers are looked for) is no news.
TEST_F(TextureFile, ADamagedPictureIsLoggedOnceWithItsNameAndReason) {
    std::vector<uint8_t> damaged = EncodeConvertedImage(SmallPicture(), 32, false);
    // Half of the encoded bytes are cut off, while the archive itself stays valid. The entry is
    // therefore found and fails only when its picture is read, unlike the absent one below.
    damaged.resize(damaged.size() / 2);
    ASSERT_TRUE(MountPackage(WriteArchive("a.dat", {{"data/damaged_once.cv2", damaged}})));
    testing::internal::CaptureStderr();
    ManagedHandle handle = 0;
    EXPECT_FALSE(CTextureManagerInstance.CreateFromFile(handle, "data/damaged_once.bmp", nullptr, nullptr));
    EXPECT_FALSE(CTextureManagerInstance.CreateFromFile(handle, "data/damaged_once.bmp", nullptr, nullptr));
    EXPECT_FALSE(CTextureManagerInstance.CreateFromFile(handle, "data/absent_tile.bmp", nullptr, nullptr));
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string line = "\"data/damaged_once.bmp\" cannot be loaded: it is damaged";
    const size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    // Searches for the bare name after the first message, so a second report counts even if it is
    // worded differently.
    EXPECT_EQ(log.find("damaged_once", first + line.size()), std::string::npos) << "logged once: " << log;
    EXPECT_EQ(log.find("absent_tile"), std::string::npos) << log;
}

TEST_F(TextureFile, SourceBitmapsLoadWithoutPackagedData) {
    // With packaged data turned off the name is used as the path of a bitmap on disk. Only the
    // width is asked for, which shows that either size pointer may be null on its own.
    UsePackagedData = false;
    const std::string path = WriteFile("pic.bmp", EncodeBitmap(SmallPicture(), 24));
    ManagedHandle handle = 0;
    uint32_t width = 0;
    ASSERT_TRUE(CTextureManagerInstance.CreateFromFile(handle, path.c_str(), &width, nullptr));
    EXPECT_EQ(width, 3u);
    CTextureManagerInstance.Release(handle);
}

}  // namespace
