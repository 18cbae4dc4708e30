/*
 * Builds sound files from a format and raw sample bytes, and can generate test tones to fill them.
 * EncodeConvertedSound and EncodeWave wrap the same two inputs in different containers and do not
 * check that the format describes the samples. MakeTone yields one 16-bit sample per time step, so
 * its output goes with MakePcmFormat(1, rate, 16) at the same rate.
 */
#include "tools/datakit/format/sound_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/datakit/format/byte_writer.h"
#include "tools/datakit/format/datakit_error.h"

WaveFormat MakePcmFormat(uint16_t channels, uint32_t samplesPerSec, uint16_t bitsPerSample) {
    WaveFormat format{};
    format.formatTag = disk::kWaveFormatPcm;
    format.channels = channels;
    format.samplesPerSec = samplesPerSec;
    // Bytes per step over all channels: 2 channels of 16 bits give 4, and at 44100 steps a second
    // the rate below is 176400.
    format.blockAlign = static_cast<uint16_t>(channels * bitsPerSample / 8);
    format.avgBytesPerSec = samplesPerSec * format.blockAlign;
    format.bitsPerSample = bitsPerSample;
    format.extraSize = 0;
    return format;
}

std::vector<uint8_t> EncodeConvertedSound(const WaveFormat& format, const std::vector<uint8_t>& samples) {
    if (samples.empty())
        throw DataKitError("a sound needs samples");
    std::vector<uint8_t> file;
    AppendBytes(file, format);
    AppendBytes(file, static_cast<uint32_t>(samples.size()));
    file.insert(file.end(), samples.begin(), samples.end());
    return file;
}

std::vector<uint8_t> EncodeWave(const WaveFormat& format, const std::vector<uint8_t>& samples) {
    std::vector<uint8_t> file;
    AppendTag(file, "RIFF");
    // A RIFF size leaves out its own 8-byte chunk head: 4 for "WAVE", 8 for the head of "fmt ",
    // the format, 8 for the head of "data", and the samples.
    AppendBytes(file, static_cast<uint32_t>(4 + 8 + sizeof format + 8 + samples.size()));
    AppendTag(file, "WAVE");
    AppendTag(file, "fmt ");
    AppendBytes(file, static_cast<uint32_t>(sizeof format));
    AppendBytes(file, format);
    AppendTag(file, "data");
    AppendBytes(file, static_cast<uint32_t>(samples.size()));
    file.insert(file.end(), samples.begin(), samples.end());
    return file;
}

std::vector<uint8_t> MakeTone(uint32_t samplesPerSec, double frequency, uint32_t milliseconds, double volume,
                              bool square) {
    // Widened before the product so that long tones do not overflow 32 bits where size_t is
    // larger; a part of a step is dropped.
    const size_t count = size_t{samplesPerSec} * milliseconds / 1000;
    // At 44100 this is 220 steps. The limit of half the tone keeps the two fades from overlapping
    // in a short one.
    const size_t fade = std::min<size_t>(count / 2, samplesPerSec / 200);  // 5 ms
    std::vector<uint8_t> samples;
    samples.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(i) / samplesPerSec;
        double value = square ? (std::sin(phase) >= 0.0 ? 1.0 : -1.0) : std::sin(phase);
        double envelope = 1.0;
        // The envelope is 0 at the first and the last step, so the tone starts and ends in silence
        // without a click. A fade of 0 skips both branches and avoids a division by zero.
        if (fade != 0 && i < fade)
            envelope = static_cast<double>(i) / fade;
        else if (fade != 0 && count - i <= fade)
            envelope = static_cast<double>(count - i - 1) / fade;
        value *= volume * envelope;
        // Clamping before the conversion makes a volume above 1 clip at full scale instead of
        // wrapping round.
        const auto sample = static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
        AppendBytes(samples, sample);
    }
    return samples;
}
