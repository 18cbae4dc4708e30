/*
 * Keeps the one audio device behind the static calls and makes buffers and streams on it. Init
 * opens the default device and passes it to InitWith, which stores it; until then, and after
 * Release, both create calls return null.
 */
#include "engine/sound/sound_device.h"

#include "engine/sound/sound_log.h"
#include "platform/os/message_box.h"

namespace {
// Opened and closed on the main thread before and after every thread that uses it.
std::unique_ptr<platform::audio::AudioDevice> device;
}  // namespace

bool SoundDevice::Init(uint32_t /*soundFlags*/) {
    auto opened = platform::audio::OpenDefaultAudioDevice();
    if (!opened) {
        platform::ShowMessageBox("DirectSound无法创建对象", "DSound-Error");
        return false;
    }
    return InitWith(std::move(opened));
}

// A null argument leaves the current device in place; otherwise the assignment destroys the
// previous one.
bool SoundDevice::InitWith(std::unique_ptr<platform::audio::AudioDevice> opened) {
    if (!opened)
        return false;
    device = std::move(opened);
    return true;
}

void SoundDevice::Release() {
    device.reset();
}

bool SoundDevice::IsOpen() {
    return device != nullptr;
}

// Only a refusal by the device is logged; having no device returns null silently.
std::unique_ptr<platform::audio::SoundBuffer> SoundDevice::CreateBuffer() {
    if (!device)
        return nullptr;
    auto buffer = device->CreateSoundBuffer();
    if (!buffer)
        LogSoundProblem("临时缓冲区生成失败");
    return buffer;
}

std::unique_ptr<platform::audio::StreamBuffer> SoundDevice::CreateStream(const platform::audio::PcmFormat& format) {
    if (!device)
        return nullptr;
    auto stream = device->CreateStreamBuffer(format);
    if (!stream)
        LogSoundProblem("临时缓冲区生成失败");
    return stream;
}
