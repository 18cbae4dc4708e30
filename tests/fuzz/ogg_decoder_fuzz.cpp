/*
 * Opens the input as music with loop points, checks the format and loop end, decodes up to eight
 * chunks, then seeks and decodes once more.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/sound/ogg_decoder.h"

// The first 8 bytes are loop points, the rest an Ogg Vorbis file opened from memory.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8)
        return 0;
    LoopPoints loop;
    // Three bytes keep each value below 2^24: bytes 1, 2, 3 give 0x030201.
    loop.cuePosition = static_cast<uint32_t>(data[0] | data[1] << 8 | data[2] << 16);
    loop.length = static_cast<uint32_t>(data[4] | data[5] << 8 | data[6] << 16);
    COggDecoder decoder;
    if (!decoder.Open(std::make_unique<CMemoryMusicSource>(data + 8, size - 8), loop))
        return 0;
    if (!decoder.Format().IsPlayable() || (decoder.HasLoopPoints() && decoder.LoopEndFrame() > decoder.TotalFrames()))
        std::abort();
    std::vector<uint8_t> chunk(COggDecoder::kChunkBytes);
    for (int i = 0; i < 8; ++i) {
        const uint32_t bytes = decoder.Decode(chunk.data());
        if (bytes > COggDecoder::kChunkBytes || bytes % decoder.Format().BytesPerFrame() != 0)
            std::abort();
        if (bytes < COggDecoder::kChunkBytes)
            break;
    }
    // Byte 3, unused by the loop points, picks a frame from 0 to 255000, possibly past the end.
    decoder.SeekFrame(data[3] * 1000u);
    decoder.Decode(chunk.data());
    return 0;
}
