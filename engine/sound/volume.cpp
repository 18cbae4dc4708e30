#include "engine/sound/volume.h"

#include <cmath>

namespace {
constexpr int32_t kMinMillibels = -10000;
// "0.002 or less" read in the volume's own single precision: a volume of 0.002 (the float
// nearest it, a hair above the decimal) is silent.
constexpr float kSilenceThreshold = 0.002f;
}  // namespace

int32_t VolumeToMillibels(float volume) {
    if (!(volume > 0.0f))
        return kMinMillibels;
    const long double factor = static_cast<long double>(33.22f) * 100.0L;
    const long double millibels = std::trunc(factor * std::log10(static_cast<long double>(volume)));
    if (millibels < kMinMillibels)
        return kMinMillibels;
    if (millibels > 0)
        return 0;
    return static_cast<int32_t>(millibels);
}

int32_t BufferVolumeOf(float volume) {
    return volume <= kSilenceThreshold ? kMinMillibels : VolumeToMillibels(volume);
}
