/*
 * Writes the test's entries to a temporary archive, mounts it alone, and on destruction empties
 * the registry, remounts the data set if anything was mounted before, and deletes the file.
 */
#include "support/scoped_archive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "support/battle_harness.h"

namespace test_support {

ScopedArchive::ScopedArchive(const std::vector<ArchiveEntryData>& entries) {
    // The process id keeps parallel test processes apart, the serial several archives within one
    // process.
    static int serial = 0;
    path_ = (std::filesystem::path(::testing::TempDir()) /
             ("scoped_archive_" + std::to_string(getpid()) + "_" + std::to_string(serial++) + ".dat"))
                .string();
    WriteFileBytes(path_, BuildArchive(entries));
    hadDataSet_ = PackageRegistry::Instance().MountedCount() != 0;
    wasPackaged_ = UsePackagedData.exchange(true);
    PackageRegistry::Instance().Clear();
    mounted_ = MountPackage(path_);
}

ScopedArchive::~ScopedArchive() {
    PackageRegistry::Instance().Clear();
    if (hadDataSet_)
        for (const char* archive : {"varnoa.dat", "varnob.dat", "varnoc.dat"})
            MountPackage(BattleHarness::DataFolder() + "/" + archive);
    UsePackagedData = wasPackaged_;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

}  // namespace test_support
