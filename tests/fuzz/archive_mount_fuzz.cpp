// A whole archive file through the game's mount path: the header, the scrambled index, the
// registry, then every entry opened and read as the loaders read it, and each packaged picture,
// sound, palette and table decoded. An archive that mounts has every one of its entries readable.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/file_reader.h"
#include "engine/io/image_data.h"
#include "engine/io/package_registry.h"
#include "engine/io/palette_data.h"
#include "engine/io/resource_loaders.h"
#include "engine/io/text_file.h"
#include "engine/io/wave_data.h"
#include "tests/fuzz/scratch_folder.h"

namespace {

std::string archivePath;

bool EndsWith(std::string_view name, std::string_view suffix) {
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

// The source name a loader is asked for: the packaged extension replaced by `source`.
std::string SourceName(const std::string& name, std::string_view source) {
    return name.substr(0, name.size() - source.size()) + std::string(source);
}

void DecodeEntry(const std::string& name) {
    if (EndsWith(name, kPackagedImage)) {
        ImageData image;
        LoadImageResource(image, SourceName(name, ".bmp"));
    } else if (EndsWith(name, kPackagedSound)) {
        WaveData sound;
        LoadSoundResource(sound, SourceName(name, ".wav"));
    } else if (EndsWith(name, kPackagedPalette)) {
        PaletteData palette;
        LoadPaletteResource(SourceName(name, ".bmp"), palette, 16);
    } else if (EndsWith(name, kPackagedTable)) {
        FileBuffer table;
        LoadCsvResource(table, SourceName(name, ".csv"));
    } else if (EndsWith(name, kPackagedText)) {
        FileBuffer text;
        LoadTextResource(text, SourceName(name, ".txt"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    archivePath = MakeScratchFolder("skyvault-archive-fuzz") + "/varnoa.dat";
    UsePackagedData = true;
    std::atexit([] {
        std::remove(archivePath.c_str());
        ::rmdir(archivePath.substr(0, archivePath.find_last_of('/')).c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        FILE* file = std::fopen(archivePath.c_str(), "wb");
        if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
            std::abort();
    }
    PackageRegistry& registry = PackageRegistry::Instance();
    registry.Clear();
    if (MountPackage(archivePath)) {
        std::vector<ArchiveIndexRecord> records;
        if (!ReadArchiveIndex(archivePath, records))
            __builtin_trap();
        for (const ArchiveIndexRecord& record : records) {
            std::vector<uint8_t> bytes;
            if (!ReadWholeFile(record.name, bytes))
                __builtin_trap();
            DecodeEntry(record.name);
        }
    }
    registry.Clear();
    return 0;
}
