/*
 * Checks file lists against real files in a scratch folder: which names are listed and in what
 * order, how a name is shortened, and how the rows are drawn. Refresh reads the current folder and
 * fills both the items and the line textures, sixteen rows to a texture; tests that fill the items
 * by hand call BuildTexture themselves. The pixel tests fetch a line texture from the texture
 * manager and read it back, so they judge the ink itself and not the draw calls.
 */
#include "frontend/menus/file_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/texture_manager.h"
#include "game/save/save_file.h"
#include "support/recording_graphics.h"

namespace {

// A scratch save folder per test.
class FileLists : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the path, so leftovers are removed first.
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) / ("skyvault_file_list_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SetSaveFolder(folder.string());
    }
    // Owner rights are restored first because removing the tree needs to list and write the
    // folder. This reaches the scratch folder alone; a test that locks a subfolder has to unlock
    // it itself.
    void TearDown() override {
        SetSaveFolder("");
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(folder);
    }
    void Touch(const std::string& relative) {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative) << "x";
    }
    static std::vector<std::string> Items(const CFileList& list) { return {list.items.begin(), list.items.end()}; }

    test_support::RecordingGraphics graphics;
    std::filesystem::path folder;
};

}  // namespace

// Extensions match without regard to case, so A.REP is listed and notes.txt is not. The folder
// takes index 0 and the files 1 and 2, which makes 3 the first index past the end.
TEST_F(FileLists, ReplaysBrowseFoldersFirstThenFilesSortedWithoutRegardToCase) {
    std::filesystem::create_directories(folder / "replay/story");
    Touch("replay/bb.rep");
    Touch("replay/A.REP");
    Touch("replay/notes.txt");
    Touch("replay/story/run.rep");
    CReplayList list;
    list.Refresh();
    EXPECT_EQ(Items(list), (std::vector<std::string>{"story", "A.REP", "bb.rep"}));
    EXPECT_TRUE(list.IsFolder(0));
    EXPECT_FALSE(list.IsFolder(1));
    EXPECT_FALSE(list.IsFolder(7)) << "out of range";
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.FindItem("a.rep"), 1);
    EXPECT_EQ(list.FindItem("c.rep"), -1);

    list.EnterFolder(1);
    EXPECT_EQ(list.GetFolder(), "replay") << "a file is not entered";
    list.EnterFolder(0);
    EXPECT_EQ(list.GetFolder(), "replay/story");
    list.Refresh();
    EXPECT_EQ(Items(list), (std::vector<std::string>{"run.rep"}));
    // GoUp returns true when it was already at the root, not when it moved: the first call goes
    // from replay/story to replay and returns false, the second stays and returns true.
    EXPECT_FALSE(list.GoUp());
    EXPECT_EQ(list.GetFolder(), "replay");
    EXPECT_TRUE(list.GoUp()) << "the root is not left";
    EXPECT_EQ(list.GetFolder(), "replay");
}

TEST_F(FileLists, NamesAreCutToTheirWidthOnCharacterBoundaries) {
    struct Case {
        // Limit in bytes, applied after the extension is gone; 0 means no limit. A character that
        // starts below the limit is kept whole, so the result can run past it: in the row
        // beginning with a, the last character covers bytes 22 to 24, and 25 bytes are shown for a
        // limit of 24.
        uint32_t maxNameBytes;
        // Bytes taken off the end before the limit applies; a name no longer than this becomes
        // empty.
        uint32_t extensionLength;
        std::string name;
        std::string shown;
    };
    const std::string forty(40, 'r');
    const Case cases[] = {
        {36, 4, forty + ".rep", forty.substr(0, 36)},
        {24, 3, "x.pf", "x"},
        {24, 3, "简体中文简体中文简体中文.pf", "简体中文简体中文"},  // 8 characters of 3 bytes
        {24, 3, "a简体中文简体中文简体.pf", "a简体中文简体中文"},    // the one starting at byte 22 stays whole
        {0, 0, "whole.name", "whole.name"},
        {24, 3, ".pf", ""},
        {24, 5, "ab", ""},  // an extension longer than the name
    };
    for (const Case& c : cases) {
        CFileList list;
        list.maxNameBytes = c.maxNameBytes;
        list.extensionLength = c.extensionLength;
        EXPECT_EQ(list.CutName(c.name), c.shown) << c.name;
    }
}

TEST_F(FileLists, SixteenNamesGoToATextureAndManyFilesStayPaged) {
    // Three-digit numbers keep the sorted order equal to the counting order, so p116_long_name
    // comes last and stands alone in the second texture.
    for (int i = 0; i < 17; ++i)
        Touch("profile/p" + std::to_string(100 + i) + (i == 16 ? "_long_name" : "") + ".pf");
    CProfileList list;
    list.Refresh();
    ASSERT_EQ(list.GetCount(), 17);
    ASSERT_EQ(list.lineTextures.size(), 2u);
    EXPECT_GT(list.lineTiles[1]->width, 0.0f);
    EXPECT_NE(list.lineTiles[0]->width, list.lineTiles[1]->width) << "each texture is as wide as its longest name";
    graphics.Forget();
    // Rows 0 to 16 exist, so 16 is the last valid one, while 17 and -1 lie just outside.
    list.DrawItem(0, 0, 16);
    list.DrawItem(0, 0, 17);
    list.DrawItem(0, 0, -1);
    EXPECT_EQ(graphics.Draws<SpriteVertex>().size(), 1u) << "rows out of range draw nothing";

    for (int i = 0; i < 2000; ++i)
        Touch("replay/r" + std::to_string(i) + ".rep");
    CReplayList replays;
    replays.Refresh();
    EXPECT_EQ(replays.GetCount(), 2000);
    EXPECT_EQ(replays.lineTextures.size(), 125u);
}

TEST_F(FileLists, UnreadableFoldersAndUnshowableNamesAreLeftOut) {
    Touch("replay/ok.rep");
    // The bytes ff and fe never occur in UTF-8, and e7 ae is a three-byte character broken off
    // before its last byte. Neither name is valid text, so both are left out while ok.rep stays.
    Touch(std::string("replay/bad\xff\xfe.rep"));
    Touch(std::string("replay/cut\xe7\xae.rep"));
    std::filesystem::create_directories(folder / "replay/locked");
    Touch("replay/locked/inside.rep");
    CReplayList list;
    list.Refresh();
    EXPECT_EQ(Items(list), (std::vector<std::string>{"locked", "ok.rep"}));
    // Permission bits do not stop root, so this part runs only for other users. The check inside
    // is an EXPECT, so the rights are given back even when it fails and TearDown can empty the
    // folder.
    if (::geteuid() != 0) {
        ::chmod((folder / "replay/locked").c_str(), 0);
        list.EnterFolder(0);
        list.Refresh();
        EXPECT_EQ(list.GetCount(), 0) << "a folder that cannot be read lists nothing";
        ::chmod((folder / "replay/locked").c_str(), 0700);
    }
    CReplayList missing;
    missing.folder = missing.rootFolder = "nowhere";
    missing.Refresh();
    EXPECT_EQ(missing.GetCount(), 0);
}

// Only the scratch folder exists at this point, so Refresh supplies the profiles and lists them in
// the same call. ReleaseTextures drops the items along with the textures, which is why the name
// checks come before it.
TEST_F(FileLists, AnEmptyProfileFolderGetsTheTwoDefaultProfiles) {
    CProfileList list;
    list.Refresh();
    EXPECT_EQ(Items(list), (std::vector<std::string>{"profile1p.pf", "profile2p.pf"}));
    EXPECT_EQ(list.CutName(list.items[0]), "profile1p");
    EXPECT_TRUE(list.Contains("PROFILE2P.PF"));
    list.ReleaseTextures();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(list.lineTextures.empty());
}

TEST_F(FileLists, EveryNameStandsInItsOwnSixteenPixelRowOfTheTexture) {
    CFileList list;
    list.extensionLength = 0;
    for (int i = 0; i < CFileList::kRowsPerTexture; ++i)
        list.items.push_back("Ag");
    list.BuildTexture();
    ASSERT_EQ(list.lineTextures.size(), 1u);
    const platform::gfx::TextureRef texture = CTextureManagerInstance.Find(list.lineTextures[0]);
    ASSERT_TRUE(texture);
    // The first inked pixel row of each 16-pixel row: the same in every row.
    std::vector<int> firstInk(CFileList::kRowsPerTexture, -1);
    texture->Read([&](const uint8_t* pixels, uint64_t) {
        for (uint32_t y = 0; y < texture->Height() && y < 16u * CFileList::kRowsPerTexture; ++y)
            for (uint32_t x = 0; x < texture->Width(); ++x)
                if (pixels[y * texture->Pitch() + 4 * x + 3] != 0) {
                    int& first = firstInk[y / 16];
                    if (first < 0)
                        first = static_cast<int>(y % 16);
                    break;
                }
    });
    // Stops on -1: with no ink anywhere, all rows would equal each other and the loop below would
    // pass.
    ASSERT_GE(firstInk[0], 0) << "the first name was drawn";
    for (int row = 1; row < CFileList::kRowsPerTexture; ++row)
        EXPECT_EQ(firstInk[row], firstInk[0]) << "row " << row;
    // The names are outlined: dark opaque pixels ring the white-to-blue letters.
    int outlinePixels = 0;
    texture->Read([&](const uint8_t* pixels, uint64_t) {
        for (uint32_t y = 0; y < 16; ++y)
            for (uint32_t x = 0; x < texture->Width(); ++x) {
                const uint8_t* pixel = pixels + y * texture->Pitch() + 4 * x;
                if (pixel[3] == 255 && pixel[0] < 64 && pixel[1] < 64 && pixel[2] < 64)
                    ++outlinePixels;
            }
    });
    EXPECT_GT(outlinePixels, 0);
}

TEST_F(FileLists, NamesHoldingMarkupShowAsThemselvesInTheirOwnRows) {
    // Each would colour, break or end the list text if it were read as mark-up.
    const std::vector<std::string> names = {"<color FF0000>red.rep", "<br>broken.rep", "<ruby x>top.rep", "a<b.rep",
                                            "zz.rep"};
    for (const std::string& name : names)
        Touch("replay/" + name);
    CReplayList list;
    list.Refresh();
    ASSERT_EQ(list.GetCount(), static_cast<int32_t>(names.size()));
    ASSERT_EQ(list.lineTextures.size(), 1u);
    const platform::gfx::TextureRef texture = CTextureManagerInstance.Find(list.lineTextures[0]);
    ASSERT_TRUE(texture);
    std::vector<int> inkedPixels(CFileList::kRowsPerTexture, 0);
    int reddish = 0;
    texture->Read([&](const uint8_t* pixels, uint64_t) {
        for (uint32_t y = 0; y < texture->Height() && y < 16u * CFileList::kRowsPerTexture; ++y)
            for (uint32_t x = 0; x < texture->Width(); ++x) {
                const uint8_t* pixel = pixels + y * texture->Pitch() + 4 * x;
                if (pixel[3] == 0)
                    continue;
                ++inkedPixels[y / 16];
                // BGRA: a red tag would leave red far above green and blue.
                if (pixel[2] > pixel[1] + 64 && pixel[2] > pixel[0] + 64)
                    ++reddish;
            }
    });
    for (size_t row = 0; row < names.size(); ++row)
        EXPECT_GT(inkedPixels[row], 0) << "row " << row << " (" << list.items[row] << ") is drawn";
    // Five names fill rows 0 to 4. A break tag obeyed as mark-up would move later names down and
    // put ink in row 5.
    for (size_t row = names.size(); row < inkedPixels.size(); ++row)
        EXPECT_EQ(inkedPixels[row], 0) << "no name pushes the rows down: row " << row;
    EXPECT_EQ(reddish, 0) << "no name colours the list";
}

TEST_F(FileLists, RowsOfTheGamesOwnTextsKeepTheirMarkup) {
    // The records' and music room's rows: a grey "not yet" row must not show its tags as letters.
    struct Drawn {
        int inked = 0;
        int reddish = 0;
    };
    Drawn drawn[2];
    // The same text is drawn as plain letters into index 0 and as mark-up into index 1. Plainly it
    // has 24 characters, as mark-up just the two letters AB, so the factor of 3 in inked pixels
    // leaves ample room.
    for (const bool markup : {false, true}) {
        CFileList list;
        list.extensionLength = 0;
        list.itemsHoldMarkup = markup;
        list.items.push_back("<color FF0000>AB</color>");
        list.BuildTexture();
        ASSERT_EQ(list.lineTextures.size(), 1u);
        const platform::gfx::TextureRef texture = CTextureManagerInstance.Find(list.lineTextures[0]);
        ASSERT_TRUE(texture);
        Drawn& row = drawn[markup ? 1 : 0];
        texture->Read([&](const uint8_t* pixels, uint64_t) {
            for (uint32_t y = 0; y < 16u && y < texture->Height(); ++y)
                for (uint32_t x = 0; x < texture->Width(); ++x) {
                    const uint8_t* pixel = pixels + y * texture->Pitch() + 4 * x;
                    if (pixel[3] == 0)
                        continue;
                    ++row.inked;
                    if (pixel[2] > pixel[1] + 64 && pixel[2] > pixel[0] + 64)
                        ++row.reddish;
                }
        });
        list.ReleaseTextures();
    }
    EXPECT_EQ(drawn[0].reddish, 0) << "a file name shows its tags as letters, uncoloured";
    EXPECT_GT(drawn[1].reddish, 0) << "the game's own row is drawn in its colour";
    EXPECT_LT(drawn[1].inked * 3, drawn[0].inked) << "without the tags' letters";
}
