#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/byte_reader.h"

// Byte-level helpers of the saved files. The files are little-endian; ByteWriter encodes
// independently of the host, and reading goes through the engine's bounds-checked ByteReader.

class ByteWriter {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void Bytes(const void* data, size_t size);

    std::vector<uint8_t>& Data() { return bytes_; }
    size_t Size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

// True when `count` items of `itemSize` bytes each are still left: counts read from a file are
// checked with it before anything is allocated for them.
inline bool CanRead(const ByteReader& in, uint64_t count, size_t itemSize) {
    return itemSize == 0 || count <= in.Remaining() / itemSize;
}

// Reads `size` bytes as text; false, and nothing read, when fewer are left.
inline bool ReadText(ByteReader& in, std::string& out, size_t size) {
    if (in.Remaining() < size)
        return false;
    out.assign(reinterpret_cast<const char*>(in.Current()), size);
    return in.Skip(size);
}

// Records why bytes were refused, when the caller asked for a reason, and returns false.
inline bool RefuseRead(std::string* error, std::string why) {
    if (error)
        *error = std::move(why);
    return false;
}
