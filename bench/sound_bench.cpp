/*
 * Measures how fast Ogg music is decoded and how much processor time streaming it takes. Both
 * benchmarks use one generated track that is kept in memory, so the disk plays no part in the
 * timing. The decoding benchmark drains a new decoder in each iteration. The streaming benchmark
 * drives a music manager by hand on a loopback device, with a clock that it moves itself, and
 * times only the manager's passes.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/sound/bgm_manager.h"
#include "engine/sound/loop_point_file.h"
#include "engine/sound/ogg_decoder.h"
#include "engine/sound/sound_device.h"
#include "platform/audio/audio_device.h"

namespace {

constexpr double kTrackSeconds = 10.0;
constexpr uint32_t kTrackRate = 44100;

// Ten seconds of stereo music at 44.1 kHz, encoded by oggenc (vorbis-tools) at its default quality.
const std::vector<uint8_t>& Track() {
    // The track is made once, on the first call, which both benchmarks make before their timed
    // loops. An empty result means that it could not be made, and the benchmarks are then skipped.
    static const std::vector<uint8_t> bytes = [] {
        const std::string base = "/tmp/skyvault-bench-track-" + std::to_string(getpid());
        // One channel sweeps from 100 to 4,000 Hz and the other holds 220 Hz. Because of the &&,
        // the exit status is zero only if both tools succeeded.
        const std::string command = "sox -q -D -n -r 44100 -c 2 -b 16 " + base +
                                    ".wav synth 10 sine 100-4000 sine 220 vol 0.4 && oggenc -Q -o " + base + ".ogg " +
                                    base + ".wav";
        std::vector<uint8_t> out;
        if (std::system(command.c_str()) == 0) {
            std::ifstream in(base + ".ogg", std::ios::binary);
            out.assign(std::istreambuf_iterator<char>(in), {});
        }
        // Both files are removed whether or not the command succeeded, since a failure may leave
        // the first one behind.
        std::remove((base + ".wav").c_str());
        std::remove((base + ".ogg").c_str());
        return out;
    }();
    return bytes;
}

// Counts the calling thread alone, so it sees the streaming work only because the manager runs in
// manual mode and StreamPass is called from the benchmark's own thread.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

// Decoding speed: the "realtime" counter is seconds of music decoded per second.
static void BM_OggDecodeSpeed(benchmark::State& state) {
    if (Track().empty()) {
        state.SkipWithError("sox or oggenc missing");
        return;
    }
    std::vector<uint8_t> chunk(COggDecoder::kChunkBytes);
    for (auto _ : state) {
        COggDecoder decoder;
        decoder.Open(std::make_unique<CMemoryMusicSource>(Track()), LoopPoints{});
        // Only a chunk shorter than kChunkBytes ends this loop, so it relies on the default loop
        // points letting the track run out.
        while (decoder.Decode(chunk.data()) == COggDecoder::kChunkBytes) {
        }
    }
    // The library divides a rate counter by the measured time: 100 iterations in 2 s are 1,000 s
    // of music, shown as 500.
    state.counters["realtime"] =
        benchmark::Counter(kTrackSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OggDecodeSpeed)->Unit(benchmark::kMillisecond);

// CPU time the stream thread spends per second of music: one iteration is 62.5 passes of the
// stream thread over one looping track, with the mix rendered (outside the measured time)
// through the loopback device between passes.
static void BM_MusicStreamCpuPerSecond(benchmark::State& state) {
    auto device = platform::audio::OpenLoopbackAudioDevice(kTrackRate, 2);
    if (Track().empty() || !device) {
        state.SkipWithError("sox, oggenc or the loopback device missing");
        return;
    }
    // Kept because ownership moves to SoundDevice on the next line; the pointer may be used only
    // until SoundDevice::Release.
    platform::audio::LoopbackDevice* loopback = device.get();
    SoundDevice::InitWith(std::move(device));
    {
        // The manager's clock reads this variable by reference, so it is declared first and
        // outlives the manager.
        uint64_t now = 0;
        CBgmManager manager;
        manager.SetClock([&] { return now; });
        // The loop values, 44,100 and 352,800, lie inside the track's 441,000 samples per channel,
        // so the music goes on however many iterations are run.
        const auto loopFile = WriteLoopPointFile(kTrackRate, 8 * kTrackRate);
        manager.SetFileOpener([&](const std::string& name) -> std::unique_ptr<IMusicSource> {
            if (name == "bench.ogg")
                return std::make_unique<CMemoryMusicSource>(Track());
            if (name == "bench.sfl")
                return std::make_unique<CMemoryMusicSource>(loopFile);
            return nullptr;
        });
        manager.Start(CBgmManager::ThreadMode::Manual);
        const ManagedHandle track = manager.Allocate();
        manager.Load(track, "bench.ogg", false, 1.0f);
        manager.Play(track, 0);
        // For a 16 ms pass this is 2 * 44,100 * 16 / 1,000 = 1,411 floats after rounding down,
        // which Render below receives as 705 stereo frames.
        std::vector<float> mix(2 * kTrackRate * CBgmManager::kStreamPeriodMs / 1000);
        for (auto _ : state) {
            double cpu = 0;
            // 1000 ms of music in 16 ms passes, the half pass rounded up.
            for (int pass = 0; pass < 63; ++pass) {
                // Playing a period of sound and moving the clock come before the pass, so that it
                // finds time gone by and sound used up; both stay outside the measured span.
                loopback->Render(mix.data(), static_cast<uint32_t>(mix.size() / 2));
                now += CBgmManager::kStreamPeriodMs;
                const double before = ThreadCpuSeconds();
                manager.StreamPass();
                cpu += ThreadCpuSeconds() - before;
            }
            // Reports only the processor time summed over the 63 passes, in seconds, as
            // UseManualTime expects.
            state.SetIterationTime(cpu);
        }
        manager.Stop();
    }
    // The block above has already destroyed the manager, so the device is never released under it.
    SoundDevice::Release();
}
BENCHMARK(BM_MusicStreamCpuPerSecond)->UseManualTime()->Unit(benchmark::kMicrosecond);
