// System sound effects: short generated tones, so each one can be told apart by ear.
#include <cstdio>

#include "tools/datakit/content_registry.h"

namespace {

struct SystemSound {
    int number;
    double frequency;
    uint32_t milliseconds;
    bool square;
};

// Menu move, confirm, cancel, error and a few battle cues.
constexpr SystemSound kSystemSounds[] = {
    {0, 880.0, 60, false},  {1, 1320.0, 90, false}, {2, 440.0, 120, false}, {3, 220.0, 200, true},
    {4, 660.0, 80, false},  {5, 990.0, 150, false}, {6, 330.0, 250, true},  {7, 1760.0, 40, false},
    {8, 523.0, 180, false}, {9, 784.0, 180, false}, {10, 262.0, 300, true}, {11, 1047.0, 120, false},
};

constexpr uint32_t kRate = 22050;

}  // namespace

DATAKIT_CONTENT(SystemSounds) {
    for (const SystemSound& sound : kSystemSounds) {
        char name[32];
        std::snprintf(name, sizeof name, "data/se/%03d.cv3", sound.number);
        builder.AddSound(Archive::C, name, MakePcmFormat(1, kRate, 16),
                         MakeTone(kRate, sound.frequency, sound.milliseconds, 0.5, sound.square));
    }
}
