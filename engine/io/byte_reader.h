#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// A bounds-checked cursor over bytes in memory. Every read fails, and moves nothing, when fewer
// bytes remain than it needs; parsers of untrusted files read through it.
class ByteReader {
public:
    ByteReader(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(size) {}

    size_t Position() const { return position_; }
    size_t Remaining() const { return size_ - position_; }
    const uint8_t* Current() const { return data_ + position_; }

    // Copies a trivially copyable record (a disk record or an integer) as it lies in the bytes.
    template <typename T>
    bool Read(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (Remaining() < sizeof(T))
            return false;
        std::memcpy(&value, data_ + position_, sizeof(T));
        position_ += sizeof(T);
        return true;
    }

    bool ReadBytes(void* out, size_t count) {
        if (Remaining() < count)
            return false;
        if (count != 0)
            std::memcpy(out, data_ + position_, count);
        position_ += count;
        return true;
    }

    bool Skip(size_t count) {
        if (Remaining() < count)
            return false;
        position_ += count;
        return true;
    }

    bool Seek(size_t position) {
        if (position > size_)
            return false;
        position_ = position;
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};
