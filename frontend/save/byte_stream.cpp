/*
 * Turns integers and raw blocks into little-endian bytes and back by shifting. The writer appends
 * to its own vector; the reader walks a span it does not own, so the bytes must outlive it. Each
 * read moves the position only on success, so a caller can still try a smaller item after a
 * refusal.
 */
#include "frontend/save/byte_stream.h"

#include <cstring>

void ByteWriter::U16(uint16_t value) {
    bytes_.push_back(static_cast<uint8_t>(value));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::U32(uint32_t value) {
    // Lowest byte first: 0x12345678 is appended as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<uint8_t>(value >> shift));
}

void ByteWriter::Bytes(const void* data, size_t size) {
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), begin, begin + size);
}

bool ByteReader::U8(uint8_t& out) {
    if (Remaining() < 1)
        return false;
    out = bytes_[position_++];
    return true;
}

bool ByteReader::I8(int8_t& out) {
    uint8_t value;
    if (!U8(value))
        return false;
    out = static_cast<int8_t>(value);
    return true;
}

bool ByteReader::U16(uint16_t& out) {
    if (Remaining() < 2)
        return false;
    out = static_cast<uint16_t>(bytes_[position_] | (bytes_[position_ + 1] << 8));
    position_ += 2;
    return true;
}

bool ByteReader::U32(uint32_t& out) {
    if (Remaining() < 4)
        return false;
    uint32_t value = 0;
    // Starts at the highest byte, so the bytes 78 56 34 12 become 0x12345678 again.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes_[position_ + i];
    out = value;
    position_ += 4;
    return true;
}

bool ByteReader::I32(int32_t& out) {
    uint32_t value;
    if (!U32(value))
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool ByteReader::Bytes(void* out, size_t size) {
    if (Remaining() < size)
        return false;
    // An empty read may come with null pointers, which memcpy does not allow even for size 0.
    if (size != 0)
        std::memcpy(out, bytes_.data() + position_, size);
    position_ += size;
    return true;
}

bool ByteReader::Text(std::string& out, size_t size) {
    if (Remaining() < size)
        return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + position_), size);
    position_ += size;
    return true;
}
