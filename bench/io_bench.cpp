// Opening and reading 1,000 data files through the package archives, against the same files
// read plainly from the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/file_reader.h"
#include "engine/io/package_registry.h"
#include "tools/datakit/format/archive_writer.h"

namespace {

constexpr int kFiles = 1000;
constexpr size_t kFileBytes = 4096;

// The same name serves as a path below the loose folder and as the entry's name in the archive, so
// both reading benchmarks ask for the same files; 7 gives data/bench/0007.cv2.
std::string EntryName(int i) {
    char name[48];
    std::snprintf(name, sizeof name, "data/bench/%04d.cv2", i);
    return name;
}

// The 1,000 files, once as loose files under a folder and once in one archive.
struct BenchData {
    std::filesystem::path folder;
    std::string archive;

    BenchData() {
        // The process id keeps two runs at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("skyvault_io_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "data/bench");
        std::vector<ArchiveEntryData> entries;
        for (int i = 0; i < kFiles; ++i) {
            // Each file is filled with the low byte of its index, so file 257 holds bytes of value
            // 1.
            std::vector<uint8_t> bytes(kFileBytes, static_cast<uint8_t>(i));
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the next file is begun.
            std::ofstream((folder / EntryName(i)).string(), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            entries.push_back({EntryName(i), std::move(bytes)});
        }
        // The archive lies inside the folder, so the destructor's one remove_all takes it along
        // with the loose files.
        archive = (folder / "bench.dat").string();
        WriteFileBytes(archive, BuildArchive(entries));
    }
    ~BenchData() {
        // With an error code, a failed removal is reported there and ignored instead of being
        // thrown out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

BenchData& Data() {
    // Built on the first call and shared by the benchmarks; its destructor removes the files when
    // the program exits normally.
    static BenchData data;
    return data;
}

void ReadEveryFile(benchmark::State& state, const std::string& prefix) {
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        for (int i = 0; i < kFiles; ++i) {
            if (!ReadWholeFile(prefix + EntryName(i), bytes))
                state.SkipWithError("a file did not open");
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
    // One iteration counts as 1,000 files and 1,000 * 4,096 = 4,096,000 bytes.
    state.SetBytesProcessed(state.iterations() * kFiles * int64_t{kFileBytes});
}

void BM_ReadThousandEntriesFromArchive(benchmark::State& state) {
    // The registry is global, so it is emptied before mounting and again after reading; the empty
    // prefix below makes the names match the archive's entries.
    PackageRegistry::Instance().Clear();
    if (!MountPackage(Data().archive))
        state.SkipWithError("the archive did not mount");
    ReadEveryFile(state, "");
    PackageRegistry::Instance().Clear();
}
BENCHMARK(BM_ReadThousandEntriesFromArchive)->Unit(benchmark::kMillisecond);

void BM_ReadThousandFilesFromDisk(benchmark::State& state) {
    PackageRegistry::Instance().Clear();
    ReadEveryFile(state, Data().folder.string() + "/");
}
BENCHMARK(BM_ReadThousandFilesFromDisk)->Unit(benchmark::kMillisecond);

void BM_MountArchiveOfThousandEntries(benchmark::State& state) {
    for (auto _ : state) {
        // Each mount has to start from an empty registry, so the time measured includes clearing
        // out the previous mount.
        PackageRegistry::Instance().Clear();
        benchmark::DoNotOptimize(MountPackage(Data().archive));
    }
    PackageRegistry::Instance().Clear();
}
BENCHMARK(BM_MountArchiveOfThousandEntries)->Unit(benchmark::kMicrosecond);

}  // namespace
