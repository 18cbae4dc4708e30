#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Records why bytes were refused, when the caller asked for a reason, and returns false.
inline bool RefuseRead(std::string* error, std::string why) {
    if (error)
        *error = std::move(why);
    return false;
}

// Little-endian encoding of the saved files, independent of the host's byte order and of struct
// layout.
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

// Reads what ByteWriter wrote. Every read checks the bytes left: a short read returns false and
// leaves the output as it was, so a truncated file can never be read past its end.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool U8(uint8_t& out);
    bool I8(int8_t& out);
    bool U16(uint16_t& out);
    bool U32(uint32_t& out);
    bool I32(int32_t& out);
    bool Bytes(void* out, size_t size);
    // Reads `size` bytes as text; false when fewer are left.
    bool Text(std::string& out, size_t size);

    size_t Remaining() const { return bytes_.size() - position_; }
    size_t Position() const { return position_; }
    bool AtEnd() const { return position_ == bytes_.size(); }
    // True when `count` items of `itemSize` bytes each can still be read (guards counts read from
    // a file before anything is allocated for them).
    bool CanRead(uint64_t count, size_t itemSize) const {
        return itemSize == 0 || count <= Remaining() / itemSize;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};
