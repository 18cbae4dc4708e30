#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/disk_formats.h"

// The PCM format of a sound (the 18-byte WAVEFORMATEX).
using WaveFormat = disk::WaveFormatRecord;

// One sound in memory.
struct WaveData {
    WaveFormat format{};
    std::vector<uint8_t> data;  // PCM samples

    uint32_t DataSize() const { return static_cast<uint32_t>(data.size()); }
};

// Decodes a wave file: "RIFF", its size, "WAVE", an "fmt " chunk (a longer one keeps its first
// 18 bytes) and a "data" chunk right after it. False, with the record unchanged, when the chunks
// differ, or the data are empty or shorter than their size. The format is taken as it stands.
bool ParseWave(const uint8_t* bytes, size_t size, WaveData& sound);
bool ReadWaveFile(WaveData& sound, const std::string& name);

// Decodes a converted sound (.cv3): the 18-byte format, the data size, the data. False, with the
// record unchanged, when the file is shorter than its header and data size say; a data size of 0
// gives a sound without samples.
bool ParseConvertedSound(const uint8_t* bytes, size_t size, WaveData& sound);
bool ReadConvertedSound(WaveData& sound, const std::string& name);
