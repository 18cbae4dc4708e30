// Plain wave files.
#include <cstddef>
#include <cstdint>

#include "engine/io/wave_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveData sound;
    // A successful parse must yield some sample data, and never more bytes than the input held.
    if (ParseWave(data, size, sound) && (sound.data.empty() || sound.data.size() > size))
        __builtin_trap();
    return 0;
}
