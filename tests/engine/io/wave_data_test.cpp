// The wave readers against files made by sox, and against damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/io/wave_data.h"
#include "tests/engine/io/external_tool.h"
#include "tests/engine/io/io_test_files.h"
#include "tools/datakit/format/sound_writer.h"

namespace {

class Waves : public IoTest {
protected:
    void SetUp() override {
        IoTest::SetUp();
        UsePackagedData = false;
        sox_ = FindTool({"/usr/bin/sox"});
        if (sox_.empty())
            GTEST_SKIP() << "sox is not installed";
    }
    std::vector<uint8_t> ReadBytes(const std::string& name) const {
        std::ifstream file(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::string sox_;
};

}  // namespace

TEST_F(Waves, FilesFromSoxReadAsTheirSamples) {
    struct Case {
        int channels;
        int rate;
        int bits;
    };
    for (const Case& c : {Case{1, 22050, 16}, Case{2, 11025, 8}, Case{2, 44100, 16}}) {
        SCOPED_TRACE(::testing::Message() << c.channels << " ch " << c.rate << " Hz " << c.bits << " bits");
        const std::string settings =
            " -r " + std::to_string(c.rate) + " -c " + std::to_string(c.channels) + " -b " + std::to_string(c.bits);
        ASSERT_TRUE(RunTool(sox_ + " -n" + settings + " " + Path("tone.wav") + " synth 0.05 sine 440"));
        // The same samples without any header, for comparison.
        ASSERT_TRUE(RunTool(sox_ + " " + Path("tone.wav") + " -t raw " + Path("tone.raw")));
        WaveData sound;
        ASSERT_TRUE(ReadWaveFile(sound, Path("tone.wav")));
        EXPECT_EQ(sound.format.formatTag, 1);
        EXPECT_EQ(sound.format.channels, c.channels);
        EXPECT_EQ(sound.format.samplesPerSec, uint32_t(c.rate));
        EXPECT_EQ(sound.format.bitsPerSample, c.bits);
        EXPECT_EQ(sound.format.blockAlign, c.channels * c.bits / 8);
        EXPECT_EQ(sound.data, ReadBytes("tone.raw"));
    }
}

// sox writes 24-bit samples with a "fact" chunk between the format and the data: the chunks are
// not in the order the reader takes, and the file is refused.
TEST_F(Waves, AChunkBetweenTheFormatAndTheDataIsRefused) {
    ASSERT_TRUE(RunTool(sox_ + " -n -r 8000 -c 1 -b 24 " + Path("deep.wav") + " synth 0.01 sine 300"));
    WaveData sound;
    EXPECT_FALSE(ReadWaveFile(sound, Path("deep.wav")));
    EXPECT_TRUE(sound.data.empty());
}

namespace {

// A valid wave file to damage: 16-bit mono, 8 samples.
std::vector<uint8_t> GoodWave() { return EncodeWave(MakePcmFormat(1, 8000, 16), std::vector<uint8_t>(16, 0x11)); }

// Inserts bytes at a position of a file.
std::vector<uint8_t> Inserted(std::vector<uint8_t> file, size_t at, std::vector<uint8_t> bytes) {
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin(), bytes.end());
    return file;
}

// Removes the byte at a position of a file.
std::vector<uint8_t> Erased(std::vector<uint8_t> file, size_t at) {
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(at));
    return file;
}

std::vector<uint8_t> WithU32(std::vector<uint8_t> file, size_t at, uint32_t value) {
    std::memcpy(&file[at], &value, 4);
    return file;
}

std::vector<uint8_t> WithU16(std::vector<uint8_t> file, size_t at, uint16_t value) {
    std::memcpy(&file[at], &value, 2);
    return file;
}

}  // namespace

TEST(WaveLayout, ChunksAndSizesAreChecked) {
    const std::vector<uint8_t> good = GoodWave();  // fmt chunk of 18 bytes at 12, data chunk at 38
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 4, 0, 0, 0, 'I', 'N', 'F', 'O'};
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        bool reads;
    };
    const Case cases[] = {
        {"the writer's own file", good, true},
        {"not RIFF", WithU32(good, 0, 0x46464952u + 1), false},
        {"a LIST chunk before data", Inserted(good, 38, list), false},
        {"format chunk of 20 bytes keeps 18", WithU32(Inserted(good, 38, {0, 0}), 16, 20), true},
        {"format chunk of 15 bytes: data not where it says", WithU32(good, 16, 15), false},
        // An odd chunk has no pad byte before the data: the data start right after its bytes.
        {"format chunk of 17 bytes, data right after it", WithU32(Erased(good, 37), 16, 17), true},
        {"format chunk of 17 bytes and a pad byte", WithU32(good, 16, 17), false},
        {"format chunk of 19 bytes keeps 18, data right after it", WithU32(Inserted(good, 38, {0}), 16, 19), true},
        {"data size 0", WithU32(good, 42, 0), false},
        {"data size past the end", WithU32(good, 42, 17), false},
        {"not PCM: taken as it stands", WithU16(good, 20, 3), true},
        {"24-bit: taken as it stands", WithU16(good, 34, 24), true},
        {"block size wrong: taken as it stands", WithU16(good, 32, 4), true},
        {"truncated header", std::vector<uint8_t>(good.begin(), good.begin() + 30), false},
    };
    for (const Case& c : cases) {
        WaveData sound;
        EXPECT_EQ(ParseWave(c.file.data(), c.file.size(), sound), c.reads) << c.what;
    }

    // A 16-byte format chunk (what sox writes for plain PCM) reads with no extra size.
    std::vector<uint8_t> short16(good.begin(), good.begin() + 36);
    short16 = WithU32(short16, 16, 16);
    const std::vector<uint8_t> tail = {'d', 'a', 't', 'a', 2, 0, 0, 0, 7, 7};
    short16.insert(short16.end(), tail.begin(), tail.end());
    WaveData sound;
    ASSERT_TRUE(ParseWave(short16.data(), short16.size(), sound));
    EXPECT_EQ(sound.format.extraSize, 0);
    EXPECT_EQ(sound.DataSize(), 2u);
}

TEST(WaveLayout, ConvertedSoundsAreReadAsTheyStandWithinTheirLength) {
    const std::vector<uint8_t> good = EncodeConvertedSound(MakePcmFormat(2, 22050, 8), std::vector<uint8_t>(6, 1));
    WaveData sound;
    EXPECT_TRUE(ParseConvertedSound(good.data(), good.size(), sound));
    EXPECT_EQ(sound.DataSize(), 6u);

    // A data size of 0 loads, as a sound without samples; another format tag as it stands.
    WaveData empty;
    empty.data.assign(4, 9);
    const std::vector<uint8_t> noSamples = WithU32(std::vector<uint8_t>(good.begin(), good.begin() + 22), 18, 0);
    ASSERT_TRUE(ParseConvertedSound(noSamples.data(), noSamples.size(), empty));
    EXPECT_EQ(empty.DataSize(), 0u);
    EXPECT_EQ(empty.format.channels, 2);
    WaveData other;
    ASSERT_TRUE(ParseConvertedSound(WithU16(good, 0, 2).data(), good.size(), other));
    EXPECT_EQ(other.format.formatTag, 2);

    for (const auto& bad : {WithU32(good, 18, 7), std::vector<uint8_t>(good.begin(), good.begin() + 20)}) {
        WaveData untouched;
        EXPECT_FALSE(ParseConvertedSound(bad.data(), bad.size(), untouched));
        EXPECT_TRUE(untouched.data.empty());
    }
}
