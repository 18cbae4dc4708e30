#pragma once

#include <cstdint>

// Linear volume (0 to 1) in hundredths of a decibel, -10000 to 0: trunc(3322 x log10(volume)),
// the factor being 33.22 as a single-precision float times 100, taken in extended precision.
// Halving a volume lowers it by 1000. Volumes of 0 or less (and NaN) give -10000.
int32_t VolumeToMillibels(float volume);

// The volume a buffer gets for a linear volume: silence (-10000) at 0.002 or less, where the
// logarithm would still leave a faint sound, else VolumeToMillibels.
int32_t BufferVolumeOf(float volume);
