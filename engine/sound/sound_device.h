#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_device.h"

// The program's one sound device. It lives from the application's start-up to its shut-down;
// every effect and music buffer is made on it.
class SoundDevice {
public:
    // Opens the system's output device. The sound flags asked for 3-D sound (bit 0), which the
    // game never uses; they are accepted and ignored. A failure shows a "DSound-Error" box.
    static bool Init(uint32_t soundFlags);
    // Uses a device the caller opened (tests render through a loopback device).
    static bool InitWith(std::unique_ptr<platform::audio::AudioDevice> device);
    // Closes the device; buffers made on it fall silent.
    static void Release();
    static bool IsOpen();

    // A buffer for one whole sound; null without a device or when the device refuses.
    static std::unique_ptr<platform::audio::SoundBuffer> CreateBuffer();
    // A stream for music; null without a device or for a format it cannot play.
    static std::unique_ptr<platform::audio::StreamBuffer> CreateStream(const platform::audio::PcmFormat& format);
};
