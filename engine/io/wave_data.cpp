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

// Takes `dataSize` bytes of samples from the reader into the record once everything is known
// to be good.
bool TakeSamples(ByteReader& reader, const WaveFormat& format, uint32_t dataSize, WaveData& sound) {
    if (!IsPlayableWaveFormat(format) || dataSize == 0 || dataSize > reader.Remaining())
        return false;
    sound.format = format;
    sound.data.assign(reader.Current(), reader.Current() + dataSize);
    return true;
}

}  // namespace

bool IsPlayableWaveFormat(const WaveFormat& format) {
    return format.formatTag == disk::kWaveFormatPcm && (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.samplesPerSec != 0 &&
           format.blockAlign == format.channels * format.bitsPerSample / 8;
}

bool ParseWave(const uint8_t* bytes, size_t size, WaveData& sound) {
    ByteReader reader(bytes, size);
    uint32_t riffSize = 0;
    uint32_t formatSize = 0;
    if (!ReadTag(reader, "RIFF") || !reader.Read(riffSize) || !ReadTag(reader, "WAVE") || !ReadTag(reader, "fmt ") ||
        !reader.Read(formatSize))
        return false;
    // A 16-byte chunk has no extra-size field; longer ones keep their first 18 bytes.
    WaveFormat format{};
    const size_t kept = std::min<size_t>(formatSize, sizeof format);
    if (formatSize < 16 || !reader.ReadBytes(&format, kept) || !reader.Skip(formatSize - kept + (formatSize & 1u)))
        return false;
    uint32_t dataSize = 0;
    if (!ReadTag(reader, "data") || !reader.Read(dataSize))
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
    if (!reader.Read(format) || !reader.Read(dataSize))
        return false;
    return TakeSamples(reader, format, dataSize, sound);
}

bool ReadConvertedSound(WaveData& sound, const std::string& name) {
    std::vector<uint8_t> bytes;
    return ReadWholeFile(name, bytes) && ParseConvertedSound(bytes.data(), bytes.size(), sound);
}
