#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

// One sound held whole by the sound device: a sound effect, replayed from its start on demand.
class CDSBuffer {
public:
    CDSBuffer() = default;
    virtual ~CDSBuffer() = default;
    CDSBuffer(const CDSBuffer&) = delete;
    CDSBuffer& operator=(const CDSBuffer&) = delete;

    // Makes an empty buffer for `size` bytes of the format. An empty size or a format the device
    // cannot play is refused (logged, false).
    virtual bool Create(const platform::audio::PcmFormat& format, uint32_t size);
    // Releases any buffer held, creates one and fills it with the data, or with silence when
    // `data` is null.
    bool CreateWithData(uint32_t size, const platform::audio::PcmFormat& format, const void* data);
    // Releases any buffer held and loads the named wave sound (".cv3" from the archives).
    // False when it cannot be read or played.
    bool Load(const std::string& name);
    // Fills the buffer with silence.
    void Clear();
    void StopIfPlaying();
    // Volume in hundredths of a decibel.
    void SetVolume(int32_t millibels);
    // Plays from the current position, once or looping.
    void Play(bool looping);
    // The next Play starts from the beginning.
    void Rewind();
    bool IsPlaying() const;

    bool HasBuffer() const { return buffer_ != nullptr; }
    uint32_t Size() const { return size_; }
    const platform::audio::PcmFormat& Format() const { return format_; }
    // The volume last set on the buffer (0 without one).
    int32_t Volume() const;

private:
    bool Fill(const void* data);

    std::unique_ptr<platform::audio::SoundBuffer> buffer_;
    uint32_t size_ = 0;
    platform::audio::PcmFormat format_;
};
