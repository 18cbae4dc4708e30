/*
 * Plays known samples through the audio device and checks the mixed output frame by frame. A
 * loopback device mixes only when Render asks for frames, so time in these tests is the number of
 * frames rendered and no clock is involved. Ramp gives each source frame its own value and FrameOf
 * turns output back into that value, which shows order, gaps and position. Including
 * null_audio_driver.h sets the driver variable before main, unless the environment already has
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/null_audio_driver.h"

using namespace platform::audio;

namespace {

// Device and samples share this rate, so nothing is resampled and one source frame gives one
// output frame. The exact comparisons below depend on it.
constexpr uint32_t kRate = 48000;
const PcmFormat kStereo16{2, kRate, 16};

// Stereo 16-bit frames whose left sample counts up from `first` and right sample is its negative,
// so every rendered frame says which source frame it came from.
std::vector<int16_t> Ramp(int first, int frames) {
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<int16_t>(first + i));
        samples.push_back(static_cast<int16_t>(-(first + i)));
    }
    return samples;
}

std::vector<float> Render(LoopbackDevice& device, uint32_t frames) {
    // Channels are interleaved, so left samples are at even indices. The cast before the product
    // keeps it from wrapping at 32 bits.
    std::vector<float> out(static_cast<size_t>(frames) * device.Channels());
    device.Render(out.data(), frames);
    return out;
}

// The source frame a rendered left sample stands for (gain 1).
int FrameOf(float left) {
    // Full scale is 32768: sample 1000 comes out as about 0.0305 and returns to 1000. Rounding
    // absorbs small float errors that truncation would turn into the frame before.
    return static_cast<int>(std::lround(left * 32768.0f));
}

// Opens a fresh device for each test and closes it with the fixture, which matters because a
// second device cannot open while one exists. A failed assertion in SetUp keeps the test body from
// running, so the bodies use device_ without a check.
class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        device_ = OpenLoopbackAudioDevice(kRate, 2);
        // The loopback device comes with OpenAL Soft (libopenal1); without it nothing here can
        // listen to the mix.
        ASSERT_NE(device_, nullptr) << "OpenAL Soft has no ALC_SOFT_loopback device";
    }
    std::unique_ptr<LoopbackDevice> device_;
};

}  // namespace

// The gain is 10^(millibels / 2000): -600 gives 10^-0.3 = 0.501187. From -10000 down it is exactly
// 0, and above 0 it stays at 1. The tolerance is relative, so for an expected 0 it is 0 as well.
TEST(MillibelsToGain, FollowsTwentiethsOfTheDecibelScale) {
    struct Case {
        int32_t millibels;
        float gain;
    } cases[] = {{0, 1.0f},      {-600, 0.501187f}, {-1000, 0.316228f}, {-2000, 0.1f}, {-9999, 1.00115e-5f},
                 {-10000, 0.0f}, {-20000, 0.0f},    {100, 1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(MillibelsToGain(c.millibels), c.gain, c.gain * 1e-4f) << c.millibels;
}

TEST_F(LoopbackTest, SoundBufferPlaysItsSamplesOnceAtItsVolume) {
    auto sound = device_->CreateSoundBuffer();
    ASSERT_NE(sound, nullptr);
    const auto samples = Ramp(1000, 480);
    ASSERT_TRUE(sound->SetData(kStereo16, samples.data(), samples.size() * 2));
    EXPECT_EQ(sound->Size(), samples.size() * 2);
    sound->Play(false);
    EXPECT_TRUE(sound->IsPlaying());
    // Twice the sound's length is rendered, so the second half shows that it neither loops nor
    // leaves a tail.
    auto out = Render(*device_, 960);
    for (int i = 0; i < 480; ++i) {
        ASSERT_EQ(FrameOf(out[2 * i]), 1000 + i) << "frame " << i;
        ASSERT_EQ(FrameOf(out[2 * i + 1]), -(1000 + i)) << "frame " << i;
    }
    for (int i = 480; i < 960; ++i)
        ASSERT_EQ(out[2 * i], 0.0f) << "silence after the end, frame " << i;
    EXPECT_FALSE(sound->IsPlaying());

    // -2000 hundredths of a decibel: a tenth of the amplitude.
    sound->SetVolume(-2000);
    EXPECT_EQ(sound->Volume(), -2000);
    sound->Rewind();
    sound->Play(false);
    Render(*device_, 64);  // the mixer may ramp a fresh gain in over its first samples
    out = Render(*device_, 64);
    // The 64 frames thrown away move the sound on, so the first sample here is 1064, and a tenth
    // of that is 106.4.
    EXPECT_NEAR(out[0] * 32768.0f, (1000 + 64) * 0.1f, 0.5f);
}

TEST_F(LoopbackTest, SoundBufferRefusesWhatItCannotPlay) {
    auto sound = device_->CreateSoundBuffer();
    ASSERT_NE(sound, nullptr);
    // Four stereo frames are 16 bytes, so the two bad formats fail for their channel count and
    // sample size, not for a lack of data. The 3 bytes are less than the 4 of one frame.
    const auto samples = Ramp(0, 4);
    EXPECT_FALSE(sound->SetData(PcmFormat{3, kRate, 16}, samples.data(), 16));
    EXPECT_FALSE(sound->SetData(PcmFormat{2, kRate, 24}, samples.data(), 16));
    EXPECT_FALSE(sound->SetData(kStereo16, samples.data(), 0));
    EXPECT_FALSE(sound->SetData(kStereo16, samples.data(), 3)) << "less than one frame";
    EXPECT_EQ(sound->Size(), 0u);
    sound->Play(false);
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(LoopbackTest, StreamPlaysItsQueueInOrderAndReportsItsPosition) {
    auto stream = device_->CreateStreamBuffer(kStereo16);
    ASSERT_NE(stream, nullptr);
    for (int chunk = 0; chunk < 3; ++chunk) {
        const auto samples = Ramp(chunk * 100, 100);
        ASSERT_TRUE(stream->Queue(samples.data(), samples.size() * 2));
    }
    EXPECT_EQ(stream->GetState(), StreamBuffer::State::Initial);
    stream->Play();
    auto out = Render(*device_, 150);
    for (int i = 0; i < 150; ++i)
        ASSERT_EQ(FrameOf(out[2 * i]), i);
    // The position counts from the start of the oldest chunk still queued, finished chunks
    // included. Reclaiming the first chunk of 100 therefore takes it from 150 to 50 although
    // nothing was played in between.
    EXPECT_EQ(stream->FramesPlayedInQueue(), 150u);
    EXPECT_EQ(stream->ReclaimPlayed(), 1u);
    EXPECT_EQ(stream->QueuedChunks(), 2u);
    EXPECT_EQ(stream->FramesPlayedInQueue(), 50u);

    // Paused, the mix is silent and the position stays.
    stream->Pause();
    out = Render(*device_, 50);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(stream->FramesPlayedInQueue(), 50u);
    stream->Play();
    out = Render(*device_, 50);
    EXPECT_EQ(FrameOf(out[0]), 150);

    // Running dry stops the stream; a new chunk and Play go on.
    out = Render(*device_, 200);
    EXPECT_EQ(FrameOf(out[2 * 99]), 299);
    EXPECT_EQ(out[2 * 100], 0.0f);
    EXPECT_EQ(stream->GetState(), StreamBuffer::State::Stopped);
    EXPECT_EQ(stream->ReclaimPlayed(), 2u);
    const auto more = Ramp(500, 10);
    ASSERT_TRUE(stream->Queue(more.data(), more.size() * 2));
    stream->Play();
    out = Render(*device_, 10);
    EXPECT_EQ(FrameOf(out[0]), 500);

    // Stop also empties the queue, unlike Pause, so there is nothing to reclaim afterwards.
    stream->Stop();
    EXPECT_EQ(stream->QueuedChunks(), 0u);
    out = Render(*device_, 10);
    EXPECT_EQ(out[0], 0.0f);
}

TEST_F(LoopbackTest, BuffersOutlivingTheirDeviceDoNothing) {
    auto sound = device_->CreateSoundBuffer();
    auto stream = device_->CreateStreamBuffer(kStereo16);
    const auto samples = Ramp(0, 10);
    ASSERT_TRUE(sound->SetData(kStereo16, samples.data(), samples.size() * 2));
    // The device goes first while both buffers are still held. Their calls must then fail or do
    // nothing; the stream stays in the Initial state even after Play.
    device_.reset();
    EXPECT_FALSE(sound->SetData(kStereo16, samples.data(), samples.size() * 2));
    sound->Play(false);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(stream->Queue(samples.data(), samples.size() * 2));
    stream->Play();
    EXPECT_EQ(stream->GetState(), StreamBuffer::State::Initial);
}

TEST(AudioDevice, DefaultDeviceOpensAloneAndLoopbackWaitsForIt) {
    // The tests run with ALSOFT_DRIVERS=null: a device that plays to nowhere.
    auto device = OpenDefaultAudioDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_NE(device->CreateSoundBuffer(), nullptr);
    EXPECT_EQ(device->CreateStreamBuffer(PcmFormat{6, kRate, 16}), nullptr);
    EXPECT_EQ(OpenLoopbackAudioDevice(kRate, 2), nullptr) << "one device at a time";
    // The default device has to be released before a loopback device can open; the refusal above
    // does not prevent a later success.
    device.reset();
    EXPECT_NE(OpenLoopbackAudioDevice(kRate, 2), nullptr);
}
