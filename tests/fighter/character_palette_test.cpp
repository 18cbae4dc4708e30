/*
 * Checks how a palette path is built from a character's name, the palette number and the limit key
 * of the ini file. The fixture makes an empty folder under /tmp the working folder, so a test
 * starts without an ini file and writes its own. The file is rewritten between calls, so the
 * expectations hold only while each lookup sees its current contents.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "fighter/character_pattern_loader.h"
#include "game/id_maps.h"

namespace {

// Runs in a fresh working folder (the ini file is looked up there) and returns to the old one.
struct PaletteFixture : ::testing::Test {
    std::string oldFolder;
    std::string folder;

    void SetUp() override {
        BuildIdMaps();
        char buffer[4096];
        ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
        oldFolder = buffer;
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/skyvault_palette_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(oldFolder.c_str()), 0);
        // rmdir only takes an empty folder, so the ini file goes first.
        std::remove((folder + "/configexzq.ini").c_str());
        rmdir(folder.c_str());
    }
    void WriteIni(const char* text) { std::ofstream(folder + "/configexzq.ini") << text; }
};

}  // namespace

TEST_F(PaletteFixture, OnlyCharacterEighteenTakesTheAlternatePalettesAndOnlyWhenTheIniAsks) {
    const std::string eighteen = GetCharacterName(18);
    ASSERT_FALSE(eighteen.empty());
    const std::string other = GetCharacterName(2);
    const std::string plain = "data/character/" + eighteen + "/palette003.bmp";
    const std::string alternate = "data/character/" + eighteen + "/palette003b.bmp";

    EXPECT_EQ(CharacterPaletteName(eighteen.c_str(), 3), plain) << "no ini file";
    WriteIni("[etc]\nlimit=1\n");
    EXPECT_EQ(CharacterPaletteName(eighteen.c_str(), 3), alternate);
    EXPECT_EQ(CharacterPaletteName(other.c_str(), 3), "data/character/" + other + "/palette003.bmp");
    WriteIni("[etc]\nlimit=0\n");
    EXPECT_EQ(CharacterPaletteName(eighteen.c_str(), 3), plain);
    WriteIni("[ETC]\nLIMIT = 1\n");
    EXPECT_EQ(CharacterPaletteName(eighteen.c_str(), 3), alternate) << "section and key without case";
    // The number -1 comes out as 255, its value as an unsigned byte.
    EXPECT_EQ(CharacterPaletteName("common", -1), "data/character/common/palette255.bmp");
}
