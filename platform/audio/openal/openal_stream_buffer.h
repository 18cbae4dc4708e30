#pragma once

#include <deque>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/openal/openal_context.h"

namespace platform::audio::openal {

// One source playing a queue of AL buffers; played buffers are kept for reuse.
class OpenAlStreamBuffer final : public StreamBuffer, private LinkedObject {
public:
    // Null when the format cannot be played or no source can be made.
    static std::unique_ptr<OpenAlStreamBuffer> Create(std::shared_ptr<DeviceLink> link, const PcmFormat& format);
    ~OpenAlStreamBuffer() override;

    const PcmFormat& Format() const override { return format_; }
    bool Queue(const void* data, size_t bytes) override;
    uint32_t ReclaimPlayed() override;
    uint32_t QueuedChunks() const override;
    uint64_t FramesPlayedInQueue() const override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    State GetState() const override;
    void SetVolume(int32_t millibels) override;
    int32_t Volume() const override { return volume_; }

private:
    OpenAlStreamBuffer(std::shared_ptr<DeviceLink> link, const PcmFormat& format);
    void ReleaseAlObjects() override;
    ALint AlState() const;

    PcmFormat format_;
    ALenum alFormat_ = 0;
    ALuint source_ = 0;
    std::deque<ALuint> queued_;
    std::vector<ALuint> spare_;
    int32_t volume_ = 0;
};

}  // namespace platform::audio::openal
