/*
 * Gives the io tests a fixture with a known start: no mounted archives, packaged data switched on
 * and an empty temporary folder. The registry and UsePackagedData are shared by the whole process,
 * so they are reset both before and after a test. The Write functions put files and archives into
 * folder_ and return the full path, ready for mounting or opening; text and archives go through
 * the overload for bytes.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "tools/datakit/format/archive_writer.h"

// A test with a temporary folder of its own and an empty archive registry; packaged data are on
// unless a test turns them off.
class IoTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageRegistry::Instance().Clear();
        UsePackagedData = true;
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id keep tests that run at the same time out of each other's
        // folder.
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("skyvault_io_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                   std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        PackageRegistry::Instance().Clear();
        UsePackagedData = true;
        // With an error code remove_all reports a failed removal there instead of throwing out of
        // TearDown.
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    std::string Path(std::string_view name) const { return (folder_ / name).string(); }

    std::string WriteFile(std::string_view name, const std::vector<uint8_t>& bytes) const {
        const std::string path = Path(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The stream is closed when the function returns, so the caller can open the complete file
        // at once.
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string WriteFile(std::string_view name, std::string_view text) const {
        return WriteFile(name, std::vector<uint8_t>(text.begin(), text.end()));
    }

    std::string WriteArchive(std::string_view name, const std::vector<ArchiveEntryData>& entries) const {
        return WriteFile(name, BuildArchive(entries));
    }

    static std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

    std::filesystem::path folder_;
};
