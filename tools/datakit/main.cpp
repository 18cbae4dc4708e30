// datakit: writes the stand-in data set in the game's own formats.
//   datakit --out <folder>     writes varnoa.dat, varnob.dat and varnoc.dat into the folder, and
//                              a stand-in sibling data set: belto/beltoa.dat, belto/beltob.dat
//                              and the configexzq.ini that names their folder
//   datakit --list <archive>   lists an archive's entries (offset, size, name)
//   datakit --seeds <folder>   writes seed inputs for the fuzz targets, one folder per target
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/ini_file.h"
#include "engine/io/package_registry.h"
#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/datakit_error.h"
#include "tools/datakit/fuzz_seeds.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: datakit --out <folder> | --list <archive> | --seeds <folder>\n");
    return 2;
}

// The ini file the program reads beside itself: only the sibling data set's folder, relative to
// the program's folder (its current folder while it runs); the other keys keep their defaults.
std::vector<uint8_t> SiblingIniBytes() {
    const std::string text = std::string("[beltopath]\r\npath=") + kSiblingFolder + "\r\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

void WriteDataSet(const std::string& folder) {
    DataSetBuilder builder;
    WriteAllContent(builder);
    std::error_code error;
    std::filesystem::create_directories(folder + "/" + kSiblingFolder, error);
    if (error)
        throw DataKitError("cannot create " + folder + "/" + kSiblingFolder + ": " + error.message());
    for (int i = 0; i < kArchiveCount; ++i) {
        const auto archive = static_cast<Archive>(i);
        WriteFileBytes(folder + "/" + kArchiveFileNames[i], BuildArchive(builder.Entries(archive)));
    }
    WriteFileBytes(folder + "/" + kConfigExIniName, SiblingIniBytes());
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
