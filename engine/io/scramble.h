#pragma once

#include <cstddef>
#include <cstdint>

// The scrambles of the packaged formats. Each is an XOR with a key stream that does not depend
// on the data, so the same call scrambles and unscrambles.

// XOR with a running key: byte ^= k; k += d; d += increment (all modulo 256).
void ApplyRunningKey(uint8_t* data, size_t size, uint8_t key, uint8_t step, uint8_t increment);

// Both passes of an archive index of `size` bytes: the MT19937 keystream seeded from the size,
// then the index's running key. Uses a generator of its own, so the game's shared generator is
// left alone: mounting re-seeding it would leave no trace anyway, because the start-up seeds it
// again after the last mount, and the data tool writing archives draws from no game state.
void ApplyIndexScramble(uint8_t* index, uint32_t size);

// The running key of converted texts and tables (.cv0, .cv1).
void ApplyTextScramble(uint8_t* data, size_t size);

// The key byte of an archive entry whose data start at `offset`.
uint8_t EntryKey(uint32_t offset);
void ApplyEntryKey(uint8_t* data, size_t size, uint8_t key);
