#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "support/build_paths.h"

// A test of the data set the build writes: its archives mounted as the program mounts them (the
// sibling program's set first, then the own three), and nothing else.
class DataSetTest : public ::testing::Test {
protected:
    static std::string DataFolder() { return test_paths::BinaryDir() + "/bin/"; }

    void SetUp() override {
        UsePackagedData = true;
        Mount(true);
    }
    // Mounts the data set afresh; without the sibling set only the own archives.
    static void Mount(bool withSibling) {
        PackageRegistry::Instance().Clear();
        if (withSibling) {
            for (const char* archive : {"belto/beltob.dat", "belto/beltoa.dat"}) {
                ASSERT_TRUE(MountPackage(DataFolder() + archive)) << archive;
            }
        }
        for (const char* archive : {"varnoa.dat", "varnob.dat", "varnoc.dat"}) {
            ASSERT_TRUE(MountPackage(DataFolder() + archive)) << archive;
        }
    }
    void TearDown() override { PackageRegistry::Instance().Clear(); }
};
