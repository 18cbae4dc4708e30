// Music tracks with their loop-point files, and the system sound-effect slots the other groups
// leave empty: all generated, so that every track and slot can be told apart by ear.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/sound/loop_point_file.h"
#include "tools/datakit/content_registry.h"
#include "tools/datakit/format/datakit_error.h"

namespace {

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Ogg Vorbis at a variable bit rate of the given quality (-0.1 to 1) from interleaved samples.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate,
                                     float quality, uint32_t serial) {
    std::vector<uint8_t> out;
    if (channels == 0 || rate == 0)
        return out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, static_cast<long>(rate), quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "skyvault datakit");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(serial));

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // The headers stand on pages of their own, as every decoder expects.
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    const size_t frames = samples.size() / channels;
    constexpr size_t kBlockFrames = 1024;
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        const size_t count = std::min(kBlockFrames, frames - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i)
                for (uint16_t c = 0; c < channels; ++c)
                    buffer[c][i] = samples[(done + i) * channels + c] / 32768.0f;
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(out, page);
                    if (ogg_page_eos(&page))
                        ended = true;
                }
            }
        }
        if (count == 0 && !ended) {
            while (ogg_stream_flush(&stream, &page) != 0)
                AppendPage(out, page);
            ended = true;
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

constexpr double kPi = 3.14159265358979323846;

// A small deterministic generator, so that the data set is the same on every run.
struct Lcg {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    double Unit() { return static_cast<double>(Next() & 0xFFFF) / 65535.0; }
};

double NoteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A plucked tone: a sine with its octave, falling off exponentially.
double Pluck(double t, double hz, double decay) {
    if (t < 0)
        return 0;
    const double attack = std::min(1.0, t * 100.0);
    return attack * std::exp(-t * decay) * (std::sin(2 * kPi * hz * t) + 0.3 * std::sin(4 * kPi * hz * t));
}

// A piece of `introBars` bars and `loopBars` looping bars at `bpm`: a bass note on every beat
// and a pentatonic melody in eighths, each note ringing on under the next ones. Inside the loop,
// earlier notes are taken from the loop itself, so the sound at the loop start is the same
// whether it comes from the intro or from the loop's end. One more bar follows the loop (the
// loop's first bar again), as an authored piece carries a tail past its loop end.
struct Piece {
    std::vector<int16_t> samples;  // interleaved stereo
    uint32_t loopStart = 0;        // frames
    uint32_t loopLength = 0;       // frames
};

Piece ComposePiece(uint32_t seed, uint32_t rate, int introBars, int loopBars, double bpm) {
    static const int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    static const int kProgression[] = {0, 5, 7, 3};
    constexpr int kRinging = 4;  // eighths a note is still heard under later ones
    Lcg random{seed * 2654435761u + 1};
    const int root = -21 + static_cast<int>(random.Next() % 7);  // around C3
    const double eighth = 30.0 / bpm;
    const int introEighths = introBars * 8;
    const int loopEighths = loopBars * 8;
    std::vector<int> melody(static_cast<size_t>(introEighths + loopEighths));
    for (int& note : melody)
        note = kScale[random.Next() % 8];
    // The intro leads into the loop with the note the loop ends with.
    if (introEighths > 0)
        melody[static_cast<size_t>(introEighths - 1)] = melody.back();
    auto bassOf = [&](int index) { return kProgression[(index / 8 + static_cast<int>(seed)) % 4]; };
    // The note index an eighth stands for: indices before the loop start wrap into the loop
    // once the loop has been entered.
    auto noteIndex = [&](int index, int current) {
        if (current >= introEighths && index < introEighths)
            index += loopEighths;
        return index;
    };

    const int totalEighths = introEighths + loopEighths + 8;
    const auto frames = static_cast<size_t>(totalEighths * eighth * rate);
    Piece piece;
    piece.samples.resize(frames * 2);
    const auto loopStartFrame = static_cast<size_t>(std::lround(introEighths * eighth * rate));
    const auto loopFrames = static_cast<size_t>(std::lround(loopEighths * eighth * rate));
    for (size_t i = 0; i < frames; ++i) {
        // Past the loop end the loop's first bar comes again, frame for frame.
        const size_t frame = i >= loopStartFrame + loopFrames ? i - loopFrames : i;
        const double t = static_cast<double>(frame) / rate;
        const int current = std::min(static_cast<int>(t / eighth), introEighths + loopEighths - 1);
        double left = 0, right = 0;
        for (int back = 0; back < kRinging; ++back) {
            const int index = noteIndex(current - back, current);
            if (index < 0)
                continue;
            const double since = t - (current - back) * eighth;
            const double tone = Pluck(since, NoteHz(root + 12 + melody[static_cast<size_t>(index)]), 6.0);
            left += 0.25 * tone;
            right += 0.18 * tone;
            if ((current - back) % 2 == 0) {
                const double low = Pluck(since, NoteHz(root - 12 + bassOf(index)), 3.0);
                left += 0.3 * low;
                right += 0.35 * low;
            }
        }
        piece.samples[2 * i] = static_cast<int16_t>(std::lround(std::clamp(left, -1.0, 1.0) * 24000));
        piece.samples[2 * i + 1] = static_cast<int16_t>(std::lround(std::clamp(right, -1.0, 1.0) * 24000));
    }
    piece.loopStart = static_cast<uint32_t>(loopStartFrame);
    piece.loopLength = static_cast<uint32_t>(loopFrames);
    return piece;
}

// A short mono effect for slot `id`: blips, sweeps and noise bursts, each slot a little different.
std::vector<int16_t> ComposeEffect(uint32_t id, uint32_t rate) {
    Lcg random{id * 40503u + 7};
    const int kind = static_cast<int>(id % 4);
    const double length = 0.08 + 0.04 * (id % 5);
    const auto frames = static_cast<size_t>(length * rate);
    const double from = 300.0 + 40.0 * (id % 23);
    const double to = kind == 1 ? from * 2.5 : kind == 2 ? from * 0.4 : from;
    std::vector<int16_t> samples(frames);
    double phase = 0;
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double position = t / length;
        const double hz = from + (to - from) * position;
        phase += 2 * kPi * hz / rate;
        const double envelope = std::min(1.0, t * 400.0) * (1.0 - position);
        double value = kind == 3 ? (random.Unit() * 2 - 1) * 0.6 : std::sin(phase) + 0.25 * std::sin(3 * phase);
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(value * envelope, -1.0, 1.0) * 20000));
    }
    return samples;
}

// Music at 44.1 kHz stereo: the title, the opening (played once, so without a loop file) and
// the first stage pieces. The tempos give a whole number of frames per eighth, so that the loop
// points fall exactly on the notes. A track that the music room lists only with the sibling data
// set ("music.csv" but not "music_limit.csv") comes with that set.
struct Track {
    const char* name;
    uint32_t seed;
    int introBars;
    int loopBars;  // 0: no loop points
    double bpm;
    Archive archive;
};

constexpr Track kTracks[] = {
    {"data/bgm/op.ogg", 1, 4, 0, 120.0, Archive::B},
    {"data/bgm/op2.ogg", 2, 1, 4, 126.0, Archive::B},
    {"data/bgm/st00.ogg", 10, 1, 4, 150.0, Archive::B},
    {"data/bgm/st01.ogg", 11, 1, 4, 140.0, Archive::B},
    {"data/bgm/st02.ogg", 12, 2, 4, 135.0, Archive::SiblingB},
    {"data/bgm/st03.ogg", 13, 1, 4, 168.0, Archive::B},
};

constexpr uint32_t kMusicRate = 44100;
constexpr float kMusicQuality = 0.1f;

// The system's 128 sound-effect slots; system_sounds.cpp fills the first twelve.
constexpr int kSoundSlots = 128;
constexpr int kFirstGeneratedSlot = 12;
constexpr uint32_t kEffectRate = 22050;

std::vector<uint8_t> LittleEndianBytes(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> bytes;
    bytes.reserve(samples.size() * 2);
    for (int16_t sample : samples) {
        bytes.push_back(static_cast<uint8_t>(sample & 0xFF));
        bytes.push_back(static_cast<uint8_t>((sample >> 8) & 0xFF));
    }
    return bytes;
}

}  // namespace

DATAKIT_CONTENT(MusicTracks) {
    for (const Track& track : kTracks) {
        const int loopBars = track.loopBars > 0 ? track.loopBars : 1;
        Piece piece = ComposePiece(track.seed, kMusicRate, track.introBars, loopBars, track.bpm);
        if (track.loopBars == 0) {
            // Played once: it ends after its last bar instead of repeating the loop's first.
            piece.samples.resize(static_cast<size_t>(piece.loopStart + piece.loopLength) * 2);
        }
        const auto ogg = EncodeOggVorbis(piece.samples, 2, kMusicRate, kMusicQuality, track.seed);
        if (ogg.empty())
            throw DataKitError(std::string("cannot encode ") + track.name);
        builder.AddFile(track.archive, track.name, ogg);
        if (track.loopBars == 0)
            continue;
        const auto loopFile = WriteLoopPointFile(piece.loopStart, piece.loopLength);
        if (loopFile.empty())
            throw DataKitError(std::string("loop points the reader would misread: ") + track.name);
        builder.AddFile(track.archive, LoopPointFileName(track.name), loopFile);
    }
}

DATAKIT_CONTENT(SoundEffectSlots) {
    for (int slot = kFirstGeneratedSlot; slot < kSoundSlots; ++slot) {
        char name[32];
        std::snprintf(name, sizeof name, "data/se/%03d.cv3", slot);
        builder.AddSound(Archive::C, name, MakePcmFormat(1, kEffectRate, 16),
                         LittleEndianBytes(ComposeEffect(static_cast<uint32_t>(slot), kEffectRate)));
    }
}
