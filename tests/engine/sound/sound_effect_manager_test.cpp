/*
 * Drives CSoundEffectManager on an OpenAL Soft loopback device, which mixes only when asked, so
 * the tests can read the exact samples that would be heard. The fixture gives the device to
 * SoundDevice, starts the manager on top of it, and takes both down in the opposite order. Effects
 * are mostly mono ramps whose sample values tell the playback position. The last test loads wave
 * files from disk instead and checks what is refused and what is logged.
 */
#include "engine/sound/sound_effect_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "engine/io/wave_data.h"
#include "engine/sound/sound_device.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/null_audio_driver.h"
#include "tools/datakit/format/sound_writer.h"

namespace {

// Used for both the device and the test sounds, so nothing is resampled and one source sample
// comes out as one rendered frame.
constexpr uint32_t kEffectMixRate = 48000;
const platform::audio::PcmFormat kMono16{1, kEffectMixRate, 16};

// Mono 16-bit samples counting up from 1, so the rendered sample says how far the sound got.
std::vector<int16_t> Counting(int frames) {
    // The ramp fits 16 bits only up to 32767 frames; beyond that its values would no longer count
    // up.
    std::vector<int16_t> samples(frames);
    for (int i = 0; i < frames; ++i)
        samples[i] = static_cast<int16_t>(i + 1);
    return samples;
}

class SoundEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = platform::audio::OpenLoopbackAudioDevice(kEffectMixRate, 1);
        ASSERT_NE(device, nullptr) << "OpenAL Soft has no ALC_SOFT_loopback device";
        // Taken before the move, which leaves the local pointer empty. SoundDevice owns the device
        // from then on, so this borrowed pointer is good only until SoundDevice::Release.
        loopback_ = device.get();
        ASSERT_TRUE(SoundDevice::InitWith(std::move(device)));
        manager_.Start();
    }
    void TearDown() override {
        // The effects have to go while their device still exists. One test calls Release itself,
        // so a second call must do no harm.
        manager_.Release();
        SoundDevice::Release();
    }
    ManagedHandle LoadCounting(int frames) {
        const auto samples = Counting(frames);
        return manager_.LoadEffectFromData(kMono16, samples.data(), static_cast<uint32_t>(samples.size() * 2));
    }
    std::vector<float> Render(uint32_t frames) {
        std::vector<float> out(frames);
        // Each call moves playback on by that many frames, so consecutive calls continue where the
        // last one stopped.
        loopback_->Render(out.data(), frames);
        return out;
    }
    // The handle must be live: the result of FindEffect is used without a null check.
    int32_t VolumeOf(ManagedHandle handle) { return manager_.FindEffect(handle)->Volume(); }

    platform::audio::LoopbackDevice* loopback_ = nullptr;
    CSoundEffectManager manager_;
};

}  // namespace

TEST_F(SoundEffectTest, EffectVolumeIsMasterTimesVolumeInHundredthsOfADecibel) {
    struct Case {
        float master, volume;
        // The scale is 1000 * log2(master * volume), so each halving costs 1000 and 0.5 x 0.5
        // gives -2000. A master of 2 counts as 1, otherwise 2 x 0.5 would give 0 and not -1000. A
        // product of 0.002 is already cut to the floor of -10000.
        int32_t millibels;
    } cases[] = {{1.0f, 1.0f, 0},     {0.5f, 0.5f, -2000}, {0.0f, 1.0f, -10000}, {1.0f, 0.002f, -10000},
                 {1.0f, 0.75f, -415}, {2.0f, 0.5f, -1000}, {-1.0f, 1.0f, -10000}};
    const ManagedHandle effect = LoadCounting(100);
    ASSERT_NE(effect, 0u);
    for (const Case& c : cases) {
        // The master has to be set first: it is multiplied in when the effect's volume is set and
        // does not reach back to effects already loaded.
        manager_.SetMasterVolume(c.master);
        manager_.SetEffectVolume(effect, c.volume);
        EXPECT_EQ(VolumeOf(effect), c.millibels) << c.master << " x " << c.volume;
    }
}

TEST_F(SoundEffectTest, NewEffectsStartAtTheMasterVolumeAndLoadedOnesKeepTheirs) {
    const ManagedHandle before = LoadCounting(100);
    EXPECT_EQ(VolumeOf(before), 0);
    manager_.SetMasterVolume(0.5f);
    const ManagedHandle after = LoadCounting(100);
    EXPECT_EQ(VolumeOf(after), -1000);
    EXPECT_EQ(VolumeOf(before), 0);
    // Below the 0.002 cut, so a new effect starts at the silent floor.
    manager_.SetMasterVolume(0.001f);
    EXPECT_EQ(VolumeOf(LoadCounting(100)), -10000);
}

TEST_F(SoundEffectTest, PlayingAgainRestartsFromTheBeginning) {
    const ManagedHandle effect = LoadCounting(2000);
    const ManagedHandle other = LoadCounting(2000);
    manager_.PlayEffect(effect);
    auto out = Render(500);
    // Multiplying by 32768 undoes the conversion from 16-bit to float. The 500th rendered frame
    // holds the ramp value 500.
    EXPECT_EQ(std::lround(out[499] * 32768), 500);
    manager_.PlayEffect(effect);  // while it plays
    out = Render(10);
    // Had a second copy been mixed over the first, this frame would hold 1 + 501 = 502.
    EXPECT_EQ(std::lround(out[0] * 32768), 1) << "restarted, not overlapping itself";
    manager_.PlayEffect(other);  // two different effects sound together
    out = Render(10);
    // The first effect has played 10 frames since its restart and stands at 11, while the other
    // begins at 1; the mixer adds them.
    EXPECT_EQ(std::lround(out[0] * 32768), 11 + 1);
    // More frames than either effect has left, so both run out.
    Render(3000);
    EXPECT_FALSE(manager_.FindEffect(effect)->IsPlaying()) << "played once, not looping";
}

TEST_F(SoundEffectTest, HandlesOfFreedOrMissingEffectsDoNothing) {
    const ManagedHandle effect = LoadCounting(100);
    EXPECT_TRUE(manager_.FreeEffect(effect));
    EXPECT_FALSE(manager_.FreeEffect(effect)) << "freed twice";
    EXPECT_FALSE(manager_.FreeEffect(0));
    manager_.PlayEffect(effect);
    manager_.PlayEffect(0);
    manager_.SetEffectVolume(effect, 0.5f);
    // The ramp starts at 1, so even the first frame would be non-zero if anything had played.
    EXPECT_EQ(Render(10)[0], 0.0f);
}

TEST_F(SoundEffectTest, EmptyOrUnplayableSoundsAreRefused) {
    const auto samples = Counting(10);
    EXPECT_EQ(manager_.LoadEffectFromData(kMono16, samples.data(), 0), 0u);
    EXPECT_EQ(manager_.LoadEffectFromData(kMono16, samples.data(), 1), 0u) << "less than one frame";
    // 18 bytes are three whole 6-byte frames here, so the refusal is due to the three channels and
    // not to the length.
    EXPECT_EQ(manager_.LoadEffectFromData({3, kEffectMixRate, 16}, samples.data(), 18), 0u);
    EXPECT_EQ(manager_.LoadEffectFromData({1, kEffectMixRate, 12}, samples.data(), 18), 0u);
    EXPECT_EQ(manager_.LoadEffectFromData({1, 0, 16}, samples.data(), 18), 0u);
    EXPECT_EQ(manager_.LoadEffectFromData(kMono16, nullptr, 18), 0u);
}

TEST_F(SoundEffectTest, ReleaseFreesEveryEffectBeforeTheDeviceGoes) {
    const ManagedHandle effect = LoadCounting(100);
    manager_.PlayEffect(effect);
    manager_.Release();
    // The handle went stale with the release, so an owner that still holds it finds nothing.
    EXPECT_EQ(manager_.FindEffect(effect), nullptr);
    EXPECT_FALSE(manager_.FreeEffect(effect)) << "its owner's later free is harmless";
}

TEST(SoundEffectWithoutDevice, LoadsNothingAndPlaysNothing) {
    // A plain TEST without the fixture: no SoundDevice has been set up and the manager has not
    // been started, yet both calls must return quietly.
    CSoundEffectManager manager;
    const auto samples = Counting(10);
    EXPECT_EQ(manager.LoadEffectFromData(kMono16, samples.data(), 20), 0u);
    manager.PlayEffect(0);
}

TEST_F(SoundEffectTest, LoadsWaveFilesAndRefusesEmptyOnes) {
    PackageRegistry::Instance().Clear();
    UsePackagedData = false;  // the source forms, from the disk
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::string folder = ::testing::TempDir() + "skyvault_se_" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    // sox writes the wave: an outside truth for the reader and the buffer.
    const std::string tone = folder + "/tone.wav";
    // -D turns off dithering, so sox adds no noise to the samples. 0.1 s at 22050 Hz makes 2205
    // samples of two bytes, the size expected below.
    ASSERT_EQ(std::system(("sox -q -D -n -r 22050 -c 1 -b 16 " + tone + " synth 0.1 sine 440").c_str()), 0);
    const ManagedHandle effect = manager_.LoadEffect(tone);
    ASSERT_NE(effect, 0u);
    EXPECT_EQ(manager_.FindEffect(effect)->Size(), 2205u * 2);
    EXPECT_EQ(manager_.FindEffect(effect)->Format().sampleRate, 22050u);

    // A "data" chunk of size 0 is refused and only logged, never shown in a box.
    const std::string empty = folder + "/empty.wav";
    // Trimming to zero length leaves a valid header with no samples.
    ASSERT_EQ(std::system(("sox -q -D -n -r 22050 -c 1 -b 16 " + empty + " trim 0 0").c_str()), 0);
    EXPECT_EQ(manager_.LoadEffect(empty), 0u);
    EXPECT_EQ(manager_.LoadEffect(folder + "/missing.wav"), 0u);

    // A wave whose samples the device cannot play (24 bits) reads, and is refused here, by name.
    const std::string deep = folder + "/deep.wav";
    {
        // 30 bytes are ten whole 3-byte frames, so only the sample width can be the reason for the
        // refusal.
        const std::vector<uint8_t> bytes = EncodeWave(MakePcmFormat(1, 22050, 24), std::vector<uint8_t>(30, 0x40));
        // The stream is a temporary, closed and flushed at the end of this statement, before the
        // file is read back.
        std::ofstream(deep, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<std::streamsize>(bytes.size()));
    }
    WaveData read;
    // Shows that the file itself reads well, so the refusal below comes from the effect loader.
    ASSERT_TRUE(ReadWaveFile(read, deep));
    testing::internal::CaptureStderr();
    EXPECT_EQ(manager_.LoadEffect(deep), 0u);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("deep.wav\" cannot be loaded: its "), std::string::npos);

    // A damaged sound is logged once, with its name and the reason; a missing one is no news (the
    // slots are looked for by number).
    const std::string damaged = folder + "/damaged.wav";
    std::filesystem::copy_file(tone, damaged);
    // 30 bytes keep the RIFF header but end inside the format chunk.
    std::filesystem::resize_file(damaged, 30);
    testing::internal::CaptureStderr();
    EXPECT_EQ(manager_.LoadEffect(damaged), 0u);
    EXPECT_EQ(manager_.LoadEffect(damaged), 0u);
    EXPECT_EQ(manager_.LoadEffect(folder + "/missing.wav"), 0u);
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string line = "\"" + damaged + "\" cannot be loaded: it is damaged";
    const size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    // The search resumes behind the first message, so any further mention of the file, from the
    // second load too, fails the test.
    EXPECT_EQ(log.find("damaged.wav", first + line.size()), std::string::npos) << "logged once: " << log;
    EXPECT_EQ(log.find("missing.wav"), std::string::npos) << log;
    std::filesystem::remove_all(folder);
    // The flag is global; later tests in this process expect it to be on.
    UsePackagedData = true;
}
