/*
 * Checks which PCM formats are playable and turns engine volumes into linear gain.
 */
#include "platform/audio/audio_device.h"

#include <cmath>

namespace platform::audio {

bool PcmFormat::IsPlayable() const {
    return (channels == 1 || channels == 2) && (bitsPerSample == 8 || bitsPerSample == 16) && sampleRate >= 1000 &&
           sampleRate <= 192000;
}

float MillibelsToGain(int32_t millibels) {
    if (millibels <= kSilentMillibels)
        return 0.0f;
    if (millibels >= 0)
        return 1.0f;
    // 2000 is 100 steps per decibel times 20 for amplitude: -600 gives 10^-0.3, about 0.501.
    return static_cast<float>(std::pow(10.0, millibels / 2000.0));
}

}  // namespace platform::audio
