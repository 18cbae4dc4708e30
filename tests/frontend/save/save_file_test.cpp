/*
 * Exercises the save file helpers on real files: setting a bad file aside under a free name,
 * making folders, and reporting why a folder could not be made. Failures are provoked by putting a
 * plain file where a folder has to go, and the messages are then searched for the path and the
 * system's reason.
 */
#include "frontend/save/save_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/system/game_system.h"
#include "save_test_folder.h"

namespace {
using SaveFile = SaveFolderTest;

TEST_F(SaveFile, EveryCopyKeptAsideKeepsItsOwnNumberedName) {
    for (uint8_t copy = 1; copy <= 3; ++copy) {
        // The single byte is the copy's number, so the reads below show which file went to which
        // name: 1 to .bad, 2 to .bad2, 3 to .bad3.
        WriteBytes("data.dat", {copy});
        EXPECT_EQ(KeepAsideAsBad(PathOf("data.dat")),
                  PathOf(copy == 1 ? "data.dat.bad" : "data.dat.bad" + std::to_string(copy)));
        EXPECT_FALSE(Exists("data.dat"));
    }
    EXPECT_EQ(ReadBytes("data.dat.bad"), std::vector<uint8_t>{1});
    EXPECT_EQ(ReadBytes("data.dat.bad2"), std::vector<uint8_t>{2});
    EXPECT_EQ(ReadBytes("data.dat.bad3"), std::vector<uint8_t>{3});
    EXPECT_EQ(KeepAsideAsBad(PathOf("data.dat")), "") << "nothing is there to keep aside";
}

TEST_F(SaveFile, AFolderThatCannotBeMadeNamesThePathAndTheReason) {
    WriteBytes("taken", {1});
    std::string error;
    EXPECT_FALSE(MakeFolderPath(PathOf("taken"), &error));
    EXPECT_NE(error.find(PathOf("taken")), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    // Cleared so that text from the previous failure cannot satisfy the next search.
    error.clear();
    EXPECT_FALSE(MakeFolderPath(PathOf("taken/inner/deeper"), &error));
    EXPECT_NE(error.find(PathOf("taken/inner")), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    EXPECT_TRUE(MakeFolderPath(PathOf("free/inner"), &error));
    // A relative folder is named from the current folder, where it was looked for.
    error.clear();
    EXPECT_FALSE(MakeFolderPath("taken", &error));
    EXPECT_NE(error.find(PathOf("taken")), std::string::npos) << error;
}

TEST_F(SaveFile, TheSaveFoldersKeepTheirMessageAndAddThePathAndTheReason) {
    CapturedMessages messages;
    EXPECT_TRUE(MakeSaveFolders());
    EXPECT_TRUE(messages.texts.empty());
    SetSaveFolder("");  // the program's own folder, as the game runs
    for (const char* name : {"profile", "replay"}) {
        // Both names are freed on each pass; otherwise the plain file left at profile by the first
        // pass would still fail the second, which is meant to fail at replay.
        std::filesystem::remove_all(PathOf("profile"));
        std::filesystem::remove_all(PathOf("replay"));
        WriteBytes(name, {1});
        messages.texts.clear();
        EXPECT_FALSE(MakeSaveFolders()) << name;
        ASSERT_EQ(messages.texts.size(), 1u) << name;
        const std::string& text = messages.texts[0];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(text.rfind(std::string(name) + "フォルダの生成に失敗", 0), 0u) << text;
        EXPECT_NE(text.find(PathOf(name)), std::string::npos) << text;
        EXPECT_NE(text.find("Not a directory"), std::string::npos) << text;
    }
}
}  // namespace
