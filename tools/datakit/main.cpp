// datakit: writes the stand-in data set in the game's own formats.
//   datakit --out <folder>     writes varnoa.dat, varnob.dat and varnoc.dat into the folder
//   datakit --list <archive>   lists an archive's entries (offset, size, name)
//   datakit --seeds <folder>   writes seed inputs for the fuzz targets, one folder per target
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/io/package_registry.h"
#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/datakit_error.h"
#include "tools/datakit/fuzz_seeds.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: datakit --out <folder> | --list <archive> | --seeds <folder>\n");
    return 2;
}

void WriteDataSet(const std::string& folder) {
    DataSetBuilder builder;
    WriteAllContent(builder);
    for (int i = 0; i < 3; ++i) {
        const auto archive = static_cast<Archive>(i);
        WriteFileBytes(folder + "/" + kArchiveFileNames[i], BuildArchive(builder.Entries(archive)));
    }
}

int ListArchive(const std::string& path) {
    std::vector<ArchiveIndexRecord> records;
    if (!ReadArchiveIndex(path, records)) {
        std::fprintf(stderr, "datakit: %s is missing or not a valid archive\n", path.c_str());
        return 1;
    }
    for (const ArchiveIndexRecord& record : records)
        std::printf("%10" PRIu32 " %10" PRIu32 "  %s\n", record.offset, record.size, record.name.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return Usage();
    const std::string command = argv[1];
    const std::string target = argv[2];
    try {
        if (command == "--out") {
            WriteDataSet(target);
            return 0;
        }
        if (command == "--list")
            return ListArchive(target);
        if (command == "--seeds") {
            WriteFuzzSeeds(target);
            return 0;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "datakit: %s\n", error.what());
        return 1;
    }
    return Usage();
}
