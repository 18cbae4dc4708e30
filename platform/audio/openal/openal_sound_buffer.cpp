/*
 * Plays one whole sound through one AL source with one AL buffer attached. Create makes both
 * names, SetData fills the buffer, and the playback methods drive the source. These take the
 * link's mutex and then test source_, which ReleaseAlObjects zeroes when the device goes, so later
 * calls reach no AL function.
 */
#include "platform/audio/openal/openal_sound_buffer.h"

namespace platform::audio::openal {

std::unique_ptr<OpenAlSoundBuffer> OpenAlSoundBuffer::Create(std::shared_ptr<DeviceLink> link) {
    std::unique_ptr<OpenAlSoundBuffer> sound(new OpenAlSoundBuffer(std::move(link)));
    {
        std::lock_guard lock(sound->link_->mutex);
        // With the device gone both names stay 0 and the caller gets null.
        if (sound->link_->open) {
            sound->source_ = CreatePlainSource(*sound->link_);
            alGenBuffers(1, &sound->buffer_);
            if (alGetError() != AL_NO_ERROR)
                sound->buffer_ = 0;
        }
    }
    // A half-made buffer is released by its destructor, outside the lock.
    if (sound->source_ == 0 || sound->buffer_ == 0)
        return nullptr;
    return sound;
}

OpenAlSoundBuffer::OpenAlSoundBuffer(std::shared_ptr<DeviceLink> link) : LinkedObject(std::move(link)) {}

OpenAlSoundBuffer::~OpenAlSoundBuffer() {
    // Has to run in this destructor: by the time the base destructor runs, the override of
    // ReleaseAlObjects is out of reach.
    Unlink();
}

void OpenAlSoundBuffer::ReleaseAlObjects() {
    if (source_ != 0) {
        // The order matters: a playing source does not accept a buffer change, and AL refuses to
        // delete a buffer that is still attached.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
        source_ = 0;
    }
    if (buffer_ != 0) {
        alDeleteBuffers(1, &buffer_);
        buffer_ = 0;
    }
    size_ = 0;
}

bool OpenAlSoundBuffer::SetData(const PcmFormat& format, const void* data, size_t bytes) {
    std::lock_guard lock(link_->mutex);
    if (source_ == 0)
        return false;
    // Detached first because AL refuses to refill a buffer in use by a source. From here on, each
    // failure leaves the sound empty.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    size_ = 0;
    const ALenum alFormat = AlFormatOf(format.channels, format.bitsPerSample);
    const size_t frame = format.BytesPerFrame();
    if (!format.IsPlayable() || alFormat == 0 || data == nullptr)
        return false;
    // IsPlayable has passed, so frame is at least 1. For 16-bit stereo it is 4, and 1003 bytes
    // become 1000.
    bytes -= bytes % frame;  // the device takes whole frames only
    // ALsizei is a signed 32-bit type, so a larger size would not survive the cast below.
    if (bytes == 0 || bytes > 0x7FFFFFFF)
        return false;
    alGetError();
    alBufferData(buffer_, alFormat, data, static_cast<ALsizei>(bytes), static_cast<ALsizei>(format.sampleRate));
    if (alGetError() != AL_NO_ERROR)
        return false;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    size_ = bytes;
    return true;
}

void OpenAlSoundBuffer::Play(bool looping) {
    std::lock_guard lock(link_->mutex);
    if (source_ == 0 || size_ == 0)
        return;
    alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    alSourcePlay(source_);
}

void OpenAlSoundBuffer::Stop() {
    std::lock_guard lock(link_->mutex);
    if (source_ != 0)
        alSourceStop(source_);
}

void OpenAlSoundBuffer::Rewind() {
    std::lock_guard lock(link_->mutex);
    if (source_ != 0)
        alSourceRewind(source_);
}

bool OpenAlSoundBuffer::IsPlaying() const {
    std::lock_guard lock(link_->mutex);
    if (source_ == 0)
        return false;
    ALint state = AL_INITIAL;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlSoundBuffer::SetVolume(int32_t millibels) {
    std::lock_guard lock(link_->mutex);
    // Stored even when the device has gone, so Volume still returns the last value set.
    volume_ = millibels;
    if (source_ != 0)
        alSourcef(source_, AL_GAIN, MillibelsToGain(millibels));
}

}  // namespace platform::audio::openal
