#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/sound/loop_point_file.h"
#include "engine/sound/music_source.h"
#include "platform/audio/audio_device.h"

struct OggVorbis_File;
struct vorbis_info;

// Decodes one Ogg Vorbis music file to signed 16-bit little-endian PCM, looping between its
// loop points when it has valid ones.
class COggDecoder {
public:
    static constexpr uint32_t kChunkBytes = 32 * 1024;
    static constexpr uint32_t kReadBytes = 4096;

    COggDecoder();
    ~COggDecoder();
    COggDecoder(const COggDecoder&) = delete;
    COggDecoder& operator=(const COggDecoder&) = delete;

    // Closes a previous stream, opens the named file and its loop-point file through `opener`.
    // False (nothing held) when the file is missing, is not Ogg Vorbis, or has a layout the
    // sound device cannot play (more than two channels, an odd rate).
    bool Open(const std::string& name, const MusicFileOpener& opener = OpenMusicFile);
    // The same over a source the caller opened; `loop` as read from a loop-point file.
    bool Open(std::unique_ptr<IMusicSource> source, const LoopPoints& loop);
    void Close();
    bool IsOpen() const { return open_; }

    // Fills `out` (kChunkBytes) in reads of at most kReadBytes. Returns the bytes delivered:
    // kChunkBytes while the stream goes on, fewer once it has ended (a stream without loop
    // points at its end, or one that cannot be decoded any further); 0 from then on.
    uint32_t Decode(uint8_t* out);

    // Loop points are used only when 0 <= start < end <= the stream's length; otherwise none.
    void SetLoopPoints(const LoopPoints& loop);
    bool HasLoopPoints() const { return loopEnd_ != 0; }
    uint64_t LoopStartFrame() const { return loopStart_; }
    uint64_t LoopEndFrame() const { return loopEnd_; }

    // The frame the next Decode starts with.
    uint64_t TellFrame() const;
    // Moves to a frame of the stream (taken within the loop when past its end). False when
    // the stream cannot seek there.
    bool SeekFrame(uint64_t frame);
    // A frame of the endless looped time line folded back into the stream.
    uint64_t FoldIntoLoop(uint64_t frame) const;
    uint64_t TotalFrames() const { return totalFrames_; }
    const platform::audio::PcmFormat& Format() const { return format_; }

private:
    bool SeekToLoopStart();
    void EndStream() { ended_ = true; }

    std::unique_ptr<IMusicSource> file_;
    int64_t fileSize_ = 0;
    std::unique_ptr<OggVorbis_File> vorbis_;
    bool open_ = false;
    vorbis_info* info_ = nullptr;
    int link_ = 0;
    uint64_t totalFrames_ = 0;
    uint64_t loopStart_ = 0;
    uint64_t loopEnd_ = 0;  // 0: no loop points
    platform::audio::PcmFormat format_;
    bool ended_ = false;
};
