/*
 * Plays a stream as a queue of AL buffers on one source and recycles the buffers. Queue takes a
 * name from spare_ or makes one, fills it and appends it to queued_; ReclaimPlayed and Stop move
 * names back to spare_. Between calls a buffer name is in one of the two lists, and queued_
 * mirrors the source's own queue from its head. The link's mutex guards both lists and source_;
 * once the device has gone, source_ is 0 and the lists are empty.
 */
#include "platform/audio/openal/openal_stream_buffer.h"

namespace platform::audio::openal {

std::unique_ptr<OpenAlStreamBuffer> OpenAlStreamBuffer::Create(std::shared_ptr<DeviceLink> link,
                                                               const PcmFormat& format) {
    if (!format.IsPlayable() || AlFormatOf(format.channels, format.bitsPerSample) == 0)
        return nullptr;
    std::unique_ptr<OpenAlStreamBuffer> stream(new OpenAlStreamBuffer(std::move(link), format));
    {
        std::lock_guard lock(stream->link_->mutex);
        if (stream->link_->open)
            stream->source_ = CreatePlainSource(*stream->link_);
    }
    if (stream->source_ == 0)
        return nullptr;
    return stream;
}

OpenAlStreamBuffer::OpenAlStreamBuffer(std::shared_ptr<DeviceLink> link, const PcmFormat& format)
    : LinkedObject(std::move(link)), format_(format), alFormat_(AlFormatOf(format.channels, format.bitsPerSample)) {}

OpenAlStreamBuffer::~OpenAlStreamBuffer() {
    // Needed here, while ReleaseAlObjects and the two lists still exist.
    Unlink();
}

void OpenAlStreamBuffer::ReleaseAlObjects() {
    if (source_ != 0) {
        // Stop, detach, then delete: the queue can be dropped only from a source that is not
        // playing or paused, and AL refuses to delete buffers still queued.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
        source_ = 0;
    }
    for (ALuint buffer : queued_)
        alDeleteBuffers(1, &buffer);
    for (ALuint buffer : spare_)
        alDeleteBuffers(1, &buffer);
    queued_.clear();
    spare_.clear();
}

bool OpenAlStreamBuffer::Queue(const void* data, size_t bytes) {
    std::lock_guard lock(link_->mutex);
    // Create admits only playable formats, so a frame has at least 1 byte and the remainder is
    // defined. A partial frame at the end is dropped.
    bytes -= bytes % format_.BytesPerFrame();
    if (source_ == 0 || data == nullptr || bytes == 0 || bytes > 0x7FFFFFFF)
        return false;
    alGetError();
    ALuint buffer = 0;
    // Reusing played names means that a stream whose chunks are reclaimed regularly soon stops
    // generating new ones.
    if (!spare_.empty()) {
        buffer = spare_.back();
        spare_.pop_back();
    } else {
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR)
            return false;
    }
    alBufferData(buffer, alFormat_, data, static_cast<ALsizei>(bytes), static_cast<ALsizei>(format_.sampleRate));
    if (alGetError() == AL_NO_ERROR) {
        alSourceQueueBuffers(source_, 1, &buffer);
        if (alGetError() == AL_NO_ERROR) {
            queued_.push_back(buffer);
            return true;
        }
    }
    // Filling or queueing failed. The name is kept for the next Queue, and ReleaseAlObjects can
    // still delete it.
    spare_.push_back(buffer);
    return false;
}

uint32_t OpenAlStreamBuffer::ReclaimPlayed() {
    std::lock_guard lock(link_->mutex);
    if (source_ == 0)
        return 0;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    uint32_t reclaimed = 0;
    while (processed-- > 0 && !queued_.empty()) {
        ALuint buffer = 0;
        alGetError();
        alSourceUnqueueBuffers(source_, 1, &buffer);
        // A failed unqueue removes nothing from the source, so queued_ stays untouched and the
        // result counts only the chunks really taken back.
        if (alGetError() != AL_NO_ERROR)
            break;
        // Buffers leave the queue in the order they entered it.
        queued_.pop_front();
        spare_.push_back(buffer);
        ++reclaimed;
    }
    return reclaimed;
}

uint32_t OpenAlStreamBuffer::QueuedChunks() const {
    std::lock_guard lock(link_->mutex);
    return static_cast<uint32_t>(queued_.size());
}

uint64_t OpenAlStreamBuffer::FramesPlayedInQueue() const {
    std::lock_guard lock(link_->mutex);
    if (source_ == 0)
        return 0;
    ALint offset = 0;
    // AL measures from the start of the oldest buffer still queued, so reclaiming lowers the
    // value: at 5000 frames, taking back a played chunk of 4096 leaves 904. A caller tracking the
    // total position has to add the reclaimed frames itself.
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    return offset > 0 ? static_cast<uint64_t>(offset) : 0;
}

// Takes no lock: callers already hold the link's mutex, and locking it again would deadlock.
// Without a source it reports AL_INITIAL.
ALint OpenAlStreamBuffer::AlState() const {
    ALint state = AL_INITIAL;
    if (source_ != 0)
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

void OpenAlStreamBuffer::Play() {
    std::lock_guard lock(link_->mutex);
    if (source_ == 0 || queued_.empty())
        return;
    // Play on a playing source would restart its queue.
    if (AlState() != AL_PLAYING)
        alSourcePlay(source_);
}

void OpenAlStreamBuffer::Pause() {
    std::lock_guard lock(link_->mutex);
    // AlState cannot return AL_PLAYING without a source, so source_ needs no test of its own.
    if (AlState() == AL_PLAYING)
        alSourcePause(source_);
}

void OpenAlStreamBuffer::Stop() {
    std::lock_guard lock(link_->mutex);
    if (source_ == 0)
        return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);  // drops the whole queue of a stopped source
    // Rewinding moves the source from stopped to initial, so GetState reports Initial after Stop,
    // and Stopped when the queue ran dry.
    alSourceRewind(source_);
    for (ALuint buffer : queued_)
        spare_.push_back(buffer);
    queued_.clear();
}

StreamBuffer::State OpenAlStreamBuffer::GetState() const {
    std::lock_guard lock(link_->mutex);
    switch (AlState()) {
        case AL_PLAYING:
            return State::Playing;
        case AL_PAUSED:
            return State::Paused;
        case AL_STOPPED:
            return State::Stopped;
        default:
            return State::Initial;
    }
}

void OpenAlStreamBuffer::SetVolume(int32_t millibels) {
    std::lock_guard lock(link_->mutex);
    volume_ = millibels;
    if (source_ != 0)
        alSourcef(source_, AL_GAIN, MillibelsToGain(millibels));
}

}  // namespace platform::audio::openal
