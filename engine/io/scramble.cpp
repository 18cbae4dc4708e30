/*
 * XORs bytes in place with keys drawn from positions, sizes and constants; an index gets two such
 * passes, and since XOR commutes, undoing them needs no reversed order.
 */
#include "engine/io/scramble.h"

#include <random>

#include "engine/io/data_format_constants.h"

void ApplyRunningKey(uint8_t* data, size_t size, uint8_t key, uint8_t step, uint8_t increment) {
    // The step grows as well as the key: with key 1, step 2 and increment 3 the first four bytes
    // meet keys 1, 3, 8 and 16.
    for (size_t i = 0; i < size; ++i) {
        data[i] ^= key;
        key = static_cast<uint8_t>(key + step);
        step = static_cast<uint8_t>(step + increment);
    }
}

void ApplyIndexScramble(uint8_t* index, uint32_t size) {
    // std::mt19937 seeded this way yields the same stream as SeedRandom + RandomU32.
    std::mt19937 keystream(size + data_format::kIndexSeedConstant);
    for (uint32_t i = 0; i < size; ++i)
        index[i] ^= static_cast<uint8_t>(keystream() & 0xFFu);
    ApplyRunningKey(index, size, data_format::kIndexKeyStart, data_format::kIndexStepStart,
                    data_format::kIndexStepIncrement);
}

void ApplyTextScramble(uint8_t* data, size_t size) {
    ApplyRunningKey(data, size, data_format::kTextKeyStart, data_format::kTextStepStart,
                    data_format::kTextStepIncrement);
}

// The shift drops the lowest bit, so offsets 6 and 7 share a key.
uint8_t EntryKey(uint32_t offset) { return static_cast<uint8_t>(((offset >> 1) | data_format::kEntryKeyConstant) & 0xFFu); }

void ApplyEntryKey(uint8_t* data, size_t size, uint8_t key) {
    for (size_t i = 0; i < size; ++i)
        data[i] ^= key;
}
