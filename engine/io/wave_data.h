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

// True for the formats the sound device plays: PCM, 8 or 16 bits, 1 or 2 channels, a sample
// rate, and a block size that matches.
bool IsPlayableWaveFormat(const WaveFormat& format);

// Decodes a wave file: "RIFF", its size, "WAVE", an "fmt " chunk (a longer one keeps its first
// 18 bytes) and a "data" chunk right after it. False, with the record unchanged, when the chunks
// differ, the format is not playable, or the data are empty or shorter than their size.
bool ParseWave(const uint8_t* bytes, size_t size, WaveData& sound);
bool ReadWaveFile(WaveData& sound, const std::string& name);

// Decodes a converted sound (.cv3): the 18-byte format, the data size, the data; checked like a
// wave file.
bool ParseConvertedSound(const uint8_t* bytes, size_t size, WaveData& sound);
bool ReadConvertedSound(WaveData& sound, const std::string& name);
