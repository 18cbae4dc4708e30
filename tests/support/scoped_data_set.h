#pragma once

#include <string>

#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "support/battle_harness.h"

namespace test_support {

// Mounts the data set the build writes for one test, with packaged data on; afterwards the
// registry is emptied again unless the data set was already mounted (as the battle harness
// leaves it for the tests that share the process).
class ScopedDataSet {
public:
    ScopedDataSet() : wasMounted_(PackageRegistry::Instance().MountedCount() != 0), wasPackaged_(UsePackagedData) {
        UsePackagedData = true;
        if (wasMounted_)
            return;
        for (const char* archive : {"varnoa.dat", "varnob.dat", "varnoc.dat"})
            mounted_ = MountPackage(BattleHarness::DataFolder() + "/" + archive) || mounted_;
    }
    ~ScopedDataSet() {
        if (!wasMounted_)
            PackageRegistry::Instance().Clear();
        UsePackagedData = wasPackaged_;
    }
    ScopedDataSet(const ScopedDataSet&) = delete;
    ScopedDataSet& operator=(const ScopedDataSet&) = delete;

    bool Mounted() const { return wasMounted_ || mounted_; }

private:
    bool wasMounted_;
    bool wasPackaged_;
    bool mounted_ = false;
};

}  // namespace test_support
