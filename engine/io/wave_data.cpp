#include "engine/io/wave_data.h"

#include <algorithm>
#include <cstring>

#include "engine/io/byte_reader.h"
#include "engine/io/file_reader.h"

namespace {

bool ReadTag(ByteReader& reader, const char (&expected)[5]) {
    char tag[4];
    return reader.ReadBytes(tag, 4) && std::memcmp(tag, expected, 4) == 0;
}

// Takes the format and `dataSize` bytes of samples from the reader into the record. The format
// is taken as it stands: whether the sound device can play it is the sound buffer's to say.
bool TakeSamples(ByteReader& reader, const WaveFormat& format, uint32_t dataSize, WaveData& sound) {
    // Mend: samples cut short by the end of the file are refused rather than taken with the rest
    // of the buffer left as whatever the memory held (played as noise).
    if (dataSize > reader.Remaining())
        return false;
    sound.format = format;
    sound.data.assign(reader.Current(), reader.Current() + dataSize);
    return true;
}

}  // namespace

bool ParseWave(const uint8_t* bytes, size_t size, WaveData& sound) {
    ByteReader reader(bytes, size);
    uint32_t riffSize = 0;
    uint32_t formatSize = 0;
    if (!ReadTag(reader, "RIFF") || !reader.Read(riffSize) || !ReadTag(reader, "WAVE") || !ReadTag(reader, "fmt ") ||
        !reader.Read(formatSize))
        return false;
    // The chunk's first 18 bytes at most are the format (a 16-byte chunk has no extra-size
    // field, which stays 0); longer ones keep their first 18 bytes and skip the rest. The data
    // chunk starts right after the format's bytes, an odd chunk without a pad byte between.
    WaveFormat format{};
    const size_t kept = std::min<size_t>(formatSize, sizeof format);
    if (!reader.ReadBytes(&format, kept) || !reader.Skip(formatSize - kept))
        return false;
    uint32_t dataSize = 0;
    if (!ReadTag(reader, "data") || !reader.Read(dataSize) || dataSize == 0)
        return false;
    return TakeSamples(reader, format, dataSize, sound);
}

bool ReadWaveFile(WaveData& sound, const std::string& name) {
    std::vector<uint8_t> bytes;
    return ReadWholeFile(name, bytes) && ParseWave(bytes.data(), bytes.size(), sound);
}

bool ParseConvertedSound(const uint8_t* bytes, size_t size, WaveData& sound) {
    ByteReader reader(bytes, size);
    WaveFormat format{};
    uint32_t dataSize = 0;
    // Mend: a file cut short inside its 22-byte header is refused rather than taken with a
    // format and data size partly left as whatever the record held.
    if (!reader.Read(format) || !reader.Read(dataSize))
        return false;
    // A data size of 0 loads as a sound without samples (no sound buffer takes it).
    return TakeSamples(reader, format, dataSize, sound);
}

bool ReadConvertedSound(WaveData& sound, const std::string& name) {
    std::vector<uint8_t> bytes;
    return ReadWholeFile(name, bytes) && ParseConvertedSound(bytes.data(), bytes.size(), sound);
}
