/*
 * Tests how settings are looked up in an ini file: by section and key, as text or as a number, and
 * as the client port with rules of its own. The tests write the ini file they need and read it
 * through static functions of CIniFile, which take no path. Locate picks the file for the reads
 * that follow, while ReadClientPort is called without it. The fixture makes the test's folder the
 * current one and goes back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/ini_file.h"
#include "tests/engine/io/io_test_files.h"

namespace {

// Runs each test in its own folder as the current folder, where the ini file is looked for.
class IniFileTest : public IoTest {
protected:
    void SetUp() override {
        IoTest::SetUp();
        previous_ = std::filesystem::current_path();
        // The base class must have made folder_ by now, as current_path throws for a folder that
        // does not exist.
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        // The process leaves the folder before the base class removes it, and the next test starts
        // from the old current folder.
        std::filesystem::current_path(previous_);
        IoTest::TearDown();
    }
    std::filesystem::path previous_;
};

}  // namespace

TEST_F(IniFileTest, SectionsAndKeysOfTheSettingsFile) {
    WriteFile(kConfigExIniName,
              "[BeltoPath]\r\npath=../sibling\r\n[replay]\nfile_vs=%y%m%d_%p1_vs_%p2\nfile_story=\n"
              "[network]\nclientport=7500\n[ETC]\nLimit=1\n");
    ASSERT_TRUE(CIniFile::Locate(kConfigExIniName));
    EXPECT_EQ(CIniFile::Path(), (std::filesystem::current_path() / kConfigExIniName).string());
    // Sections and keys are matched without regard to case, and the \r before the line end is not
    // part of the value.
    EXPECT_EQ(CIniFile::ReadString("beltopath", "path"), "../sibling");
    EXPECT_EQ(CIniFile::ReadString("REPLAY", "file_vs"), "%y%m%d_%p1_vs_%p2");
    EXPECT_EQ(CIniFile::ReadString("replay", "file_story"), "");
    EXPECT_EQ(CIniFile::ReadString("replay", "missing"), "");
    EXPECT_EQ(CIniFile::ReadInt("etc", "limit"), 1);
    EXPECT_EQ(CIniFile::ReadInt("etc", "missing"), -1);
    EXPECT_EQ(CIniFile::ReadInt("nosection", "limit"), -1);

    char out[8];
    CIniFile::ReadString("replay", "file_vs", out, sizeof out);
    // out has room for 7 characters and the terminator, and %y%m%d_ is exactly 7 long.
    EXPECT_STREQ(out, "%y%m%d_");
    CIniFile::ReadString("replay", "missing", out, sizeof out);
    EXPECT_STREQ(out, "");
}

TEST_F(IniFileTest, ReadStringCutsOnACharacterBoundary) {
    WriteFile(kConfigExIniName, "[replay]\nfile_vs=ab\xe5\xa4\xa9\n");
    ASSERT_TRUE(CIniFile::Locate(kConfigExIniName));
    char out[5];
    CIniFile::ReadString("replay", "file_vs", out, sizeof out);
    EXPECT_STREQ(out, "ab") << "the three-byte character does not fit into 4 bytes after \"ab\"";
}

TEST_F(IniFileTest, AMissingFileOrFolderIsNotLocated) {
    EXPECT_FALSE(CIniFile::Locate(kConfigExIniName));
    EXPECT_EQ(CIniFile::ReadInt("network", "clientport"), -1);
    EXPECT_EQ(CIniFile::ReadString("beltopath", "path"), "");
    std::filesystem::create_directory(Path(kConfigExIniName));
    EXPECT_FALSE(CIniFile::Locate(kConfigExIniName)) << "a folder of that name is no ini file";
}

TEST_F(IniFileTest, ClientPortRules) {
    struct Case {
        const char* what;
        const char* ini;  // null: no file
        uint16_t port;
    };
    // A missing key reads as -1, which would turn into 65535 in a uint16_t, and 70000 would wrap
    // to 4464; both have to end as 0, any port.
    for (const Case& c : {Case{"no ini file: any port", nullptr, 0},
                          Case{"the key's value", "[network]\nclientport=10801\n", 10801},
                          Case{"a file without the key: any port, not 65535", "[network]\nother=1\n", 0},
                          Case{"-1 written out: any port", "[network]\nclientport=-1\n", 0},
                          Case{"too large for a port", "[network]\nclientport=70000\n", 0},
                          Case{"the highest port", "[Network]\nClientPort=65535\n", 65535}}) {
        std::filesystem::remove_all(Path(kConfigExIniName));
        if (c.ini != nullptr)
            WriteFile(kConfigExIniName, c.ini);
        EXPECT_EQ(CIniFile::ReadClientPort(), c.port) << c.what;
    }
}
