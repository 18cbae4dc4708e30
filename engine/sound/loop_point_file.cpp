#include "engine/sound/loop_point_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The offset of the last occurrence of `pattern`, or `size` when there is none.
size_t FindLast(const uint8_t* data, size_t size, const char* pattern, size_t patternSize) {
    if (size < patternSize)
        return size;
    for (size_t at = size - patternSize + 1; at-- > 0;) {
        if (std::memcmp(data + at, pattern, patternSize) == 0)
            return at;
    }
    return size;
}

uint32_t ReadU32At(const uint8_t* data, size_t size, size_t offset) {
    if (offset > size || size - offset < 4)
        return 0;
    return static_cast<uint32_t>(data[offset]) | static_cast<uint32_t>(data[offset + 1]) << 8 |
           static_cast<uint32_t>(data[offset + 2]) << 16 | static_cast<uint32_t>(data[offset + 3]) << 24;
}

uint32_t ValueAfterLast(const uint8_t* data, size_t size, const char* pattern, size_t patternSize) {
    constexpr size_t kValueOffset = 16;
    const size_t at = FindLast(data, size, pattern, patternSize);
    if (at == size)
        return 0;
    return ReadU32At(data, size, at + kValueOffset);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace

std::string LoopPointFileName(const std::string& musicName) {
    if (musicName.size() < 3)
        return {};
    return musicName.substr(0, musicName.size() - 3) + "sfl";
}

LoopPoints ParseLoopPointFile(const uint8_t* data, size_t size) {
    LoopPoints points;
    if (data == nullptr)
        return points;
    points.cuePosition = ValueAfterLast(data, size, "cue", 3);
    points.length = ValueAfterLast(data, size, "adtl", 4);
    return points;
}

std::vector<uint8_t> WriteLoopPointFile(uint32_t cuePosition, uint32_t length) {
    constexpr uint32_t kCueId = 1;
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    PutU32(out, 0);  // patched below
    PutTag(out, "WAVE");

    // One cue point: id, position, chunk "data", chunk start, block start, sample offset.
    PutTag(out, "cue ");
    PutU32(out, 28);
    PutU32(out, 1);
    PutU32(out, kCueId);
    PutU32(out, cuePosition);
    PutTag(out, "data");
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, cuePosition);

    // One labelled region: id, sample length, purpose "rgn ", country, language, dialect, code page.
    PutTag(out, "LIST");
    PutU32(out, 4 + 8 + 20);
    PutTag(out, "adtl");
    PutTag(out, "ltxt");
    PutU32(out, 20);
    PutU32(out, kCueId);
    PutU32(out, length);
    PutTag(out, "rgn ");
    for (int i = 0; i < 4; ++i)
        PutU16(out, 0);

    const uint32_t riffSize = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<uint8_t>(riffSize >> (8 * i));
    // The reader searches raw bytes, so a value whose bytes spell "cue" or "adtl" would be
    // misread: such loop points cannot be stored.
    const LoopPoints back = ParseLoopPointFile(out.data(), out.size());
    if (back.cuePosition != cuePosition || back.length != length)
        return {};
    return out;
}
