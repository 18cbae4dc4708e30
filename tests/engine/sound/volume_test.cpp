/*
 * Pins the volume curve, 1000 * log2(volume) held between -10000 and 0, and the earlier cut to
 * silence for buffers. For example, 0.1 gives -3321.9, rounded to -3322, while 0.0001 would give
 * about -13288 and is held at -10000.
 */
#include "engine/sound/volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(VolumeToMillibels, MatchesTheDecibelTable) {
    struct Case {
        float volume;
        int32_t millibels;
    } cases[] = {{1.0f, 0},
                 {0.5f, -1000},
                 {0.75f, -415},
                 {0.1f, -3322},
                 {0.0001f, -10000},
                 {0.25f, -2000},
                 {0.9f, -152},
                 {0.0f, -10000},
                 {-1.0f, -10000},
                 {2.0f, 0},
                 {std::numeric_limits<float>::quiet_NaN(), -10000}};
    for (const Case& c : cases)
        EXPECT_EQ(VolumeToMillibels(c.volume), c.millibels) << c.volume;
}

TEST(VolumeToMillibels, BuffersFallSilentAtTwoThousandthsAndBelow) {
    // The curve alone would give about -8966 here.
    EXPECT_EQ(BufferVolumeOf(0.002f), -10000);
    EXPECT_EQ(BufferVolumeOf(0.0021f), VolumeToMillibels(0.0021f));
    EXPECT_GT(BufferVolumeOf(0.0021f), -10000) << "still faintly audible";
    EXPECT_EQ(BufferVolumeOf(0.5f * 0.5f), -2000);
}
