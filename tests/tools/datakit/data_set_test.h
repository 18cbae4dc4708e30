#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "support/build_paths.h"

// A test of the data set the build writes: its three archives mounted, and nothing else.
class DataSetTest : public ::testing::Test {
protected:
    static std::string DataFolder() { return test_paths::BinaryDir() + "/bin/"; }

    void SetUp() override {
        PackageRegistry::Instance().Clear();
        UsePackagedData = true;
        for (const char* archive : {"varnoa.dat", "varnob.dat", "varnoc.dat"})
            ASSERT_TRUE(MountPackage(DataFolder() + archive)) << archive;
    }
    void TearDown() override { PackageRegistry::Instance().Clear(); }
};
