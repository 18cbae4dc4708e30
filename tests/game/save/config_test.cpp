/*
 * Pins the bytes of the settings file and what loading makes of short, damaged or out-of-range
 * data. Serialise and Deserialise turn a CConfig into bytes and back, while Save and Load take
 * those bytes through a file in the test's folder. A short file gives the fields it holds, a
 * length beyond the format's limit is refused and the file moved aside, and a missing file fails
 * without a message. The version at the head follows a global flag that the fixture puts back.
 */
#include "game/save/config.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/id_maps.h"
#include "game/save/save_bytes.h"
#include "save_test_folder.h"

namespace {
class ConfigFile : public SaveFolderTest {
protected:
    void TearDown() override {
        // The flag is global and would carry over into later tests, since the version id depends
        // on it.
        SetSiblingDataMissing(1);
        SaveFolderTest::TearDown();
    }
};

// Gives most fields values other than the defaults, so that a field lost on the way shows up. The
// lengths of these strings fix the 108 bytes and the cut positions used by the short-file test;
// changing one moves them all.
CConfig ChangedConfig() {
    CConfig config;
    config.profileFile1P = "alice.pf";
    config.profileFile2P = "bob.pf";
    config.hostPort = 7500;
    config.lastAddress[0] = 10;
    config.lastAddress[3] = 42;
    config.lastPort = 7600;
    config.connectHistory = {"10.0.0.42:7600", "example.org:10800"};
    config.reservedFlags[1] = 0;
    config.reservedValue = -3;
    config.difficulty = 3;
    config.bgmVolume = 35;
    config.seVolume = 0;
    config.fullScreen = 1;
    config.halfRateBattleDraw = 1;
    config.showFrameRate = 1;
    config.replaySavePolicy = kReplaySaveNetwork;
    return config;
}
}  // namespace

TEST_F(ConfigFile, DefaultsSaveAsThe81ByteFile) {
    CConfig config;
    ASSERT_TRUE(config.Save()) << config.LastError();
    std::vector<uint8_t> bytes = ReadBytes(CConfig::kFileName);
    // The sum is 4 for the version, 17 for each default name with its length, 20 for the ports,
    // address and history count, 3 flags, four 4-byte values and 4 single bytes.
    ASSERT_EQ(bytes.size(), 81u);
    EXPECT_EQ(bytes.back(), kReplaySaveAsk);
    ByteReader in(bytes.data(), bytes.size());
    uint32_t version, nameLength;
    in.Read(version);
    in.Read(nameLength);
    EXPECT_EQ(version, GetDataVersionId());
    EXPECT_EQ(nameLength, 13u);
    // A save goes through a temporary file that is renamed at the end; one left behind would mean
    // the rename did not happen.
    EXPECT_FALSE(Exists(std::string(CConfig::kFileName) + ".tmp"));
}

TEST_F(ConfigFile, RoundTripsUnderEitherDataVersion) {
    // A file written with one data set loads with the other.
    for (uint8_t writerMissing : {0, 1}) {
        SetSiblingDataMissing(writerMissing);
        CConfig written = ChangedConfig();
        ASSERT_TRUE(written.Save());
        SetSiblingDataMissing(!writerMissing);
        CConfig read;
        ASSERT_TRUE(read.Load()) << read.LastError();
        // Serialise stamps the version that the flag selects at that moment. Without this line
        // both sides would still match each other, but under the reader's version and not the
        // writer's.
        SetSiblingDataMissing(writerMissing);
        EXPECT_EQ(read.Serialise(), written.Serialise());
        EXPECT_EQ(read.connectHistory, written.connectHistory);
    }
}

TEST_F(ConfigFile, KeepsTheTenMostRecentHistoryEntries) {
    CConfig config;
    // The newest entry is at the front, so of twelve the last two, host10 and host11, are dropped.
    for (int i = 0; i < 12; ++i)
        config.connectHistory.push_back("host" + std::to_string(i) + ":1");
    ASSERT_TRUE(config.Save());
    CConfig read;
    ASSERT_TRUE(read.Load());
    ASSERT_EQ(read.connectHistory.size(), 10u);
    EXPECT_EQ(read.connectHistory.front(), "host0:1");
    EXPECT_EQ(read.connectHistory.back(), "host9:1");
}

TEST_F(ConfigFile, LongNamesAreCutOnCharacterBoundaries) {
    CConfig config;
    config.profileFile1P = std::string(300, 'a');
    // 130 three-byte characters: 390 bytes, cut to 258 so no character is split.
    std::string wide;
    for (int i = 0; i < 130; ++i)
        wide += "\xE5\x90\x8D";
    config.profileFile2P = wide;
    CConfig read;
    read.Deserialise(config.Serialise(), nullptr);
    EXPECT_EQ(read.profileFile1P, std::string(260, 'a'));
    // 86 characters take 258 bytes; an 87th would end at 261, past the limit of 260.
    EXPECT_EQ(read.profileFile2P, wide.substr(0, 258));
}

TEST_F(ConfigFile, EmptyOrUnsafeNamesAndEmptyHistoryEntriesAreSkipped) {
    // Writes the file by hand in its own order: version, two names, host port, four address parts,
    // last port, history, flags, values and single bytes.
    ByteWriter out;
    out.U32(210);
    out.U32(0);  // 1P name empty: keeps the default
    const std::string unsafe = "../../etc/passwd";
    // This name holds path separators, so 2P keeps its default name while the load as a whole
    // still succeeds.
    out.U32(static_cast<uint32_t>(unsafe.size()));
    out.Bytes(unsafe.data(), unsafe.size());
    out.U32(10800);
    for (int i = 0; i < 4; ++i)
        out.U16(1);
    out.U32(10800);
    // Three entries follow: an empty one, "a:1", and one that begins with a zero byte. Only the
    // middle one is kept, but the others' bytes must still be consumed or the flags after them
    // would be read from the wrong place.
    out.U32(3);
    out.U32(0);
    out.U32(3);
    out.Bytes("a:1", 3);
    out.U32(2);
    out.Bytes("\0x", 2);
    out.Bytes("\1\1\1", 3);
    for (int32_t value : {1, 1, 100, 100})
        out.I32(value);
    for (int i = 0; i < 4; ++i)
        out.U8(0);
    CConfig read;
    ASSERT_TRUE(read.Deserialise(out.Data(), nullptr));
    EXPECT_EQ(read.profileFile1P, "Profile1P.dat");
    EXPECT_EQ(read.profileFile2P, "Profile2P.dat");
    EXPECT_EQ(read.connectHistory, std::deque<std::string>{"a:1"});
}

TEST_F(ConfigFile, OutOfRangeValuesAreBroughtIntoRange) {
    CConfig config;
    // Some values go to the nearest end of their range, as 9 becomes 3 and 999 becomes 255. Others
    // fall back to the default: policy 7 becomes the asking one, and port 70000, too big for 16
    // bits, becomes 10800.
    config.difficulty = 9;
    config.bgmVolume = -5;
    config.seVolume = 250;
    config.replaySavePolicy = 7;
    config.lastAddress[2] = 999;
    config.hostPort = 70000;
    CConfig read;
    ASSERT_TRUE(read.Deserialise(config.Serialise(), nullptr));
    EXPECT_EQ(read.difficulty, 3);
    EXPECT_EQ(read.bgmVolume, 0);
    EXPECT_EQ(read.seVolume, 100);
    EXPECT_EQ(read.replaySavePolicy, kReplaySaveAsk);
    EXPECT_EQ(read.lastAddress[2], 255);
    EXPECT_EQ(read.hostPort, 10800u);
}

TEST_F(ConfigFile, AShortFileGivesTheFieldsItHoldsAndTheRestKeepTheirValues) {
    const std::vector<uint8_t> bytes = ChangedConfig().Serialise();
    ASSERT_EQ(bytes.size(), 108u);
    // Every cut from 0 to all 108 bytes has to load, including those in the middle of a number or
    // a text.
    for (size_t length = 0; length <= bytes.size(); ++length) {
        CConfig read;
        EXPECT_TRUE(read.Deserialise(std::span(bytes).first(length), nullptr)) << length;
    }
    struct Case {
        const char* what;
        size_t length;
        const char* profile1P;
        const char* profile2P;
        size_t historyEntries;
        int32_t difficulty;
        int32_t bgmVolume;
        uint8_t policy;
    };
    // The cuts follow the layout of ChangedConfig: the 2P name's text starts at byte 20, the
    // second history entry's text at 68 and the music volume at 96. A cut at 98 therefore leaves
    // difficulty whole at 3, while the half-read volume keeps its default of 100.
    const Case cases[] = {
        {"empty", 0, "Profile1P.dat", "Profile2P.dat", 0, 1, 100, kReplaySaveAsk},
        {"inside the 2P name: a name cut off is not taken", 20, "alice.pf", "Profile2P.dat", 0, 1, 100,
         kReplaySaveAsk},
        {"inside the second history entry", 70, "alice.pf", "bob.pf", 1, 1, 100, kReplaySaveAsk},
        {"inside the music volume", 98, "alice.pf", "bob.pf", 2, 3, 100, kReplaySaveAsk},
        {"one byte short", 107, "alice.pf", "bob.pf", 2, 3, 35, kReplaySaveAsk},
    };
    for (const Case& c : cases) {
        CConfig read;
        ASSERT_TRUE(read.Deserialise(std::span(bytes).first(c.length), nullptr)) << c.what;
        EXPECT_EQ(read.profileFile1P, c.profile1P) << c.what;
        EXPECT_EQ(read.profileFile2P, c.profile2P) << c.what;
        EXPECT_EQ(read.connectHistory.size(), c.historyEntries) << c.what;
        EXPECT_EQ(read.difficulty, c.difficulty) << c.what;
        EXPECT_EQ(read.bgmVolume, c.bgmVolume) << c.what;
        EXPECT_EQ(read.replaySavePolicy, c.policy) << c.what;
    }
    // Bytes after the options are not read.
    std::vector<uint8_t> longer = bytes;
    longer.push_back(7);
    CConfig read;
    ASSERT_TRUE(read.Deserialise(longer, nullptr));
    EXPECT_EQ(read.Serialise(), bytes);
}

TEST_F(ConfigFile, FieldsLongerThanTheFormatAllowsAreRefused) {
    struct Case {
        const char* what;
        size_t offset;  // of the count in the default file
        uint32_t value;
    };
    CConfig config;
    config.connectHistory = {"x:1"};
    const std::vector<uint8_t> bytes = config.Serialise();
    // Offset 4 follows the version, 21 follows the first name's 17 bytes, and 58 is the first
    // entry's length. A value of 261 is one more than a name may have. These lengths also run past
    // the end of the data, so the limit has to be checked before the rule that lets a short file
    // load.
    for (const Case& c : {Case{"1P name", 4, 261}, Case{"2P name", 21, 0xFFFFFFFF}, Case{"history entry", 58, 1025}}) {
        std::vector<uint8_t> damaged = bytes;
        // Lengths are stored with the lowest byte first.
        for (int i = 0; i < 4; ++i)
            damaged[c.offset + i] = static_cast<uint8_t>(c.value >> (8 * i));
        CConfig read;
        EXPECT_FALSE(read.Deserialise(damaged, nullptr)) << c.what;
    }
}

TEST_F(ConfigFile, ADamagedFileIsKeptAsideWithAMessage) {
    ASSERT_TRUE(ChangedConfig().Save());
    std::vector<uint8_t> bytes = ReadBytes(CConfig::kFileName);
    // Byte 5 is the second byte of the length 8, so the length becomes 8 + 4096.
    bytes[5] = 0x10;  // a 1P name of 4104 bytes, which the format never holds
    WriteBytes(CConfig::kFileName, bytes);
    CConfig read;
    EXPECT_FALSE(read.Load());
    EXPECT_NE(read.LastError().find(".bad"), std::string::npos) << read.LastError();
    // Nothing from a refused file may stay behind in the object.
    EXPECT_EQ(read.Serialise(), CConfig().Serialise());
    EXPECT_EQ(ReadBytes(std::string(CConfig::kFileName) + ".bad"), bytes);
    EXPECT_FALSE(Exists(CConfig::kFileName));
}

TEST_F(ConfigFile, AFolderInPlaceOfTheFileIsKeptAsideSoThatTheSettingsSaveAgain) {
    // The inner folder shows later that the whole folder was renamed and not emptied or replaced.
    std::filesystem::create_directories(PathOf(std::string(CConfig::kFileName) + "/inside"));
    CapturedMessages messages;
    CConfig read;
    EXPECT_FALSE(read.Load());
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], read.LastError());
    EXPECT_NE(read.LastError().find(".bad"), std::string::npos) << read.LastError();
    EXPECT_TRUE(std::filesystem::is_directory(PathOf(std::string(CConfig::kFileName) + ".bad/inside")));
    // Moving the folder aside frees the file's name, without which no later save could succeed.
    EXPECT_TRUE(read.Save()) << read.LastError();
    CConfig again;
    EXPECT_TRUE(again.Load());
}

TEST_F(ConfigFile, ASecondDamagedFileDoesNotReplaceTheFirstCopy) {
    const std::string name = CConfig::kFileName;
    // Version ids, then 1P names longer than any the format holds.
    const std::vector<uint8_t> first = {210, 0, 0, 0, 0, 2, 0, 0};
    // The lengths are 512 and 768, both over 260. They differ so that the two copies can be told
    // apart afterwards.
    const std::vector<uint8_t> second = {210, 0, 0, 0, 0, 3, 0, 0};
    WriteBytes(name, first);
    CapturedMessages messages;
    EXPECT_FALSE(CConfig().Load());
    WriteBytes(name, second);
    CConfig read;
    EXPECT_FALSE(read.Load());
    // The name ending in .bad is already taken by the first copy, so the second gets a number.
    EXPECT_NE(read.LastError().find(name + ".bad2"), std::string::npos) << read.LastError();
    EXPECT_EQ(ReadBytes(name + ".bad"), first);
    EXPECT_EQ(ReadBytes(name + ".bad2"), second);
}

TEST_F(ConfigFile, AMissingFileGivesDefaultsSilently) {
    CConfig read;
    EXPECT_FALSE(read.Load());
    // Load returns false here as it does for damage; the empty message is what tells the two
    // apart.
    EXPECT_TRUE(read.LastError().empty());
}

TEST_F(ConfigFile, AFailedSaveKeepsTheOldFileAndSaysSo) {
    ASSERT_TRUE(ChangedConfig().Save());
    const std::vector<uint8_t> before = ReadBytes(CConfig::kFileName);
    // The temporary file's name is taken by a folder: the write fails before the rename.
    std::filesystem::create_directory(PathOf(std::string(CConfig::kFileName) + ".tmp"));
    CConfig config;
    EXPECT_FALSE(config.Save());
    EXPECT_FALSE(config.LastError().empty());
    EXPECT_EQ(ReadBytes(CConfig::kFileName), before);

    // The old file is compared before this point, because the folder that held it is now broken.
    // The second save has to fail for this other cause and report it too.
    BreakSaveFolderIntoFile();
    EXPECT_FALSE(config.Save());
    EXPECT_FALSE(config.LastError().empty());
}
