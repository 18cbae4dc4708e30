/*
 * Writes a small INI file to the temporary folder before each fixture test, reads it back as
 * strings and integers, and removes it afterwards. The last test reads a path that does not exist,
 * so it needs no fixture.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/os/ini.h"

namespace {
class IniFile : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = ::testing::TempDir() + "skyvault_ini_test_" + std::to_string(::getpid()) + ".ini";
        // Binary mode keeps the mix of \r\n and \n endings as written. The stream closes when
        // SetUp returns, so the text is flushed before a test reads it.
        std::ofstream file(path_, std::ios::binary);
        file << "; comment\r\n"
                "[BeltoPath]\r\n"
                "Path = C:/games/sibling \r\n"
                "[replay]\n"
                "file_vs=\"%y%m%d_%p1_%p2\"\n"
                "empty=\n"
                "[Network]\n"
                "clientport=7500\n"
                "negative=-1\n"
                "hex=0x1F\n"
                "junk=abc\n"
                "[etc]\n"
                "limit=1 ; trailing\n";
    }
    void TearDown() override { std::remove(path_.c_str()); }
    std::string path_;
};
}  // namespace

TEST_F(IniFile, ReadsKeysLikeThePrivateProfileFunctions) {
    struct Case {
        const char *section, *key, *expected;
    };
    // The space and carriage return after the path are stripped, as are the quotes around file_vs.
    // A key present without a value gives an empty string, not the default.
    for (const Case& c : {Case{"beltopath", "path", "C:/games/sibling"}, Case{"BELTOPATH", "PATH", "C:/games/sibling"},
                          Case{"replay", "file_vs", "%y%m%d_%p1_%p2"}, Case{"replay", "empty", ""},
                          Case{"replay", "missing", "<default>"}, Case{"nosuch", "path", "<default>"}})
        EXPECT_EQ(platform::ReadIniString(path_, c.section, c.key, "<default>"), c.expected)
            << c.section << "/" << c.key;
}

TEST_F(IniFile, IntegersTakeTheLeadingNumber) {
    struct Case {
        const char *section, *key;
        int32_t expected;
    };
    // The default of -1 answers for the absent key only; junk and empty are present and give 0.
    // 0x1F is read as hexadecimal: 16 + 15 = 31.
    for (const Case& c : {Case{"network", "clientport", 7500}, Case{"network", "negative", -1},
                          Case{"network", "hex", 31}, Case{"network", "junk", 0}, Case{"etc", "limit", 1},
                          Case{"network", "absent", -1}, Case{"replay", "empty", 0}})
        EXPECT_EQ(platform::ReadIniInt(path_, c.section, c.key, -1), c.expected) << c.section << "/" << c.key;
}

TEST(Ini, MissingFileGivesTheDefaults) {
    EXPECT_EQ(platform::ReadIniInt("/nonexistent/skyvault.ini", "network", "clientport", 0), 0);
    EXPECT_EQ(platform::ReadIniString("/nonexistent/skyvault.ini", "replay", "file_vs", "x"), "x");
}
