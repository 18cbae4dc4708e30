#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The loop points of a music track, read from a small RIFF file beside it: the sample position
// of the first cue point and the sample length of the first labelled region.
struct LoopPoints {
    uint32_t cuePosition = 0;
    uint32_t length = 0;

    // Loop points exist only when both values are non-zero.
    bool Present() const { return cuePosition != 0 && length != 0; }
    uint64_t StartFrame() const { return cuePosition; }
    uint64_t EndFrame() const { return static_cast<uint64_t>(cuePosition) + length; }
};

// The loop-point file of a music file: its name with the last three characters replaced by
// "sfl". Empty for names shorter than that.
std::string LoopPointFileName(const std::string& musicName);

// The reader does not walk the chunks: it takes the 32-bit little-endian value 16 bytes after
// the last "cue" and the one 16 bytes after the last "adtl". A value that would lie past the
// end of the file reads as 0 (no loop points).
LoopPoints ParseLoopPointFile(const uint8_t* data, size_t size);

// The layout the reader expects: "RIFF"/"WAVE", a "cue " chunk with one cue point at the
// position, and a "LIST"/"adtl" chunk whose first "ltxt" region has the length. Empty when the
// values cannot be read back (their bytes would spell one of the searched sequences).
std::vector<uint8_t> WriteLoopPointFile(uint32_t cuePosition, uint32_t length);
