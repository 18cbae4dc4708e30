#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Music files for the tests, made by the standard tools as outside truth: sox writes the wave,
// oggenc encodes it, oggdec decodes it back. Files are cached in the build folder.
namespace music_test {

struct Encoded {
    std::vector<uint8_t> ogg;
    std::vector<int16_t> pcm;  // oggdec's decoding, interleaved
    uint32_t rate = 0;
    uint16_t channels = 0;
    uint64_t Frames() const { return channels ? pcm.size() / channels : 0; }
};

// `synth` is what follows "synth <seconds>" on sox's command line (e.g. "sine 200-2000").
Encoded MakeOgg(const std::string& name, uint32_t rate, uint16_t channels, double seconds, const std::string& synth);

std::vector<uint8_t> ReadFileBytes(const std::string& path);

}  // namespace music_test
