#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

struct FileBuffer;
struct ImageData;
struct PaletteData;
struct WaveData;

// When set, the loaders below read the packaged form of every file: the name's last four
// characters (its extension with the dot) are replaced by the packaged extension. Set once at
// start-up from the program's parameters.
extern std::atomic<bool> UsePackagedData;

// Packaged extensions of the source forms.
inline constexpr std::string_view kPackagedText = ".cv0";     // ".txt" scripts
inline constexpr std::string_view kPackagedTable = ".cv1";    // ".csv" tables
inline constexpr std::string_view kPackagedImage = ".cv2";    // ".bmp" pictures
inline constexpr std::string_view kPackagedSound = ".cv3";    // ".wav" sound effects
inline constexpr std::string_view kPackagedPalette = ".pal";  // ".bmp" palettes

// The name with its four-character extension replaced; empty when the name does not end in
// one ('.' and three more characters after at least one character).
std::string PackagedName(std::string_view name, std::string_view packagedExtension);

// Each loader reads the packaged form when UsePackagedData is set and the source form
// otherwise, and returns false, leaving the record unchanged, when the file cannot be read.
bool LoadTextResource(FileBuffer& buffer, const std::string& name);
bool LoadCsvResource(FileBuffer& buffer, const std::string& name);

// Why a picture or a sound could not be loaded.
struct LoadFailure {
    bool missing = false;  // the data hold no such file (some pictures are optional)
    std::string reason;    // readable, for the log
};
// As above; on failure `failure` (when given) says why.
bool LoadImageResource(ImageData& image, const std::string& name, LoadFailure* failure = nullptr);
bool LoadSoundResource(WaveData& sound, const std::string& name, LoadFailure* failure = nullptr);
// Writes one line to the log for a picture or sound that exists but cannot be used: its name and
// the reason. Each name is reported once per run, however often it is asked for. Any thread.
void ReportFailedLoad(const std::string& name, const std::string& reason);
// `depth` (16, 24 or 32) is the entry size asked of an 8-bit bitmap's colour table; a packaged
// palette keeps the depth it was stored with.
bool LoadPaletteResource(const std::string& name, PaletteData& palette, uint8_t depth);
