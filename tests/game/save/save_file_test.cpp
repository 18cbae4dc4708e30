/*
 * Checks the file helpers beneath the save code: keeping bad files aside, making folders, writing
 * new files, moving and removing. Each test works on real files in its own scratch folder and
 * looks at the returned result, the message and what is left on disk. Failures are forced mostly
 * by putting a regular file where a folder is needed.
 */
#include "game/save/save_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/game_system.h"
#include "save_test_folder.h"

namespace {
using SaveFile = SaveFolderTest;

// Each round writes a new data.dat, which is moved away under the first free name. The first copy
// has no number and the second gets 2, so earlier copies are never overwritten.
TEST_F(SaveFile, EveryCopyKeptAsideKeepsItsOwnNumberedName) {
    for (uint8_t copy = 1; copy <= 3; ++copy) {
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
    // The message is cleared between calls that must fail, so that text from one failure cannot
    // satisfy the checks of the next.
    std::string error;
    EXPECT_FALSE(MakeFolderPath(PathOf("taken"), &error));
    EXPECT_NE(error.find(PathOf("taken")), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(MakeFolderPath(PathOf("taken/inner/deeper"), &error));
    EXPECT_NE(error.find(PathOf("taken/inner")), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    EXPECT_TRUE(MakeFolderPath(PathOf("free/inner"), &error));
    // A relative folder is named from the current folder, where it was looked for.
    error.clear();
    // The fixture made the scratch folder the current one, so the message must hold the full path
    // although only a relative name was passed.
    EXPECT_FALSE(MakeFolderPath("taken", &error));
    EXPECT_NE(error.find(PathOf("taken")), std::string::npos) << error;
}

TEST_F(SaveFile, TheSaveFoldersKeepTheirMessageAndAddThePathAndTheReason) {
    CapturedMessages messages;
    EXPECT_TRUE(MakeSaveFolders());
    EXPECT_TRUE(messages.texts.empty());
    SetSaveFolder("");  // the program's own folder, as the game runs
    for (const char* name : {"profile", "replay"}) {
        // Both folders are removed each time, so only the one named in this round is blocked and
        // exactly one message is expected.
        std::filesystem::remove_all(PathOf("profile"));
        std::filesystem::remove_all(PathOf("replay"));
        WriteBytes(name, {1});
        messages.texts.clear();
        EXPECT_FALSE(MakeSaveFolders()) << name;
        ASSERT_EQ(messages.texts.size(), 1u) << name;
        const std::string& text = messages.texts[0];
        // rfind with position 0 matches only at the start, so the game's own message has to come
        // first, before the path and the reason.
        EXPECT_EQ(text.rfind(std::string(name) + "フォルダの生成に失敗", 0), 0u) << text;
        EXPECT_NE(text.find(PathOf(name)), std::string::npos) << text;
        EXPECT_NE(text.find("Not a directory"), std::string::npos) << text;
    }
}
}  // namespace

TEST_F(SaveFile, ANewFileNeverReplacesOneOfItsName) {
    // Starts as true so that the call has to write false itself; the same is done again before the
    // missing folder case.
    bool existed = true;
    std::string error;
    EXPECT_TRUE(WriteNewFile(PathOf("new.dat"), std::vector<uint8_t>{1, 2}, &error, &existed)) << error;
    EXPECT_FALSE(existed);
    EXPECT_EQ(ReadBytes("new.dat"), (std::vector<uint8_t>{1, 2}));
    EXPECT_FALSE(WriteNewFile(PathOf("new.dat"), std::vector<uint8_t>{3}, &error, &existed));
    EXPECT_TRUE(existed);
    EXPECT_EQ(ReadBytes("new.dat"), (std::vector<uint8_t>{1, 2})) << "the first file stays";
    // A refused write must also clean up its temporary file.
    EXPECT_FALSE(Exists("new.dat.tmp"));
    existed = true;
    EXPECT_FALSE(WriteNewFile(PathOf("missing/new.dat"), std::vector<uint8_t>{3}, &error, &existed));
    EXPECT_FALSE(existed) << "a folder that is not there is a failure, not a name taken";
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST_F(SaveFile, AMoveReplacesOnlyWithLeaveAndLosesNothingWhenItFails) {
    struct Case {
        const char* name;
        bool destinationThere;
        bool replace;
        bool moved;
        std::vector<uint8_t> destinationAfter;
    };
    const Case cases[] = {
        {"to a free name", false, false, true, {1}},
        {"onto a file, not allowed", true, false, false, {2}},
        {"onto a file, allowed", true, true, true, {1}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(PathOf("to.dat"));
        WriteBytes("from.dat", {1});
        if (c.destinationThere)
            WriteBytes("to.dat", {2});
        bool existed = false;
        EXPECT_EQ(MoveSavedFile(PathOf("from.dat"), PathOf("to.dat"), c.replace, nullptr, &existed), c.moved)
            << c.name;
        // The flag reports a refusal because of a taken name, not merely that a file was there. It
        // stays false when replacing is allowed.
        EXPECT_EQ(existed, c.destinationThere && !c.replace) << c.name;
        EXPECT_EQ(ReadBytes("to.dat"), c.destinationAfter) << c.name;
        EXPECT_EQ(Exists("from.dat"), !c.moved) << c.name;
    }
    // A file that went meanwhile: the move fails and the file of the new name stays.
    std::string error;
    // Relies on the last case above, which left to.dat holding 1. Replacing is allowed here, yet a
    // missing source must not cost the destination.
    EXPECT_FALSE(MoveSavedFile(PathOf("gone.dat"), PathOf("to.dat"), true, &error));
    EXPECT_EQ(ReadBytes("to.dat"), std::vector<uint8_t>{1});
    EXPECT_NE(error.find("gone.dat"), std::string::npos) << error;
    EXPECT_TRUE(RemoveSavedFile(PathOf("to.dat"), &error));
    EXPECT_FALSE(Exists("to.dat"));
    // The file is already gone, so a second removal is a failure that names it and not a silent
    // success.
    EXPECT_FALSE(RemoveSavedFile(PathOf("to.dat"), &error));
    EXPECT_NE(error.find("to.dat"), std::string::npos) << error;
}
