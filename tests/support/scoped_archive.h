#pragma once

#include <string>
#include <vector>

#include "tools/datakit/format/archive_writer.h"

namespace test_support {

// Mounts an archive of the test's own entries (packaged names: ".cv0" scripts, ".cv2" pictures
// ...) in place of whatever is mounted, with packaged data on, so that loaders read them as the
// game reads its data. Afterwards the archives mounted before (the data set the battle harness
// mounts for the tests that share the process) are mounted again.
class ScopedArchive {
public:
    explicit ScopedArchive(const std::vector<ArchiveEntryData>& entries);
    ~ScopedArchive();
    ScopedArchive(const ScopedArchive&) = delete;
    ScopedArchive& operator=(const ScopedArchive&) = delete;

    bool Mounted() const { return mounted_; }

private:
    std::string path_;
    bool mounted_ = false;
    bool hadDataSet_ = false;
    bool wasPackaged_ = true;
};

}  // namespace test_support
