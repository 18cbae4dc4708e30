/*
 * Declares the two OpenAL devices, one playing to the system's output and one rendering on demand,
 * each a thin owner of an OpenAlContext. Their constructors are private, so callers go through
 * Open. Because the context is process-wide, Open returns null while a device of either kind is
 * still alive.
 */
#pragma once

#include <AL/alext.h>

#include "platform/audio/audio_device.h"
#include "platform/audio/openal/openal_context.h"

namespace platform::audio::openal {

// The output device OpenAL Soft opens by default (ALSOFT_DRIVERS chooses the driver).
class OpenAlDevice final : public AudioDevice {
public:
    static std::unique_ptr<OpenAlDevice> Open();

    std::unique_ptr<SoundBuffer> CreateSoundBuffer() override;
    std::unique_ptr<StreamBuffer> CreateStreamBuffer(const PcmFormat& format) override;
    const char* Name() const override { return context_->Name(); }

private:
    explicit OpenAlDevice(std::unique_ptr<OpenAlContext> context) : context_(std::move(context)) {}

    // Destroying it releases the AL names of buffers still alive, then closes the device.
    std::unique_ptr<OpenAlContext> context_;
};

// ALC_SOFT_loopback: mixes float samples into memory when Render is called, never by itself.
class OpenAlLoopbackDevice final : public LoopbackDevice {
public:
    static std::unique_ptr<OpenAlLoopbackDevice> Open(uint32_t sampleRate, uint16_t channels);

    std::unique_ptr<SoundBuffer> CreateSoundBuffer() override;
    std::unique_ptr<StreamBuffer> CreateStreamBuffer(const PcmFormat& format) override;
    const char* Name() const override { return context_->Name(); }
    void Render(float* out, uint32_t frames) override;
    uint32_t SampleRate() const override { return sampleRate_; }
    uint16_t Channels() const override { return channels_; }

private:
    OpenAlLoopbackDevice(std::unique_ptr<OpenAlContext> context, uint32_t sampleRate, uint16_t channels);

    std::unique_ptr<OpenAlContext> context_;
    // The rate and channel count passed to Open, not read back from the device.
    uint32_t sampleRate_;
    uint16_t channels_;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
};

}  // namespace platform::audio::openal
