#pragma once

#include <cstdint>
#include <vector>

#include "engine/io/wave_data.h"

// The PCM format of a sound with these channels, rate and sample size.
WaveFormat MakePcmFormat(uint16_t channels, uint32_t samplesPerSec, uint16_t bitsPerSample);

// A converted sound (.cv3): the 18-byte format, the data size and the samples.
std::vector<uint8_t> EncodeConvertedSound(const WaveFormat& format, const std::vector<uint8_t>& samples);
// A plain wave file: "RIFF", "WAVE", an 18-byte "fmt " chunk and the "data" chunk.
std::vector<uint8_t> EncodeWave(const WaveFormat& format, const std::vector<uint8_t>& samples);

// Signed 16-bit mono samples of a tone: a sine of `frequency` Hz, or a square wave when
// `square` is set, `milliseconds` long at `volume` (0 to 1) with short fades at both ends, so
// that it starts and stops without a click.
std::vector<uint8_t> MakeTone(uint32_t samplesPerSec, double frequency, uint32_t milliseconds, double volume,
                              bool square = false);
