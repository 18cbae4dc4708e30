/*
 * Loads texts, tables, pictures, sounds and palettes, either under the given name itself or, while
 * UsePackagedData is set, under the name PackagedName derives from it. Each loader reads the flag
 * once per call, so a change affects later calls only. Pictures and sounds go through
 * ReadAndParse, which opens, reads and decodes in turn and tells the caller's LoadFailure which
 * step failed; the other loaders return just a bool.
 */
#include "engine/io/resource_loaders.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

#include "engine/io/bitmap_file.h"
#include "engine/io/file_reader.h"
#include "engine/io/image_data.h"
#include "engine/io/palette_data.h"
#include "engine/io/text_file.h"
#include "engine/io/wave_data.h"

std::atomic<bool> UsePackagedData{true};

namespace {

bool Packaged() {
    // Relaxed order covers the flag's own value only: a thread that sees a change may not yet see
    // other writes made before it.
    return UsePackagedData.load(std::memory_order_relaxed);
}

bool Fail(LoadFailure* failure, bool missing, const char* reason) {
    if (failure) {
        failure->missing = missing;
        failure->reason = reason;
    }
    return false;
}

// Reads `path` whole and decodes it into `record`, telling a missing file from a damaged one.
template <class Record>
bool ReadAndParse(Record& record, const std::string& path, bool (*parse)(const uint8_t*, size_t, Record&),
                  const char* kind, LoadFailure* failure) {
    // An empty path is how PackagedName refuses a name, so it is caught before the open to give
    // its own reason.
    if (path.empty())
        return Fail(failure, true, "the name has no extension");
    CFileReaderHolder file;
    if (!file.Open(path))
        return Fail(failure, true, "no such file in the game's data");
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(*file, bytes))
        return Fail(failure, false, "the file is cut short");
    if (!parse(bytes.data(), bytes.size(), record))
        return Fail(failure, false, kind);
    // Success leaves the failure record untouched, so its fields mean something only after false.
    return true;
}

}  // namespace

// Mend: a name without a four-character extension (".xyz") has no packaged form and opens
// nothing, rather than having its last four characters overwritten into another file's name.
std::string PackagedName(std::string_view name, std::string_view packagedExtension) {
    constexpr size_t kExtension = 4;
    // "a.bmp" passes (5 characters, dot at index 1); ".bmp" is too short, and "a.jpeg" has 'j'
    // where the dot must be.
    if (name.size() <= kExtension || name[name.size() - kExtension] != '.')
        return {};
    std::string packaged(name.substr(0, name.size() - kExtension));
    packaged += packagedExtension;
    return packaged;
}

bool LoadTextResource(FileBuffer& buffer, const std::string& name) {
    if (!Packaged())
        return ReadTextFile(buffer, name);
    const std::string path = PackagedName(name, kPackagedText);
    return !path.empty() && ReadConvertedText(buffer, path);
}

bool LoadCsvResource(FileBuffer& buffer, const std::string& name) {
    if (!Packaged())
        return ReadTextFile(buffer, name);
    const std::string path = PackagedName(name, kPackagedTable);
    return !path.empty() && ReadConvertedText(buffer, path);
}

bool LoadImageResource(ImageData& image, const std::string& name, LoadFailure* failure) {
    if (!Packaged())
        return ReadAndParse(image, name, &ParseBitmap, "it is damaged or no bitmap the game reads", failure);
    return ReadAndParse(image, PackagedName(name, kPackagedImage), &ParseConvertedImage,
                        "it is damaged or no packaged picture", failure);
}

bool LoadSoundResource(WaveData& sound, const std::string& name, LoadFailure* failure) {
    if (!Packaged())
        return ReadAndParse(sound, name, &ParseWave, "it is damaged or no wave the game reads", failure);
    return ReadAndParse(sound, PackagedName(name, kPackagedSound), &ParseConvertedSound,
                        "it is damaged or no packaged sound", failure);
}

void ReportFailedLoad(const std::string& name, const std::string& reason) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    {
        std::lock_guard lock(mutex);
        // A name already in the set stays silent, even when its reason differs. The lock ends
        // before the print.
        if (!reported.insert(name).second)
            return;
    }
    std::fprintf(stderr, "data: \"%s\" cannot be loaded: %s\n", name.c_str(), reason.c_str());
}

// The depth matters for bitmaps only: a packaged palette takes its depth from the file's first
// byte.
bool LoadPaletteResource(const std::string& name, PaletteData& palette, uint8_t depth) {
    if (!Packaged())
        return ReadBitmapPalette(palette, name, depth);
    const std::string path = PackagedName(name, kPackagedPalette);
    return !path.empty() && ReadPaletteFile(palette, path);
}
