#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/save/score_data.h"

// The score reader over arbitrary bytes. The first byte picks the layer: 0 feeds the plaintext
// parser directly, anything else the stored form (unscramble, inflate, parse).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    std::span<const uint8_t> bytes(data + 1, size - 1);
    std::vector<uint8_t> plaintext;
    if (data[0] != 0) {
        if (!CScoreData::Unpack(bytes, plaintext))
            return 0;
        bytes = plaintext;
    }
    CScoreData score;
    if (score.ParsePlaintext(bytes, nullptr)) {
        CScoreData again;
        if (!again.ParsePlaintext(score.BuildPlaintext(), nullptr))
            __builtin_trap();
    }
    return 0;
}
