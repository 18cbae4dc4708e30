#include "engine/sound/ogg_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/os/rounding.h"

namespace {

// Loop-point files are a few dozen bytes; anything far larger is not one.
constexpr size_t kMaxLoopFileBytes = 64 * 1024;
// Consecutive decoding errors after which a stream counts as ended rather than retried.
constexpr int kMaxDecodeErrors = 16;

IMusicSource& SourceOf(void* datasource) {
    return *static_cast<IMusicSource*>(datasource);
}

size_t ReadCallback(void* out, size_t size, size_t count, void* datasource) {
    if (size == 0)
        return 0;
    return SourceOf(datasource).Read(out, size * count) / size;
}

int SeekCallback(void* datasource, ogg_int64_t offset, int origin) {
    IMusicSource& source = SourceOf(datasource);
    bool done = false;
    switch (origin) {
        case SEEK_SET:
            done = source.Seek(offset, IMusicSource::Origin::Start);
            break;
        case SEEK_CUR:
            done = source.Seek(offset, IMusicSource::Origin::Current);
            break;
        case SEEK_END:
            done = source.Seek(source.Size() + offset, IMusicSource::Origin::Start);
            break;
        default:
            return -1;
    }
    return done ? 0 : -1;
}

long TellCallback(void* datasource) {
    return static_cast<long>(SourceOf(datasource).Tell());
}

// The source's lifetime is the decoder's own, so the library never closes it.
const ov_callbacks kCallbacks = {ReadCallback, SeekCallback, nullptr, TellCallback};

}  // namespace

COggDecoder::COggDecoder() : vorbis_(std::make_unique<OggVorbis_File>()) {}

COggDecoder::~COggDecoder() {
    Close();
}

bool COggDecoder::Open(const std::string& name, const MusicFileOpener& opener) {
    Close();
    auto source = opener(name);
    if (!source)
        return false;
    LoopPoints loop;
    const std::string loopName = LoopPointFileName(name);
    if (auto loopFile = loopName.empty() ? nullptr : opener(loopName)) {
        std::vector<uint8_t> bytes;
        if (ReadWholeSource(*loopFile, kMaxLoopFileBytes, bytes))
            loop = ParseLoopPointFile(bytes.data(), bytes.size());
    }
    return Open(std::move(source), loop);
}

bool COggDecoder::Open(std::unique_ptr<IMusicSource> source, const LoopPoints& loop) {
    const platform::ScopedRoundingToNearest rounding;
    Close();
    if (!source)
        return false;
    file_ = std::move(source);
    fileSize_ = file_->Size();
    if (ov_open_callbacks(file_.get(), vorbis_.get(), nullptr, 0, kCallbacks) != 0) {
        file_.reset();
        return false;
    }
    open_ = true;
    info_ = ov_info(vorbis_.get(), -1);
    link_ = 0;
    format_ = {};
    if (info_ != nullptr && info_->channels > 0 && info_->channels <= 2 && info_->rate > 0)
        format_ = {static_cast<uint16_t>(info_->channels), static_cast<uint32_t>(info_->rate), 16};
    const ogg_int64_t total = ov_pcm_total(vorbis_.get(), -1);
    if (!format_.IsPlayable() || total < 0) {
        Close();
        return false;
    }
    totalFrames_ = static_cast<uint64_t>(total);
    SetLoopPoints(loop);
    ended_ = false;
    return true;
}

void COggDecoder::Close() {
    if (open_)
        ov_clear(vorbis_.get());
    open_ = false;
    info_ = nullptr;
    file_.reset();
    fileSize_ = 0;
    totalFrames_ = 0;
    loopStart_ = loopEnd_ = 0;
    format_ = {};
    ended_ = false;
}

void COggDecoder::SetLoopPoints(const LoopPoints& loop) {
    loopStart_ = loopEnd_ = 0;
    if (!loop.Present() || loop.StartFrame() >= loop.EndFrame() || loop.EndFrame() > totalFrames_)
        return;
    loopStart_ = loop.StartFrame();
    loopEnd_ = loop.EndFrame();
}

uint64_t COggDecoder::TellFrame() const {
    if (!open_)
        return 0;
    const ogg_int64_t at = ov_pcm_tell(vorbis_.get());
    return at > 0 ? static_cast<uint64_t>(at) : 0;
}

uint64_t COggDecoder::FoldIntoLoop(uint64_t frame) const {
    if (HasLoopPoints() && frame >= loopEnd_)
        return loopStart_ + (frame - loopEnd_) % (loopEnd_ - loopStart_);
    return std::min(frame, totalFrames_);
}

bool COggDecoder::SeekFrame(uint64_t frame) {
    if (!open_)
        return false;
    frame = FoldIntoLoop(frame);
    const platform::ScopedRoundingToNearest rounding;
    if (ov_pcm_seek(vorbis_.get(), static_cast<ogg_int64_t>(frame)) != 0)
        return false;
    ended_ = false;
    return true;
}

bool COggDecoder::SeekToLoopStart() {
    const platform::ScopedRoundingToNearest rounding;
    return ov_pcm_seek(vorbis_.get(), static_cast<ogg_int64_t>(loopStart_)) == 0;
}

uint32_t COggDecoder::Decode(uint8_t* out) {
    if (!open_ || ended_)
        return 0;
    // A track opened at once is decoded on the game thread, which rounds upward.
    const platform::ScopedRoundingToNearest rounding;
    const uint32_t frameBytes = format_.BytesPerFrame();
    uint32_t filled = 0;
    int errors = 0;
    bool deliveredSinceSeek = true;
    while (filled < kChunkBytes) {
        // 1. One read of at most 4096 bytes.
        const int want = static_cast<int>(std::min(kReadBytes, kChunkBytes - filled));
        int bitstream = link_;
        const long got = ov_read(vorbis_.get(), reinterpret_cast<char*>(out + filled), want, 0, 2, 1, &bitstream);
        if (got > 0) {
            // A chained stream whose next link has another layout cannot go into this buffer.
            if (bitstream != link_) {
                const vorbis_info* next = ov_info(vorbis_.get(), bitstream);
                if (next == nullptr || next->channels != format_.channels ||
                    next->rate != static_cast<long>(format_.sampleRate)) {
                    EndStream();
                    return filled;
                }
                link_ = bitstream;
            }
            errors = 0;
            deliveredSinceSeek = true;
            uint32_t delivered = static_cast<uint32_t>(got);
            // 2. Past the loop end: keep the frames up to it and go on from the loop start, so
            //    that the sound continues from the loop start sample for sample.
            if (HasLoopPoints()) {
                const uint64_t at = TellFrame();
                if (at >= loopEnd_) {
                    const uint64_t beyond = std::min<uint64_t>(at - loopEnd_, delivered / frameBytes);
                    delivered -= static_cast<uint32_t>(beyond) * frameBytes;
                    if (!SeekToLoopStart()) {
                        EndStream();
                        return filled + delivered;
                    }
                    deliveredSinceSeek = false;
                }
            }
            filled += delivered;
        } else if (got == 0) {
            // 3. End of the stream: with loop points go on from the loop start, unless nothing
            //    came since the last jump (an empty loop would spin for ever); without, the
            //    stream has ended.
            if (!HasLoopPoints() || !deliveredSinceSeek || !SeekToLoopStart()) {
                EndStream();
                return filled;
            }
            deliveredSinceSeek = false;
        } else {
            // 4. A hole in the data delivers nothing and decoding goes on; repeated errors end
            //    the stream instead of spinning.
            if (got != OV_HOLE || ++errors >= kMaxDecodeErrors) {
                EndStream();
                return filled;
            }
        }
    }
    return filled;
}
