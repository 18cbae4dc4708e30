// Converted sounds (.cv3).
#include <cstddef>
#include <cstdint>

#include "engine/io/wave_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveData sound;
    if (ParseConvertedSound(data, size, sound) && (sound.data.empty() || !IsPlayableWaveFormat(sound.format)))
        __builtin_trap();
    return 0;
}
