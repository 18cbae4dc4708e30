/*
 * Checks the music manager by comparing the sound it produces, sample by sample, with a decoded
 * reference. The fixture serves Ogg and loop point files from memory, collects the rendered output
 * in one growing buffer and compares stretches of it with the reference. As rendering and the
 * manager's clock advance together, a frame index in that buffer also tells the time since set-up.
 * A fade or start requested between two steps is therefore checked at the exact block where it
 * must be heard. The last test instead runs the manager on its own threads in real time and looks
 * only at when tracks are freed.
 */
#include "engine/sound/bgm_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <thread>
#include <vector>

#include "engine/sound/loop_point_file.h"
#include "engine/sound/sound_device.h"
#include "engine/sound/volume.h"
#include "music_test_files.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/null_audio_driver.h"

namespace {

constexpr uint32_t kRate = 48000;
constexpr uint32_t kPassMs = CBgmManager::kStreamPeriodMs;
// With a 16 ms period this is 48000 * 16 / 1000 = 768 frames. It has to be even, because Step
// renders it in two halves of 384.
constexpr uint32_t kBlock = kRate * kPassMs / 1000;  // frames heard between two passes

// The pitch keeps changing, so sound taken from a wrong position does not match the reference. The
// local static encodes the piece on the first call and keeps the returned reference valid for the
// tests that follow.
const music_test::Encoded& Sweep() {
    static const auto encoded = music_test::MakeOgg("bgm_sweep", kRate, 2, 3.0, "sine 100-4000 vol 0.5");
    return encoded;
}
// The same piece at a quarter of full scale: a second version on the same time line.
const music_test::Encoded& QuietSweep() {
    // Half the amplitude of Sweep at the same frames, so a comparison shows which of the two
    // tracks is sounding as well as its position.
    static const auto encoded = music_test::MakeOgg("bgm_sweep_quiet", kRate, 2, 3.0, "sine 100-4000 vol 0.25");
    return encoded;
}
const music_test::Encoded& ShortTrack() {
    static const auto encoded = music_test::MakeOgg("bgm_short", kRate, 2, 1.3, "sine 300-900 vol 0.5");
    return encoded;
}

// Listens to the music service through a loopback device, with its clock and its stream thread
// stepped by hand: each Step renders 16 ms of sound, then lets 16 ms pass and refills.
class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = platform::audio::OpenLoopbackAudioDevice(kRate, 2);
        ASSERT_NE(device, nullptr) << "OpenAL Soft has no ALC_SOFT_loopback device";
        // The pointer is taken before the device moves into SoundDevice, which owns it from then
        // on; the fixture only borrows it for rendering.
        loopback_ = device.get();
        ASSERT_TRUE(SoundDevice::InitWith(std::move(device)));
        files_["data/bgm/loop.ogg"] = Sweep().ogg;
        // The second argument is a length, not an end: 48000 + 48000 puts the loop end at frame
        // 96000.
        files_["data/bgm/loop.sfl"] = WriteLoopPointFile(kRate, kRate);  // 1 s to 2 s
        files_["data/bgm/quiet.ogg"] = QuietSweep().ogg;
        files_["data/bgm/quiet.sfl"] = WriteLoopPointFile(kRate, kRate);
        // No .sfl entry goes with this one, which makes it the track without loop points.
        files_["data/bgm/once.ogg"] = ShortTrack().ogg;
        // Time passes for the manager only when Step moves now_, so delays and fades do not depend
        // on how fast the test runs.
        manager_.SetClock([this] { return now_; });
        manager_.SetFileOpener([this](const std::string& name) -> std::unique_ptr<IMusicSource> {
            auto found = files_.find(name);
            return found == files_.end() ? nullptr : std::make_unique<CMemoryMusicSource>(found->second);
        });
        // In manual mode the tests call StreamPass and LoaderPass themselves. The clock and the
        // file opener are installed before this.
        manager_.Start(CBgmManager::ThreadMode::Manual);
    }
    // The manager stops first, while the device its tracks play on still exists.
    void TearDown() override {
        manager_.Stop();
        SoundDevice::Release();
    }

    // The mixer ramps a changed gain in over the first mix after the change, so each pass is
    // rendered in two halves: the second half holds the gain the pass set.
    void Step(int passes = 1) {
        for (int i = 0; i < passes; ++i) {
            for (int half = 0; half < 2; ++half) {
                // heard_ holds interleaved stereo floats, so half a pass of 384 frames takes 768
                // floats, which equals kBlock. The write position is computed again from data()
                // because resize may move the buffer.
                const size_t at = heard_.size();
                heard_.resize(at + kBlock);
                loopback_->Render(heard_.data() + at, kBlock / 2);
            }
            // The clock moves before the pass, so the n-th pass after a call sees the call time
            // plus n * 16 ms. What that pass sets is heard from n * 768 frames after the call.
            now_ += kPassMs;
            manager_.StreamPass();
        }
    }
    uint64_t HeardFrames() const { return heard_.size() / 2; }

    ManagedHandle LoadNow(const std::string& name) {
        const ManagedHandle handle = manager_.Allocate();
        // With false the file is opened within the call, so the track can be played straight away;
        // with true it waits for LoaderPass.
        manager_.Load(handle, name, false, 1.0f);
        return handle;
    }

    // The heard frames [from, from + count) are the reference frames starting at `refFrame`
    // (scaled by `gain`); reports the first frame that differs.
    ::testing::AssertionResult HeardMatches(uint64_t from, const std::vector<int16_t>& ref, uint64_t refFrame,
                                            uint64_t count, float gain = 1.0f) const {
        for (uint64_t i = 0; i < count; ++i) {
            for (int c = 0; c < 2; ++c) {
                const float heard = heard_[2 * (from + i) + c];
                const float expected = ref[2 * (refFrame + i) + c] / 32768.0f * gain;
                // The tolerance is about 6.5 steps of a 16-bit sample, room for mixer rounding.
                // The caller keeps refFrame + count within the reference, as no bounds are checked
                // here.
                if (std::fabs(heard - expected) > 2e-4f)
                    return ::testing::AssertionFailure()
                           << "heard frame " << from + i << " is " << heard * 32768 << ", expected reference frame "
                           << refFrame + i << " = " << expected * 32768;
            }
        }
        return ::testing::AssertionSuccess();
    }
    // The same for a piece looping from 1 s to 2 s: heard frame `from` is the piece's looped time
    // line at `timeline`.
    ::testing::AssertionResult HeardFollowsLoop(uint64_t from, const std::vector<int16_t>& ref, uint64_t timeline,
                                                uint64_t count) const {
        for (uint64_t i = 0; i < count;) {
            const uint64_t t = timeline + i;
            // Before 2 s the time line is the piece itself; after that it wraps into the second
            // from 1 s to 2 s. Time line frame 120000 (2.5 s) gives 48000 + 24000 % 48000 = 72000.
            const uint64_t frame = t < 2 * kRate ? t : kRate + (t - 2 * kRate) % kRate;
            // Each run stops at the loop end so that HeardMatches can compare it as one unbroken
            // stretch. From frame 72000 that is at most 24000 frames, and frame stays below 96000,
            // so a run is never empty and the loop moves on.
            const uint64_t run = std::min<uint64_t>(count - i, 2 * kRate - frame);
            auto result = HeardMatches(from + i, ref, frame, run);
            if (!result)
                return result;
            i += run;
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Silent(uint64_t from, uint64_t count) const {
        for (uint64_t i = 2 * from; i < 2 * (from + count); ++i) {
            // The comparison with zero is exact, so even the faint rest of a gain ramp counts as
            // sound.
            if (heard_[i] != 0.0f)
                return ::testing::AssertionFailure() << "sound at frame " << i / 2;
        }
        return ::testing::AssertionSuccess();
    }
    // The gain of the second half of the pass that starts at `frame`, against the reference.
    double GainOfPass(uint64_t frame, const std::vector<int16_t>& ref, uint64_t refFrame) const {
        double dot = 0, power = 0;
        for (uint64_t i = kBlock / 2; i < kBlock; ++i) {
            for (int c = 0; c < 2; ++c) {
                const double r = ref[2 * (refFrame + i) + c] / 32768.0;
                dot += heard_[2 * (frame + i) + c] * r;
                power += r * r;
            }
        }
        // This is the least-squares fit of the heard sound to the reference: if heard is g * r for
        // each sample, the sums reduce to g. A silent reference gives 0 instead of a division by
        // zero.
        return power > 0 ? dot / power : 0;
    }
    int32_t BufferVolume(ManagedHandle handle) {
        // The lock is held while the track pointer is in use. The result 1 stands for a stale
        // handle and cannot be mistaken for the volumes the tests expect, which run from 0 down to
        // -10000.
        CScopedLock guard(manager_.Lock());
        BgmBuffer* track = manager_.FindTrack(handle);
        return track ? track->BufferVolume() : 1;
    }

    platform::audio::LoopbackDevice* loopback_ = nullptr;
    std::map<std::string, std::vector<uint8_t>> files_;
    uint64_t now_ = 100000;
    // Everything rendered since SetUp, never cleared; the frame positions in the tests count from
    // its start.
    std::vector<float> heard_;
    // Declared last and so destroyed first, before the files_ and now_ that its clock and file
    // opener read through this.
    CBgmManager manager_;
};

}  // namespace

TEST_F(MusicTest, AfterTheLoopEndTheSoundGoesOnFromTheLoopStart) {
    const ManagedHandle track = LoadNow("data/bgm/loop.ogg");
    manager_.Play(track, 0);
    Step(300);  // 4.8 s: past the loop end three times
    const auto& ref = Sweep().pcm;
    EXPECT_TRUE(HeardMatches(0, ref, 0, 2 * kRate)) << "first pass up to the loop end";
    EXPECT_TRUE(HeardMatches(2 * kRate, ref, kRate, kRate)) << "second pass from the loop start";
    // The 300 passes give 230400 frames. The wrapped time line ends at 48000 + 134400 % 48000 =
    // 86400, which is 1.8 s into the piece.
    EXPECT_TRUE(HeardFollowsLoop(0, ref, 0, HeardFrames()));
    EXPECT_TRUE(manager_.IsPlaying(track)) << "a looping track never ends by itself";
}

TEST_F(MusicTest, TrackWithoutLoopPointsIsHeardToItsLastSampleAndThenFreed) {
    const ManagedHandle track = LoadNow("data/bgm/once.ogg");
    manager_.Play(track, 0);
    Step(120);  // 1.92 s
    const auto& ref = ShortTrack().pcm;
    const uint64_t frames = ShortTrack().Frames();
    // 62400 frames are 81.25 blocks, so the track ends inside a block and the silence has to begin
    // there, not at the next pass.
    ASSERT_EQ(frames, 62400u);
    EXPECT_TRUE(HeardMatches(0, ref, 0, frames)) << "the last chunk is heard too";
    EXPECT_TRUE(Silent(frames, HeardFrames() - frames));
    EXPECT_FALSE(manager_.IsPlaying(track));
    EXPECT_NE(manager_.FindTrack(track), nullptr) << "freed by the loader, not the stream thread";
    // Playing out only marks the end; the track stays listed until this pass frees it, and from
    // then on its handle finds nothing.
    manager_.LoaderPass();
    EXPECT_EQ(manager_.FindTrack(track), nullptr) << "its handle is stale";
    manager_.Play(track, 0);  // does nothing
}

TEST_F(MusicTest, FadeOutFallsLinearlyFromItsDelayAndFreesTheTrack) {
    const ManagedHandle track = LoadNow("data/bgm/loop.ogg");
    manager_.Play(track, 0);
    Step(10);
    const uint64_t called = now_;
    const uint64_t callFrame = HeardFrames();
    manager_.FadeOut(track, 1000, 500, true);
    Step(110);
    const auto& ref = Sweep().pcm;
    // The count starts at 1 because the block right after the call is rendered before any pass has
    // seen the fade. It ends at 109, the last pass whose block has been rendered.
    for (int pass = 1; pass < 110; ++pass) {
        // The volume set by the pass at `t` is heard in the 16 ms after it.
        const uint64_t t = called + static_cast<uint64_t>(pass) * kPassMs;
        const uint64_t frame = callFrame + static_cast<uint64_t>(pass) * kBlock;
        // The delay of 500 ms and the fade of 1000 ms end at 1500 ms. Pass 93 at 1488 ms is still
        // faintly heard, and pass 94 at 1504 ms is the first silent one.
        if (t >= called + 1500) {
            EXPECT_TRUE(Silent(frame, kBlock)) << "after the fade, pass " << pass;
            continue;
        }
        // Pass 63 lies at 1008 ms, 508 ms into the fade, so its volume is 1 - 0.508 = 0.492.
        const double volume = t <= called + 500 ? 1.0 : 1.0 - static_cast<double>(t - called - 500) / 1000.0;
        // The fade is linear in volume, not in the heard gain, which goes through millibels:
        // volume 0.5 is -1000 millibels, a gain of about 0.316.
        const double expected = platform::audio::MillibelsToGain(BufferVolumeOf(static_cast<float>(volume)));
        // The heard frame serves as the reference frame too, because 120 passes are 92160 frames
        // and stay short of the loop end at 96000.
        EXPECT_NEAR(GainOfPass(frame, ref, frame), expected, 0.002) << "pass " << pass << " at +" << t - called;
    }
    EXPECT_FALSE(manager_.IsPlaying(track));
    manager_.LoaderPass();
    EXPECT_EQ(manager_.FindTrack(track), nullptr);
}

TEST_F(MusicTest, DelayedStartSoundsAtItsTimeAlthoughTheTrackOpenedLater) {
    const ManagedHandle track = manager_.Allocate();
    manager_.Load(track, "data/bgm/loop.ogg", true, 1.0f);
    manager_.Play(track, 2000);
    // 31 passes are 496 ms. The delay given to Play counts from that call, not from the moment the
    // file is opened.
    Step(31);
    manager_.LoaderPass();  // opened about 500 ms after the call
    EXPECT_TRUE(manager_.IsPlaying(track));
    Step(200);
    // The first pass after 2000 ms (at +2016) starts it: sound from that pass's frame on.
    const uint64_t start = 2016 / kPassMs * kBlock;
    // The pass at exactly +2000 ms, the 125th, must still leave the track silent; the 126th starts
    // it, at frame 126 * 768 = 96768.
    EXPECT_TRUE(Silent(0, start));
    EXPECT_TRUE(HeardMatches(start, Sweep().pcm, 0, kRate));
}

TEST_F(MusicTest, PauseHoldsThePositionAndPlayResumesThere) {
    const ManagedHandle track = LoadNow("data/bgm/loop.ogg");
    manager_.Play(track, 0);
    Step(50);
    manager_.Pause(track);
    Step(20);
    manager_.Play(track, 0);
    Step(50);
    const auto& ref = Sweep().pcm;
    EXPECT_TRUE(HeardMatches(0, ref, 0, 50 * kBlock));
    EXPECT_TRUE(Silent(50 * kBlock, 20 * kBlock));
    // 20 blocks passed in silence, so heard block 70 carries on with block 50 of the piece.
    EXPECT_TRUE(HeardMatches(70 * kBlock, ref, 50 * kBlock, 50 * kBlock));
}

TEST_F(MusicTest, PreparedTrackIsSilentUntilPlayed) {
    const ManagedHandle track = manager_.Allocate();
    manager_.Load(track, "data/bgm/loop.ogg", true, 1.0f);
    manager_.LoaderPass();
    Step(20);
    EXPECT_TRUE(Silent(0, HeardFrames()));
    EXPECT_TRUE(manager_.IsPlaying(track)) << "listed and ready";
    manager_.Play(track, 0);
    Step(20);
    EXPECT_TRUE(HeardMatches(20 * kBlock, Sweep().pcm, 0, 20 * kBlock));
}

TEST_F(MusicTest, StartInSyncTakesOverThePartnersHeardPosition) {
    const ManagedHandle partner = LoadNow("data/bgm/loop.ogg");
    const ManagedHandle track = LoadNow("data/bgm/quiet.ogg");
    manager_.Play(partner, 0);
    Step(99);
    // The partner has to be inaudible before the hand-over, or its sound would add to the new
    // track's and spoil the comparison. The single step after this lets the mixer finish ramping
    // down.
    manager_.FadeOut(partner, 0, 0, false);  // silent from the next pass on, but kept
    Step(1);
    manager_.StartInSync(track, partner);
    const uint64_t handOver = HeardFrames();
    Step(60);
    // The hand-over is at frame 100 * 768 = 76800 and 60 more passes reach 122880, so the new
    // track also has to wrap at 96000 by itself.
    EXPECT_TRUE(HeardFollowsLoop(handOver, QuietSweep().pcm, handOver, 60 * kBlock));
    EXPECT_TRUE(manager_.IsPlaying(partner)) << "the partner is not stopped by the hand-over";
    EXPECT_EQ(BufferVolume(partner), -10000);

    // After the partner has looped: its heard stream frame lies inside the loop.
    Step(200 - 161);
    // 199 passes have gone by here, and the next step makes 200, or 153600 frames. The partner's
    // position is then 48000 + 57600 % 48000 = 57600, not the total it has played.
    manager_.FadeOut(track, 0, 0, false);
    Step(1);
    const ManagedHandle second = LoadNow("data/bgm/loop.ogg");
    manager_.StartInSync(second, track);
    const uint64_t secondFrom = HeardFrames();
    Step(30);
    EXPECT_TRUE(HeardFollowsLoop(secondFrom, Sweep().pcm, secondFrom, 30 * kBlock));
}

TEST_F(MusicTest, StartInSyncWaitsForATrackStillLoading) {
    const ManagedHandle partner = LoadNow("data/bgm/loop.ogg");
    manager_.Play(partner, 0);
    Step(40);
    const ManagedHandle track = manager_.Allocate();
    manager_.Load(track, "data/bgm/quiet.ogg", true, 1.0f);
    manager_.StartInSync(track, partner);
    manager_.FadeOut(partner, 500, 0, true);
    Step(40);  // the fade ends while the track still waits: the partner is kept for it
    EXPECT_TRUE(manager_.IsPlaying(partner));
    manager_.LoaderPass();
    // No stream pass runs between LoaderPass and this point, so LoaderPass itself must start the
    // waiting track. It joins at frame 80 * 768 = 61440, as the partner's position kept advancing
    // while it was faded out.
    const uint64_t handOver = HeardFrames();
    Step(20);
    EXPECT_TRUE(HeardMatches(handOver, QuietSweep().pcm, handOver, 20 * kBlock));
    EXPECT_FALSE(manager_.IsPlaying(partner)) << "released once nothing waits for it";
}

TEST_F(MusicTest, MasterVolumeLowersEveryPlayingTrackAtOnce) {
    const ManagedHandle track = LoadNow("data/bgm/loop.ogg");
    manager_.Play(track, 0);
    Step(5);
    EXPECT_EQ(BufferVolume(track), 0);
    manager_.SetMasterVolume(0.5f);
    // Read without a step in between: the call itself changes the volume of a playing track. The
    // gain of 0.316228 below is 10 to the power -1000 / 2000.
    EXPECT_EQ(BufferVolume(track), -1000);
    const uint64_t frame = HeardFrames();
    Step(1);
    EXPECT_NEAR(GainOfPass(frame, Sweep().pcm, frame), 0.316228, 0.002);
    // Values above 1 are clamped to 1.
    manager_.SetMasterVolume(7.0f);
    EXPECT_EQ(manager_.MasterVolume(), 1.0f);
    EXPECT_EQ(BufferVolume(track), 0);
}

TEST_F(MusicTest, FadeRequestsWithoutDurationActAtOnce) {
    const ManagedHandle track = LoadNow("data/bgm/loop.ogg");
    manager_.Play(track, 0);
    manager_.FadeOut(track, 0, 0, true);
    EXPECT_EQ(BufferVolume(track), -10000);
    Step(10);
    // The stop flag does not drop a track whose fade has no duration, so FadeTo can bring it back.
    EXPECT_TRUE(manager_.IsPlaying(track)) << "set to 0 at once, but kept";
    manager_.FadeTo(track, 0, 0, 0.5f);
    EXPECT_EQ(BufferVolume(track), -1000);

    // Faded out with stop-after before its delayed start: dropped at the next pass.
    const ManagedHandle later = LoadNow("data/bgm/once.ogg");
    manager_.Play(later, 2000);
    manager_.FadeOut(later, 1000, 0, true);
    Step(1);
    EXPECT_FALSE(manager_.IsPlaying(later));
}

TEST_F(MusicTest, MissingOrBrokenFilesLeaveStaleHandles) {
    files_["data/bgm/broken.ogg"] = std::vector<uint8_t>(5000, 0x4F);
    const ManagedHandle missing = manager_.Allocate();
    const ManagedHandle broken = manager_.Allocate();
    manager_.Load(missing, "data/bgm/none.ogg", true, 1.0f);
    // One file fails in LoaderPass and the other within Load; both must end as stale handles, on
    // which the calls below do nothing.
    manager_.Load(broken, "data/bgm/broken.ogg", false, 1.0f);
    manager_.LoaderPass();
    EXPECT_EQ(manager_.FindTrack(missing), nullptr);
    EXPECT_EQ(manager_.FindTrack(broken), nullptr);
    manager_.Play(missing, 0);
    manager_.FadeOut(broken, 100, 0, true);
    manager_.StartInSync(missing, broken);
    Step(3);
    EXPECT_TRUE(Silent(0, HeardFrames()));
}

TEST(MusicThreads, ShortTrackPlaysOutAndIsFreedOnTheirOwn) {
    // Real threads and real time on the null output device.
    ASSERT_TRUE(SoundDevice::Init(0));
    // MakeOgg returns by value, and the reference keeps the result alive to the end of the test.
    // It is declared before the manager, whose file opener reads it.
    const auto& encoded = music_test::MakeOgg("bgm_tiny", 22050, 1, 0.2, "sine 440 vol 0.5");
    CBgmManager manager;
    manager.SetFileOpener([&](const std::string& name) -> std::unique_ptr<IMusicSource> {
        return name == "tiny.ogg" ? std::make_unique<CMemoryMusicSource>(encoded.ogg) : nullptr;
    });
    manager.Start();
    const ManagedHandle track = manager.Allocate();
    const ManagedHandle looping = manager.Allocate();
    manager.Load(track, "tiny.ogg", true, 1.0f);
    manager.Load(looping, "tiny.ogg", true, 1.0f);
    manager.Play(track, 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The pointer is only compared with null, since the manager's threads may free the track at
    // any moment. The 20 s limit turns a track that is never freed into a failure instead of a
    // hang.
    while (manager.FindTrack(track) != nullptr && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(manager.FindTrack(track), nullptr);
    EXPECT_NE(manager.FindTrack(looping), nullptr) << "prepared, never played";
    manager.Stop();
    EXPECT_EQ(manager.FindTrack(looping), nullptr) << "Stop frees every listed track";
    SoundDevice::Release();
}
