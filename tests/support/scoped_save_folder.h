#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "game/save/save_file.h"

namespace test_support {

// A scratch folder made the save folder (replays, scores, profiles) while it lives; removed with
// what was saved in it afterwards.
class ScopedSaveFolder {
public:
    explicit ScopedSaveFolder(const std::string& name)
        : folder_(std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        SetSaveFolder(folder_.string());
    }
    ~ScopedSaveFolder() {
        SetSaveFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScopedSaveFolder(const ScopedSaveFolder&) = delete;
    ScopedSaveFolder& operator=(const ScopedSaveFolder&) = delete;

private:
    std::filesystem::path folder_;
};

}  // namespace test_support
