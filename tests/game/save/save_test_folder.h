#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/io/resource_loaders.h"
#include "game/save/save_file.h"
#include "platform/os/message_box.h"

// A scratch folder per test, made the save folder and the current folder while the test runs, so
// that data tables ("data/csv/...") are read from it in their source form.
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ =
            std::filesystem::path(::testing::TempDir()) / ("skyvault_save_" + std::string(info->test_suite_name()) +
                                                           "_" + info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        SetSaveFolder(folder_.string());
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        previousPackaged_ = UsePackagedData.exchange(false);
    }
    void TearDown() override {
        UsePackagedData = previousPackaged_;
        std::filesystem::current_path(previousFolder_);
        SetSaveFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string PathOf(const std::string& relative) const { return (folder_ / relative).string(); }

    std::vector<uint8_t> ReadBytes(const std::string& relative) const {
        std::ifstream file(PathOf(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void WriteBytes(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        std::filesystem::create_directories((folder_ / relative).parent_path());
        std::ofstream file(PathOf(relative), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(folder_ / relative); }

    // Makes the save folder unusable even for root: the folder becomes a regular file, so nothing
    // can be created inside it.
    void BreakSaveFolderIntoFile() {
        std::filesystem::path blocked = folder_ / "blocked";
        std::ofstream(blocked.string()) << "not a folder";
        SetSaveFolder((blocked / "inner").string());
    }

    std::filesystem::path folder_;

private:
    std::filesystem::path previousFolder_;
    bool previousPackaged_ = true;
};

// Collects what the game tells the player while it lives, instead of printing it.
class CapturedMessages {
public:
    CapturedMessages()
        : previous_(platform::SetMessageBoxSink(
              [this](const std::string& text, const std::string&) { texts.push_back(text); })) {}
    ~CapturedMessages() { platform::SetMessageBoxSink(previous_); }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    std::vector<std::string> texts;

private:
    platform::MessageBoxSink previous_;
};
