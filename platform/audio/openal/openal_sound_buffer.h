#pragma once

#include "platform/audio/audio_device.h"
#include "platform/audio/openal/openal_context.h"

namespace platform::audio::openal {

// One AL buffer holding the whole sound, attached to one source.
class OpenAlSoundBuffer final : public SoundBuffer, private LinkedObject {
public:
    // Null when the source or buffer cannot be made.
    static std::unique_ptr<OpenAlSoundBuffer> Create(std::shared_ptr<DeviceLink> link);
    ~OpenAlSoundBuffer() override;

    bool SetData(const PcmFormat& format, const void* data, size_t bytes) override;
    void Play(bool looping) override;
    void Stop() override;
    void Rewind() override;
    bool IsPlaying() const override;
    void SetVolume(int32_t millibels) override;
    int32_t Volume() const override { return volume_; }
    size_t Size() const override { return size_; }

private:
    explicit OpenAlSoundBuffer(std::shared_ptr<DeviceLink> link);
    void ReleaseAlObjects() override;

    ALuint source_ = 0;
    ALuint buffer_ = 0;
    int32_t volume_ = 0;
    size_t size_ = 0;
};

}  // namespace platform::audio::openal
