/*
 * Opens the default or the loopback OpenAL device and makes buffers on it. Both kinds hand their
 * ALC device straight to OpenAlContext::Create, which closes it on failure and owns it on success,
 * so nothing here closes one. Buffers receive the context's shared DeviceLink instead of the
 * device, which lets them outlive it. The loopback kind mixes through a function pointer looked up
 * while opening.
 */
#include "platform/audio/openal/openal_device.h"

#include "platform/audio/openal/openal_sound_buffer.h"
#include "platform/audio/openal/openal_stream_buffer.h"

namespace platform::audio {

std::unique_ptr<AudioDevice> OpenDefaultAudioDevice() {
    return openal::OpenAlDevice::Open();
}

std::unique_ptr<LoopbackDevice> OpenLoopbackAudioDevice(uint32_t sampleRate, uint16_t channels) {
    return openal::OpenAlLoopbackDevice::Open(sampleRate, channels);
}

}  // namespace platform::audio

namespace platform::audio::openal {

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
    // The null name asks for the default device. If that fails to open, Create receives null and
    // returns null, so the one check below covers both failures.
    auto context = OpenAlContext::Create(alcOpenDevice(nullptr), nullptr);
    if (!context)
        return nullptr;
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(context)));
}

std::unique_ptr<SoundBuffer> OpenAlDevice::CreateSoundBuffer() {
    return OpenAlSoundBuffer::Create(context_->Link());
}

std::unique_ptr<StreamBuffer> OpenAlDevice::CreateStreamBuffer(const PcmFormat& format) {
    return OpenAlStreamBuffer::Create(context_->Link(), format);
}

std::unique_ptr<OpenAlLoopbackDevice> OpenAlLoopbackDevice::Open(uint32_t sampleRate, uint16_t channels) {
    // Asked with a null device because none exists yet: the extension's own function is what opens
    // it.
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE || (channels != 1 && channels != 2))
        return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // Both functions are checked before a device is opened, so returning here leaves nothing to
    // close.
    if (open == nullptr || render == nullptr)
        return nullptr;
    // Plain float output without HRTF or limiter, so that what is rendered is the sources'
    // samples times their gains.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 static_cast<ALCint>(sampleRate),
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    // The attributes are key and value pairs ended by the single 0: Open(48000, 2) asks for stereo
    // float at 48000 Hz.
    auto context = OpenAlContext::Create(open(nullptr), attributes);
    if (!context)
        return nullptr;
    auto device =
        std::unique_ptr<OpenAlLoopbackDevice>(new OpenAlLoopbackDevice(std::move(context), sampleRate, channels));
    // Set before the device leaves Open, so Render has its function from the first call.
    device->render_ = render;
    return device;
}

OpenAlLoopbackDevice::OpenAlLoopbackDevice(std::unique_ptr<OpenAlContext> context, uint32_t sampleRate,
                                           uint16_t channels)
    : context_(std::move(context)), sampleRate_(sampleRate), channels_(channels) {}

std::unique_ptr<SoundBuffer> OpenAlLoopbackDevice::CreateSoundBuffer() {
    return OpenAlSoundBuffer::Create(context_->Link());
}

std::unique_ptr<StreamBuffer> OpenAlLoopbackDevice::CreateStreamBuffer(const PcmFormat& format) {
    return OpenAlStreamBuffer::Create(context_->Link(), format);
}

void OpenAlLoopbackDevice::Render(float* out, uint32_t frames) {
    // A frame holds one sample per channel, so out needs frames times Channels() floats: 480
    // stereo frames fill 960.
    render_(context_->Device(), out, static_cast<ALCsizei>(frames));
}

}  // namespace platform::audio::openal
