// Converted sounds (.cv3).
#include <cstddef>
#include <cstdint>

#include "engine/io/wave_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveData sound;
    // The 18-byte format and the 4-byte size come before the samples, which lie within the file.
    if (ParseConvertedSound(data, size, sound) && sound.data.size() + 22 > size)
        __builtin_trap();
    return 0;
}
