#pragma once

#include <cstdint>

// The fixed values of the data formats' scrambles. The readers (engine/io) and the tool that
// writes the data set (tools/datakit) both take them from here; changing one makes every
// existing archive and converted text unreadable.
namespace data_format {

// Archive index, pass 1: a keystream from MT19937 seeded with (index size + this constant).
inline constexpr uint32_t kIndexSeedConstant = 0x5EB1A7C3u;
// Archive index, pass 2: running key k, step d, step increment (all modulo 256).
inline constexpr uint8_t kIndexKeyStart = 0x9Du;
inline constexpr uint8_t kIndexStepStart = 0x3Bu;
inline constexpr uint8_t kIndexStepIncrement = 0x17u;

// Archive entries: every byte XOR ((entry offset >> 1) | kEntryKeyConstant), low 8 bits.
inline constexpr uint8_t kEntryKeyConstant = 0x23u;

// Converted texts and tables (.cv0, .cv1): running key restarted for every file.
inline constexpr uint8_t kTextKeyStart = 0x6Bu;
inline constexpr uint8_t kTextStepStart = 0x71u;
inline constexpr uint8_t kTextStepIncrement = 0x2Du;

// Score file ("scorezq.dat", and the sibling program's "score.dat"): the zlib stream stored
// backwards, byte i XOR the low 8 bits of (i * this multiplier).
inline constexpr uint8_t kScoreScrambleMultiplier = 0x6Bu;

}  // namespace data_format
