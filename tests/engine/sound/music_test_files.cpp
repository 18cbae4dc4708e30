/*
 * Makes the Ogg files for the music tests with command-line tools and returns each with its
 * decoded samples. The samples come from decoding the Ogg file, not from the synthesised wave, so
 * the loss of the encoding does not count as a difference.
 */
#include "music_test_files.h"
#include "support/build_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace music_test {

namespace {

std::string Folder() {
    const std::string folder = test_paths::BinaryDir() + "/test-music";
    std::filesystem::create_directories(folder);
    return folder;
}

void Run(const std::string& command) {
    const int status = std::system(command.c_str());
    // ASSERT_EQ needs a void function and returns only from this one, so MakeOgg goes on after a
    // failed command.
    ASSERT_EQ(status, 0) << command << " (sox and vorbis-tools are in scripts/packages.txt)";
}

}  // namespace

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

Encoded MakeOgg(const std::string& name, uint32_t rate, uint16_t channels, double seconds, const std::string& synth) {
    const std::string base = Folder() + "/" + name;
    // The name alone decides whether files are reused, so changed settings need a new name or an
    // emptied folder.
    if (!std::filesystem::exists(base + ".raw")) {
        // Tests run in parallel: make the files under a private name and rename them into place.
        const std::string tmp = base + "." + std::to_string(getpid());
        char length[32];
        std::snprintf(length, sizeof length, "%.6f", seconds);
        Run("sox -q -D -n -r " + std::to_string(rate) + " -c " + std::to_string(channels) + " -b 16 " + tmp +
            ".wav synth " + length + " " + synth);
        Run("oggenc -Q -q 4 -o " + tmp + ".ogg " + tmp + ".wav");
        Run("oggdec -Q -R -b 16 -e 0 -s 1 -o " + tmp + ".raw " + tmp + ".ogg");
        std::filesystem::remove(tmp + ".wav");
        std::filesystem::rename(tmp + ".ogg", base + ".ogg");
        // The .raw file moves last because its presence means that both are ready.
        std::filesystem::rename(tmp + ".raw", base + ".raw");
    }
    Encoded encoded;
    encoded.ogg = ReadFileBytes(base + ".ogg");
    const auto raw = ReadFileBytes(base + ".raw");
    // Two bytes make one sample, low byte first, with the channels interleaved; the bytes 0xFF
    // 0xFF become -1.
    encoded.pcm.resize(raw.size() / 2);
    for (size_t i = 0; i < encoded.pcm.size(); ++i)
        encoded.pcm[i] = static_cast<int16_t>(raw[2 * i] | raw[2 * i + 1] << 8);
    encoded.rate = rate;
    encoded.channels = channels;
    return encoded;
}

}  // namespace music_test
