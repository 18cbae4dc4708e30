/*
 * Checks COggDecoder against oggdec's decoding of the same short tones. The tests encode a tone,
 * hand its bytes to the decoder from memory, and compare the PCM that DecodeAll collects, the loop
 * bounds, or the refusal to open. Everything rests on one convention: a chunk shorter than
 * kChunkBytes marks the end of the stream. A decoder that loops delivers full chunks on and on, so
 * the loop tests always pass a frame limit.
 */
#include "engine/sound/ogg_decoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "engine/sound/loop_point_file.h"
#include "music_test_files.h"
#include "platform/os/rounding.h"

namespace {

// Decodes the whole stream (or `limit` frames) chunk by chunk.
std::vector<int16_t> DecodeAll(COggDecoder& decoder, uint64_t limitFrames, bool* ended = nullptr) {
    std::vector<int16_t> out;
    std::vector<uint8_t> chunk(COggDecoder::kChunkBytes);
    // The limit is counted in samples, not frames. UINT64_MAX frames of stereo wrap to 2^64 - 2,
    // still out of reach, so such a call runs until the stream ends by itself.
    const uint64_t limit = limitFrames * decoder.Format().channels;
    while (out.size() < limit) {
        const uint32_t bytes = decoder.Decode(chunk.data());
        // Samples arrive as little-endian byte pairs: 0x34, 0x12 becomes 0x1234 and 0xFF, 0xFF
        // becomes -1. The bound i + 1 < bytes keeps an odd last byte from being paired with stale
        // data.
        for (uint32_t i = 0; i + 1 < bytes; i += 2)
            out.push_back(static_cast<int16_t>(chunk[i] | chunk[i + 1] << 8));
        // A stream that ends exactly on a chunk boundary takes one more call, which returns 0. If
        // the limit is reached first, *ended is not written, so callers set it to false
        // beforehand.
        if (bytes < COggDecoder::kChunkBytes) {
            if (ended)
                *ended = true;
            break;
        }
    }
    // Decode works in whole chunks, so the last one can overshoot the limit; the surplus is cut
    // here so that callers can compare sizes exactly.
    if (out.size() > limit)
        out.resize(limit);
    return out;
}

MusicFileOpener OpenerFor(std::map<std::string, std::vector<uint8_t>> files) {
    // The closure owns the map, so the opener does not depend on the caller's copy. Names must
    // match exactly, and an unknown one gives a null source, which plays the part of a missing
    // file.
    return [files = std::move(files)](const std::string& name) -> std::unique_ptr<IMusicSource> {
        auto found = files.find(name);
        if (found == files.end())
            return nullptr;
        return std::make_unique<CMemoryMusicSource>(found->second);
    };
}

}  // namespace

TEST(OggDecoder, AgreesWithOggdecOnLayoutLengthAndSamples) {
    struct Case {
        const char* name;
        uint32_t rate;
        uint16_t channels;
        double seconds;
    } cases[] = {{"dec_stereo44", 44100, 2, 1.25}, {"dec_mono22", 22050, 1, 0.7}, {"dec_stereo48", 48000, 2, 0.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto encoded = music_test::MakeOgg(c.name, c.rate, c.channels, c.seconds, "sine 300-3000 vol 0.5");
        COggDecoder decoder;
        ASSERT_TRUE(decoder.Open(std::make_unique<CMemoryMusicSource>(encoded.ogg), LoopPoints{}));
        EXPECT_EQ(decoder.Format().sampleRate, c.rate);
        EXPECT_EQ(decoder.Format().channels, c.channels);
        EXPECT_EQ(decoder.Format().bitsPerSample, 16);
        // Adding 0.5 before the cast rounds to the nearest frame: 0.7 * 22050 is 15435, and a
        // product landing a hair below it would otherwise truncate to 15434.
        EXPECT_EQ(decoder.TotalFrames(), static_cast<uint64_t>(c.seconds * c.rate + 0.5));
        EXPECT_EQ(decoder.TotalFrames(), encoded.Frames());
        bool ended = false;
        const auto decoded = DecodeAll(decoder, UINT64_MAX, &ended);
        EXPECT_TRUE(ended);
        EXPECT_EQ(decoded, encoded.pcm) << "every sample, to the true end";
        std::vector<uint8_t> chunk(COggDecoder::kChunkBytes);
        EXPECT_EQ(decoder.Decode(chunk.data()), 0u) << "an ended stream delivers nothing more";
    }
}

TEST(OggDecoder, DecodesTheSameSamplesOnTheGameThreadWhichRoundsUpward) {
    // Vorbis turns floats into table indices with the current rounding mode: decoded under the
    // game thread's mode, the samples came out different and an index could leave its table.
    const auto encoded = music_test::MakeOgg("dec_stereo44", 44100, 2, 1.25, "sine 300-3000 vol 0.5");
    COggDecoder decoder;
    // In force from here to the end of the test, so opening, decoding and seeking all run under
    // the upward mode.
    const platform::ScopedRoundingUpward gameThread;
    ASSERT_TRUE(decoder.Open(std::make_unique<CMemoryMusicSource>(encoded.ogg), LoopPoints{}));
    EXPECT_EQ(DecodeAll(decoder, UINT64_MAX), encoded.pcm);
    EXPECT_TRUE(decoder.SeekFrame(1000));
    // The stream was decoded to its end above, so the seek also has to bring an ended decoder
    // back. Frame 1000 of a stereo stream starts at sample 2000, and one frame is the two samples
    // 2000 and 2001.
    EXPECT_EQ(DecodeAll(decoder, 1), std::vector<int16_t>(encoded.pcm.begin() + 2000, encoded.pcm.begin() + 2002));
    EXPECT_TRUE(platform::IsRoundingUpward()) << "the game thread keeps its mode";
}

TEST(OggDecoder, LoopsFromLoopEndBackToLoopStartSampleForSample) {
    const auto encoded = music_test::MakeOgg("dec_loop", 44100, 2, 2.0, "sine 200-2000 vol 0.5");
    const uint64_t start = 10000, end = 61234;  // not on any read boundary
    COggDecoder decoder;
    ASSERT_TRUE(decoder.Open(std::make_unique<CMemoryMusicSource>(encoded.ogg),
                             LoopPoints{static_cast<uint32_t>(start), static_cast<uint32_t>(end - start)}));
    ASSERT_TRUE(decoder.HasLoopPoints());
    // The first pass up to the loop end plus three more rounds: 61234 + 3 * 51234 = 214936 frames,
    // so the jump back is taken several times.
    const uint64_t frames = end + 3 * (end - start);
    bool ended = false;
    const auto decoded = DecodeAll(decoder, frames, &ended);
    EXPECT_FALSE(ended);
    ASSERT_EQ(decoded.size(), frames * 2);
    for (uint64_t n = 0; n < frames; ++n) {
        // Maps an output frame to its frame in the file. Frame 61233 is still itself, 61234 maps
        // to 10000, and 61234 + 51234 = 112468 maps to 10000 again; the end frame itself is never
        // played.
        const uint64_t source = n < end ? n : start + (n - end) % (end - start);
        ASSERT_EQ(decoded[2 * n], encoded.pcm[2 * source]) << "frame " << n;
        ASSERT_EQ(decoded[2 * n + 1], encoded.pcm[2 * source + 1]) << "frame " << n;
    }
}

TEST(OggDecoder, LoopEndingAtTheStreamEndGoesOnFromTheLoopStart) {
    const auto encoded = music_test::MakeOgg("dec_loop_eos", 22050, 1, 0.5, "sine 500 vol 0.5");
    // Half a second at 22050 Hz is 11025 frames, so the loop runs from 3000 for 8025 frames. Its
    // end coincides with the end of the stream, where the decoder must jump back and not report
    // the end.
    const uint64_t total = encoded.Frames(), start = 3000;
    COggDecoder decoder;
    ASSERT_TRUE(decoder.Open(std::make_unique<CMemoryMusicSource>(encoded.ogg),
                             LoopPoints{static_cast<uint32_t>(start), static_cast<uint32_t>(total - start)}));
    ASSERT_TRUE(decoder.HasLoopPoints());
    // 5000 extra frames are fewer than the 8025 in the loop, so one jump is enough and the
    // comparison below needs no modulo.
    const auto decoded = DecodeAll(decoder, total + 5000);
    for (uint64_t n = total; n < total + 5000; ++n)
        ASSERT_EQ(decoded[n], encoded.pcm[start + n - total]) << "frame " << n;
}

TEST(OggDecoder, LoopPointsOutsideTheStreamAreIgnored) {
    const auto encoded = music_test::MakeOgg("dec_mono22", 22050, 1, 0.7, "sine 300-3000 vol 0.5");
    const uint32_t total = static_cast<uint32_t>(encoded.Frames());
    struct Case {
        LoopPoints loop;
        bool used;
    } cases[] = {{{100, 200}, true}, {{100, total - 100}, true}, {{100, total - 99}, false},       {{total, 5}, false},
                 {{0, 500}, false},  {{100, 0}, false},          {{0xFFFFFFFF, 0xFFFFFFFF}, false}};
    for (const Case& c : cases) {
        COggDecoder decoder;
        // Bad loop points do not make Open fail; the track just loses its loop.
        ASSERT_TRUE(decoder.Open(std::make_unique<CMemoryMusicSource>(encoded.ogg), c.loop));
        EXPECT_EQ(decoder.HasLoopPoints(), c.used) << c.loop.cuePosition << " + " << c.loop.length;
    }
}

TEST(OggDecoder, OpensByNameWithTheLoopFileBesideIt) {
    const auto encoded = music_test::MakeOgg("dec_mono22", 22050, 1, 0.7, "sine 300-3000 vol 0.5");
    auto opener = OpenerFor({{"data/bgm/st00.ogg", encoded.ogg},
                             {"data/bgm/st00.sfl", WriteLoopPointFile(2205, 4410)},
                             {"data/bgm/st01.ogg", encoded.ogg}});
    COggDecoder decoder;
    ASSERT_TRUE(decoder.Open("data/bgm/st00.ogg", opener));
    EXPECT_EQ(decoder.LoopStartFrame(), 2205u);
    // The loop file holds a start and a length, so the end is 2205 + 4410 = 6615.
    EXPECT_EQ(decoder.LoopEndFrame(), 6615u);
    // The same decoder is opened again without closing it: the loop points of st00 must not carry
    // over to st01.
    ASSERT_TRUE(decoder.Open("data/bgm/st01.ogg", opener));
    EXPECT_FALSE(decoder.HasLoopPoints()) << "no loop file: the track plays once";
    // A failed Open also drops the track that was open before it.
    EXPECT_FALSE(decoder.Open("data/bgm/missing.ogg", opener));
    EXPECT_FALSE(decoder.IsOpen());
}

TEST(OggDecoder, DamagedFilesFailCleanly) {
    const auto encoded = music_test::MakeOgg("dec_stereo44", 44100, 2, 1.25, "sine 300-3000 vol 0.5");
    const auto loopFile = WriteLoopPointFile(1000, 20000);
    // Not Ogg Vorbis at all, or cut inside its headers: refused.
    for (size_t size : {size_t{0}, size_t{3}, size_t{58}, size_t{200}, size_t{3000}}) {
        COggDecoder decoder;
        EXPECT_FALSE(decoder.Open(std::make_unique<CMemoryMusicSource>(encoded.ogg.data(), size), LoopPoints{}))
            << size;
    }
    COggDecoder decoder;
    // A well-formed loop file is still not Ogg Vorbis.
    EXPECT_FALSE(decoder.Open(std::make_unique<CMemoryMusicSource>(loopFile), LoopPoints{}));

    // Cut in the middle of the sound, with loop points: decoding ends instead of spinning.
    // Bytes overwritten in the middle of the sound: decoding goes on or ends, never hangs.
    std::vector<uint8_t> cut(encoded.ogg.begin(), encoded.ogg.begin() + encoded.ogg.size() / 2);
    std::vector<uint8_t> scribbled = encoded.ogg;
    // XOR with a non-zero constant changes every one of the 2000 bytes, whatever they held.
    for (size_t i = scribbled.size() / 3; i < scribbled.size() / 3 + 2000; ++i)
        scribbled[i] ^= 0x5A;
    for (const auto* bytes : {&cut, &scribbled}) {
        COggDecoder damaged;
        if (!damaged.Open(std::make_unique<CMemoryMusicSource>(*bytes), LoopPoints{1000, 20000}))
            continue;  // a damaged index may already refuse the file
        // If the loop survives the damage the stream has no end, and this limit of 50 track
        // lengths is what stops the decoding. The main check is that the call returns at all.
        const auto decoded = DecodeAll(damaged, 50 * encoded.Frames());
        EXPECT_LE(decoded.size(), 50 * encoded.pcm.size());
    }
}
